/*
 * The report window keeps its own copy of the bets and one PaginaEditable (header, footer, logo),
 * and both the on-screen preview and the print job paint from these two. VistaPagina draws the
 * current page with impresion::PintarPagina scaled down to the screen, reads the page number and
 * the edits back from the window, and turns a click on the header or footer rectangle into Editar.
 * Editing uses a single floating QPlainTextEdit laid over the preview, whose tooltip holds the
 * label being edited; Editar and TerminarEdicion write its text back into the matching field,
 * turning the editor's "\n" line ends into the stored "\r\n". Imprimir closes any open edit, asks
 * before very long reports, picks a printer or a PDF path, and hands ImpresionEnCurso a job
 * working on copies; AlTerminar reports how it ended.
 */
#include "ui/impresion/frmImprimirInforme.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "files/formato.h"
#include "print/imagen.h"
#include "ui/impresion/aviso_pdf.h"
#include "ui/impresion/impresion_en_curso.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"
#include "ui/widgets/selector_impresora.h"

namespace praxi::ui {

namespace {

// Twips to pixels: an inch of 1440 twips becomes 86.4, drawn as 86 pixels once truncated.
constexpr double kEscalaVista = 0.06; // pixels a twip in the preview
// Above this many pages the window says how many before printing.
constexpr int32_t kPaginasSinAviso = 1000;

// Scales each of the four twip values and truncates toward zero, so the editor can be laid over a
// rectangle the printing code gives in twips.
QRect APixeles(const QRect& twips) {
    return {int(twips.left() * kEscalaVista), int(twips.top() * kEscalaVista), int(twips.width() * kEscalaVista),
            int(twips.height() * kEscalaVista)};
}

} // namespace

// The page preview: the printer's own painting at screen scale; a click on the header or the footer
// asks for its in-place edit.
class VistaPagina : public QWidget {
public:
    // Holds a reference to the window's vector, so the widget must not outlive the window; as the
    // window's child it is deleted with it. Its fixed size is the page in twips times the scale.
    VistaPagina(frmImprimirInforme* ventana, const std::vector<impresion::ApuestaImpresa>& apuestas)
        : QWidget(ventana), ventana_(ventana), apuestas_(apuestas) {
        setObjectName(QStringLiteral("picPagina"));
        setAccessibleName(QStringLiteral("Página del informe"));
        setFixedSize(int(impresion::kAnchoPagina * kEscalaVista), int(impresion::kAltoPagina * kEscalaVista));
    }

protected:
    // Scaling the painter lets the same twip-based routine that prints the page draw the preview.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kEscalaVista, kEscalaVista);
        impresion::PintarPagina(p, apuestas_, ventana_->Pagina(), ventana_->Edicion());
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Dividing by the scale goes back to twips: a click at (60, 12) pixels is (1000, 200)
        // twips.
        const QPoint t = (e->position() / kEscalaVista).toPoint();
        // The header is tested first; a click outside both rectangles does nothing.
        if (impresion::RectCabecera().contains(t))
            ventana_->Editar(QStringLiteral("lblCabecera"));
        else if (impresion::RectPie().contains(t))
            ventana_->Editar(QStringLiteral("lblPie"));
    }

private:
    frmImprimirInforme* ventana_;
    // Bound to frmImprimirInforme::apuestas_, which is already moved into place when the
    // constructor body builds this widget.
    const std::vector<impresion::ApuestaImpresa>& apuestas_;
};

frmImprimirInforme::frmImprimirInforme(std::vector<impresion::ApuestaImpresa> apuestas, QWidget* padre)
    : QDialog(padre), apuestas_(std::move(apuestas)) {
    setObjectName(QStringLiteral("frmImprimirInforme"));
    setWindowTitle(QStringLiteral("Imprimir informe de apuestas"));
    // The header text is built from the number of bets.
    edicion_.cabecera = impresion::TextoCabecera(static_cast<int64_t>(apuestas_.size()));
    edicion_.logo = impresion::LogoPorDefecto();
    auto* caja = new QVBoxLayout(this);
    auto* contenedor = new QScrollArea(this);
    contenedor->setObjectName(QStringLiteral("picContenedor"));
    // Built after apuestas_ is initialised, so the preview refers to the stored vector and not to
    // the constructor argument.
    picPagina_ = new VistaPagina(this, apuestas_);
    contenedor->setWidget(picPagina_);
    // Minimum height 5295 × 0.06 × 1.6 = 508.3, so 508 pixels; width is the page's pixel width
    // plus 40.
    contenedor->setMinimumSize(picPagina_->width() + 40, int(5295 * kEscalaVista * 1.6));
    caja->addWidget(contenedor, 1);
    // A child of the page widget, so geometry given in preview pixels puts it right over the
    // header or footer; hidden until Editar.
    txtEdicion_ = new QPlainTextEdit(picPagina_);
    txtEdicion_->setObjectName(QStringLiteral("txtEdicion"));
    txtEdicion_->setAccessibleName(QStringLiteral("Edición de cabecera o pie"));
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(8.25);
    txtEdicion_->setFont(f);
    txtEdicion_->hide();
    // Lets eventFilter end the edit when the editor loses focus.
    txtEdicion_->installEventFilter(this);

    auto* paginas = new QHBoxLayout;
    cmdPaginaAnterior_ = new QToolButton(this);
    cmdPaginaAnterior_->setObjectName(QStringLiteral("cmdPaginaAnterior"));
    cmdPaginaAnterior_->setAccessibleName(QStringLiteral("Página anterior"));
    cmdPaginaAnterior_->setArrowType(Qt::LeftArrow);
    cmdPaginaSiguiente_ = new QToolButton(this);
    cmdPaginaSiguiente_->setObjectName(QStringLiteral("cmdPaginaSiguiente"));
    cmdPaginaSiguiente_->setAccessibleName(QStringLiteral("Página siguiente"));
    cmdPaginaSiguiente_->setArrowType(Qt::RightArrow);
    lblPaginas_ = new QLabel(this);
    lblPaginas_->setObjectName(QStringLiteral("lblPaginas"));
    paginas->addWidget(cmdPaginaAnterior_);
    paginas->addWidget(lblPaginas_);
    paginas->addWidget(cmdPaginaSiguiente_);
    paginas->addStretch();
    caja->addLayout(paginas);

    auto* controles = new QHBoxLayout;
    cboNombreImpresora_ = new SelectorImpresora(this);
    txtImagen_ = new QLineEdit(this);
    txtImagen_->setObjectName(QStringLiteral("txtImagen"));
    txtImagen_->setAccessibleName(QStringLiteral("Logo"));
    txtImagen_->setReadOnly(true);
    cmdAbrirImagen_ = new QPushButton(QStringLiteral("..."), this);
    cmdAbrirImagen_->setObjectName(QStringLiteral("cmdAbrirImagen"));
    cmdAbrirImagen_->setAccessibleName(QStringLiteral("Abrir Imagen"));
    cmdAbrirImagen_->setToolTip(QStringLiteral("Abrir Imagen"));
    cmdIniImagen_ = new QToolButton(this);
    cmdIniImagen_->setObjectName(QStringLiteral("cmdIniImagen"));
    cmdIniImagen_->setAccessibleName(QStringLiteral("Eliminar Imagen"));
    cmdIniImagen_->setToolTip(QStringLiteral("Eliminar Imagen"));
    cmdIniImagen_->setText(QStringLiteral("X"));
    cmdImprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    cmdImprimir_->setObjectName(QStringLiteral("cmdImprimir"));
    cmdImprimir_->setAccessibleName(QStringLiteral("Imprimir"));
    cmdVolver_ = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver_->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver_->setAccessibleName(QStringLiteral("Volver"));
    controles->addWidget(new QLabel(QStringLiteral("Impresora :"), this));
    controles->addWidget(cboNombreImpresora_, 1);
    controles->addWidget(new QLabel(QStringLiteral("Logo ....... :"), this));
    controles->addWidget(txtImagen_, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAbrirImagen_, cmdIniImagen_, cmdImprimir_, cmdVolver_})
        controles->addWidget(w);
    caja->addLayout(controles);
    avisoPdf_ = new AvisoPdf(this);
    caja->addWidget(avisoPdf_);
    impresion_ = new ImpresionEnCurso(this);
    connect(impresion_, &ImpresionEnCurso::Terminado, this, &frmImprimirInforme::AlTerminar);
    cmdImprimir_->setToolTip(QStringLiteral("Imprime todas las páginas del informe en la impresora elegida, "
                                            "o en un fichero PDF con «Imprimir a PDF»"));

    // The arrows may ask for page 0 or one past the end; MostrarPaginaInforme clamps it.
    connect(cmdPaginaAnterior_, &QToolButton::clicked, this, [this] { MostrarPaginaInforme(pagina_ - 1); });
    connect(cmdPaginaSiguiente_, &QToolButton::clicked, this, [this] { MostrarPaginaInforme(pagina_ + 1); });
    connect(cmdAbrirImagen_, &QPushButton::clicked, this, &frmImprimirInforme::AbrirImagen);
    connect(cmdIniImagen_, &QToolButton::clicked, this, &frmImprimirInforme::QuitarImagen);
    connect(cmdImprimir_, &QPushButton::clicked, this, &frmImprimirInforme::Imprimir);
    connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);
    // Also sets the page label and the enabled state of both arrows.
    MostrarPaginaInforme(1);
}

void frmImprimirInforme::MostrarPaginaInforme(int32_t p) {
    const int32_t total = impresion::PaginasInforme(static_cast<int64_t>(apuestas_.size()));
    // With 3 pages, 5 becomes 3 and 0 becomes 1; a report of 0 pages still shows page 1, with both
    // arrows disabled.
    pagina_ = std::clamp(p, 1, std::max(total, 1));
    lblPaginas_->setText(impresion::TextoPagina(pagina_, total));
    cmdPaginaAnterior_->setEnabled(pagina_ > 1);
    cmdPaginaSiguiente_->setEnabled(pagina_ < total);
    picPagina_->update();
}

// Returns a reference into edicion_ so callers can assign through it; any label other than
// "lblPie", the empty one included, means the header.
QString& frmImprimirInforme::Texto(const QString& etiqueta) {
    return etiqueta == QLatin1String("lblPie") ? edicion_.pie : edicion_.cabecera;
}

void frmImprimirInforme::Editar(const QString& etiqueta) {
    // An edit already open (tooltip not empty) is saved first, so moving from header to footer
    // keeps the header's changes.
    if (!txtEdicion_->toolTip().isEmpty())
        Texto(txtEdicion_->toolTip()) = txtEdicion_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QRect r = etiqueta == QLatin1String("lblPie") ? impresion::RectPie() : impresion::RectCabecera();
    txtEdicion_->setGeometry(APixeles(r));
    txtEdicion_->setToolTip(etiqueta);
    QString texto = Texto(etiqueta);
    // The copy is needed because replace changes the string in place; the editor shows plain "\n"
    // line ends.
    txtEdicion_->setPlainText(texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtEdicion_->show();
    txtEdicion_->setFocus();
    picPagina_->update();
}

// Hiding first means any focus-out the hide causes fails eventFilter's isVisible test, so the text
// is written back once.
void frmImprimirInforme::TerminarEdicion() {
    txtEdicion_->hide();
    if (!txtEdicion_->toolTip().isEmpty())
        Texto(txtEdicion_->toolTip()) = txtEdicion_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    txtEdicion_->clear();
    // An empty tooltip marks that no edit is open, which Editar and this function test.
    txtEdicion_->setToolTip({});
    picPagina_->update();
}

bool frmImprimirInforme::eventFilter(QObject* objeto, QEvent* evento) {
    // A popup taking focus, such as the editor's context menu, does not end the edit.
    if (objeto == txtEdicion_ && evento->type() == QEvent::FocusOut && txtEdicion_->isVisible() &&
        static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
        TerminarEdicion();
    // The filter never consumes the event; it is always passed on.
    return QDialog::eventFilter(objeto, evento);
}

void frmImprimirInforme::AbrirImagen() {
    PeticionDialogo p;
    p.propietario = this;
    p.titulo = QStringLiteral("Abrir Imagen");
    // Description|pattern pairs in the form Dialogos::AbrirFichero takes.
    p.filtro = QStringLiteral("Ficheros gráficos (*.bmp)|*.bmp|Ficheros gráficos (*.gif)|*.gif|"
                              "Ficheros gráficos (*.jpg)|*.jpg|Ficheros gráficos (*.png)|*.png|");
    const QString ruta = Dialogos::AbrirFichero(p);
    // An empty path means the dialog was cancelled: nothing changes.
    if (ruta.isEmpty())
        return;
    const impresion::ImagenLeida leida = impresion::LeerImagen(ruta);
    if (!leida.error.isEmpty()) {
        // Only a missing picture is "not found"; any other refusal says why.
        Mensajes::Mostrar(this,
                          leida.motivo == ficheros::MotivoLectura::NoExiste
                              ? QStringLiteral("ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA")
                              : QStringLiteral("ERROR: ") + leida.error,
                          Mensajes::Icono::Error);
        return;
    }
    // The path and logo change only after a good read; a failed read leaves the previous logo in
    // place.
    txtImagen_->setText(ruta);
    edicion_.logo = leida.imagen;
    picPagina_->update();
}

void frmImprimirInforme::QuitarImagen() {
    txtImagen_->clear();
    // An empty QImage replaces the logo; the default logo set in the constructor is not brought
    // back.
    edicion_.logo = QImage();
    picPagina_->update();
}

void frmImprimirInforme::Imprimir() {
    // An open edit is committed first so the print uses its text.
    if (txtEdicion_->isVisible())
        TerminarEdicion();
    // Pressing again while a job runs does nothing.
    if (impresion_->EnCurso())
        return;
    const int32_t paginas = impresion::PaginasInforme(static_cast<int64_t>(apuestas_.size()));
    // A job this long says how long it is before it starts.
    if (paginas > kPaginasSinAviso &&
        !Mensajes::Preguntar(this, QStringLiteral("El informe tiene %1 páginas. ¿ IMPRIMIR EL INFORME ?")
                                       .arg(ficheros::FormatoMiles(paginas))))
        return;
    QString ruta;
    // With PDF output the player names the file; cancelling aborts. The rutaFinal turns "informe"
    // into "informe.pdf" and leaves "A.PDF" as it is.
    if (cboNombreImpresora_->APdf()) {
        PeticionDialogo p;
        p.propietario = this;
        p.titulo = QStringLiteral("Imprimir a PDF");
        p.filtro = QStringLiteral("Documento PDF (*.pdf)|*.pdf|");
        p.indiceFiltro = 1;
        p.nombrePropuesto = QStringLiteral("Informe.pdf");
        p.rutaFinal = [](const QString& r) {
            return r.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? r : r + QStringLiteral(".pdf");
        };
        ruta = Dialogos::GuardarFichero(p);
        if (ruta.isEmpty())
            return;
    }
    // The job paints on its own copies of the bets and of the page's texts.
    impresion_->Lanzar(
        QStringLiteral("Página"),
        [apuestas = apuestas_, edicion = edicion_](QPagedPaintDevice& d, const impresion::Seguimiento& s) {
            // The captured copies mean later edits or a new logo in the window do not change a
            // running job, and the worker thread never reads the window's members.
            return impresion::ImprimirInforme(d, apuestas, edicion, s);
        },
        cboNombreImpresora_->CrearImpresora(), ruta);
}

// A failure message knows PDF from printer by whether a path was given; a good PDF shows the
// notice, and a good print to a printer shows nothing.
void frmImprimirInforme::AlTerminar(const ficheros::Resultado& r, const QString& rutaPdf) {
    if (!r.Correcto())
        Mensajes::Mostrar(this, TextoFalloImpresion(r, !rutaPdf.isEmpty()));
    else if (!rutaPdf.isEmpty())
        avisoPdf_->Mostrar(rutaPdf);
}

} // namespace praxi::ui
