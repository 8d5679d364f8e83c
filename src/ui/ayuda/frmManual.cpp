// The manual viewer: Qt PDF's view with a contents tree, page and zoom controls and a search.

#include "ui/ayuda/frmManual.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSearchModel>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/ayuda/secciones.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"
#include "ui/widgets/fabrica.h"

namespace praxi::ui {

namespace {

constexpr double kPasoZoom = 1.25;
constexpr double kZoomMinimo = 0.25;
constexpr double kZoomMaximo = 5.0;

QPushButton* Boton(const QString& texto, const QString& nombre, const QString& accesible, const QString& ayuda) {
    auto* b = Nombrar(new QPushButton(texto), nombre, accesible);
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    return b;
}

// What QPdfDocument's error means to the player.
QString Motivo(QPdfDocument::Error error) {
    switch (error) {
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("no se puede abrir el fichero (no existe o no tiene permiso de lectura)");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("el fichero está dañado o no es un PDF");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("el fichero está protegido con contraseña");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("el fichero usa un cifrado que no se admite");
    default:
        return QStringLiteral("error desconocido al leer el PDF");
    }
}

} // namespace

// The view and the search model are children: QWidget's destructor deletes them after this
// window's part is gone, and on the way they still signal its slots (the view jumps to page 0).
frmManual::~frmManual() {
    vista_->pageNavigator()->disconnect(this);
    busqueda_->disconnect(this);
}

frmManual::frmManual(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(QStringLiteral("Manual de PRAXILANDOR"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    documento_ = new QPdfDocument(this);
    marcadores_ = new QPdfBookmarkModel(this);
    marcadores_->setDocument(documento_);
    busqueda_ = new QPdfSearchModel(this);
    busqueda_->setDocument(documento_);

    vista_ = Nombrar(new QPdfView(this), QStringLiteral("vistaManual"), QStringLiteral("Páginas del manual"));
    vista_->setDocument(documento_);
    vista_->setPageMode(QPdfView::PageMode::MultiPage);
    vista_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    vista_->setFocusPolicy(Qt::StrongFocus);
    arbol_ = Nombrar(new QTreeView, QStringLiteral("arbolContenido"), QStringLiteral("Contenido"));
    arbol_->setModel(marcadores_);
    arbol_->setHeaderHidden(true);
    arbol_->setToolTip(QStringLiteral("Las secciones del manual: Intro o un clic lleva a la sección"));

    auto* division = new QSplitter;
    division->addWidget(arbol_);
    division->addWidget(vista_);
    division->setStretchFactor(1, 1);
    division->setSizes({220, 700});

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(CrearBarra());
    columna->addWidget(CrearBusqueda());
    columna->addWidget(division, 1);
    Conectar();

    // Inside the screen it opens on, however small.
    const QScreen* pantalla = padre != nullptr ? padre->screen() : QGuiApplication::primaryScreen();
    const QRect libre = pantalla != nullptr ? pantalla->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::min(1000, libre.width() * 9 / 10), std::min(760, libre.height() * 9 / 10));
}

QWidget* frmManual::CrearBarra() {
    cmdAnterior_ = Boton(QStringLiteral("◀ &Anterior"), QStringLiteral("cmdPaginaAnterior"),
                         QStringLiteral("Página anterior"), QStringLiteral("Página anterior (Re Pág)"));
    txtPagina_ = Nombrar(new QSpinBox, QStringLiteral("txtPagina"), QStringLiteral("Página"));
    txtPagina_->setRange(1, 1);
    txtPagina_->setToolTip(QStringLiteral("Escriba un número de página y pulse Intro"));
    txtPagina_->setKeyboardTracking(false);
    lblPaginas_ = Nombrar(new QLabel(QStringLiteral("de 0")), QStringLiteral("lblPaginas"), QStringLiteral("Páginas"));
    cmdSiguiente_ = Boton(QStringLiteral("&Siguiente ▶"), QStringLiteral("cmdPaginaSiguiente"),
                          QStringLiteral("Página siguiente"), QStringLiteral("Página siguiente (Av Pág)"));
    cmdAlejar_ = Boton(QStringLiteral("−"), QStringLiteral("cmdAlejar"), QStringLiteral("Alejar"),
                       QStringLiteral("Alejar (Ctrl+-)"));
    cmdAcercar_ = Boton(QStringLiteral("+"), QStringLiteral("cmdAcercar"), QStringLiteral("Acercar"),
                        QStringLiteral("Acercar (Ctrl++)"));
    cmdAjustarAncho_ =
        Boton(QStringLiteral("Ajustar al an&cho"), QStringLiteral("cmdAjustarAncho"),
              QStringLiteral("Ajustar al ancho"), QStringLiteral("La página ocupa el ancho de la ventana"));
    cmdPaginaEntera_ = Boton(QStringLiteral("Página &entera"), QStringLiteral("cmdPaginaEntera"),
                             QStringLiteral("Página entera"), QStringLiteral("La página entera cabe en la ventana"));
    cmdVisor_ = Boton(QStringLiteral("Abrir con el visor del sis&tema"), QStringLiteral("cmdVisorSistema"),
                      QStringLiteral("Abrir con el visor del sistema"),
                      QStringLiteral("Abre el manual con el visor de PDF del escritorio"));
    cmdVolver_ = Boton(QStringLiteral("&Volver"), QStringLiteral("cmdVolver"), QStringLiteral("Volver"),
                       QStringLiteral("Cierra el manual (Esc)"));
    for (QPushButton* b : {cmdAlejar_, cmdAcercar_})
        b->setFixedWidth(b->sizeHint().height() + 8);

    auto* barra = new QWidget;
    auto* fila = new QHBoxLayout(barra);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(cmdAnterior_);
    fila->addWidget(txtPagina_);
    fila->addWidget(lblPaginas_);
    fila->addWidget(cmdSiguiente_);
    fila->addSpacing(12);
    fila->addWidget(cmdAlejar_);
    fila->addWidget(cmdAcercar_);
    fila->addWidget(cmdAjustarAncho_);
    fila->addWidget(cmdPaginaEntera_);
    fila->addStretch(1);
    fila->addWidget(cmdVisor_);
    fila->addWidget(cmdVolver_);
    return barra;
}

QWidget* frmManual::CrearBusqueda() {
    txtBuscar_ = Nombrar(new QLineEdit, QStringLiteral("txtBuscar"), QStringLiteral("Buscar en el manual"));
    txtBuscar_->setPlaceholderText(QStringLiteral("Texto a buscar (Ctrl+F)"));
    txtBuscar_->setClearButtonEnabled(true);
    auto* etiqueta = new QLabel(QStringLiteral("&Buscar:"));
    etiqueta->setBuddy(txtBuscar_);
    cmdBuscarAnterior_ = Boton(QStringLiteral("Anterior"), QStringLiteral("cmdBuscarAnterior"),
                               QStringLiteral("Resultado anterior"), QStringLiteral("Resultado anterior (Mayús+F3)"));
    cmdBuscarSiguiente_ = Boton(QStringLiteral("Siguiente"), QStringLiteral("cmdBuscarSiguiente"),
                                QStringLiteral("Resultado siguiente"), QStringLiteral("Resultado siguiente (F3)"));
    lblResultados_ = Nombrar(new QLabel, QStringLiteral("lblResultados"), QStringLiteral("Resultados de la búsqueda"));

    auto* panel = new QWidget;
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(etiqueta);
    fila->addWidget(txtBuscar_, 1);
    fila->addWidget(cmdBuscarAnterior_);
    fila->addWidget(cmdBuscarSiguiente_);
    fila->addWidget(lblResultados_, 1);
    return panel;
}

void frmManual::Conectar() {
    QPdfPageNavigator* navegador = vista_->pageNavigator();
    connect(navegador, &QPdfPageNavigator::currentPageChanged, this, &frmManual::ActualizarPagina);
    connect(cmdAnterior_, &QPushButton::clicked, this, [this] { IrAPagina(PaginaActual() - 1); });
    connect(cmdSiguiente_, &QPushButton::clicked, this, [this] { IrAPagina(PaginaActual() + 1); });
    connect(txtPagina_, &QSpinBox::valueChanged, this, [this](int pagina) {
        if (pagina - 1 != PaginaActual())
            IrAPagina(pagina - 1);
    });
    connect(cmdAlejar_, &QPushButton::clicked, this, [this] { Zoom(1 / kPasoZoom); });
    connect(cmdAcercar_, &QPushButton::clicked, this, [this] { Zoom(kPasoZoom); });
    connect(cmdAjustarAncho_, &QPushButton::clicked, this,
            [this] { vista_->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    connect(cmdPaginaEntera_, &QPushButton::clicked, this,
            [this] { vista_->setZoomMode(QPdfView::ZoomMode::FitInView); });
    connect(cmdVisor_, &QPushButton::clicked, this, [this] {
        if (!Shell::AbrirFichero(ruta_))
            Mensajes::Mostrar(this, QStringLiteral("No hay ningún visor de PDF del sistema que pueda abrir ") + ruta_,
                              Mensajes::Icono::Aviso);
    });
    connect(cmdVolver_, &QPushButton::clicked, this, &QWidget::close);
    connect(arbol_, &QTreeView::activated, this, &frmManual::IrAMarcador);
    connect(arbol_, &QTreeView::clicked, this, &frmManual::IrAMarcador);

    connect(txtBuscar_, &QLineEdit::returnPressed, this, [this] { Buscar(); });
    connect(cmdBuscarSiguiente_, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(cmdBuscarAnterior_, &QPushButton::clicked, this, [this] { Buscar(true); });
    connect(busqueda_, &QAbstractItemModel::rowsInserted, this, &frmManual::ActualizarResultados);
    connect(busqueda_, &QAbstractItemModel::modelReset, this, &frmManual::ActualizarResultados);

    auto atajo = [this](const QKeySequence& teclas, auto funcion) {
        connect(new QShortcut(teclas, this), &QShortcut::activated, this, funcion);
    };
    atajo(QKeySequence::Find, [this] {
        txtBuscar_->setFocus();
        txtBuscar_->selectAll();
    });
    atajo(QKeySequence::FindNext, [this] { Buscar(); });
    atajo(QKeySequence::FindPrevious, [this] { Buscar(true); });
    atajo(QKeySequence::ZoomIn, [this] { Zoom(kPasoZoom); });
    atajo(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { Zoom(kPasoZoom); });
    atajo(QKeySequence::ZoomOut, [this] { Zoom(1 / kPasoZoom); });
}

QString frmManual::Cargar(const QString& ruta) {
    ruta_ = ruta;
    const QPdfDocument::Error error = documento_->load(ruta);
    if (error != QPdfDocument::Error::None || documento_->pageCount() <= 0)
        return QStringLiteral("No se puede leer el manual ") + ruta + QStringLiteral(": ") +
               Motivo(error == QPdfDocument::Error::None ? QPdfDocument::Error::InvalidFileFormat : error) +
               QLatin1Char('.');
    txtPagina_->setRange(1, Paginas());
    lblPaginas_->setText(QStringLiteral("de ") + QString::number(Paginas()));
    arbol_->expandToDepth(0);
    ActualizarPagina(0);
    return {};
}

int frmManual::Paginas() const {
    return documento_->pageCount();
}

int frmManual::PaginaActual() const {
    return vista_->pageNavigator()->currentPage();
}

void frmManual::IrAPagina(int pagina) {
    if (Paginas() <= 0)
        return;
    vista_->pageNavigator()->jump(std::clamp(pagina, 0, Paginas() - 1), {}, vista_->zoomFactor());
}

void frmManual::IrASeccion(const QString& titulo) {
    IrAPagina(std::max(0, PaginaDeMarcador(*marcadores_, titulo)));
}

void frmManual::IrAMarcador(const QModelIndex& indice) {
    if (indice.isValid())
        IrAPagina(indice.data(static_cast<int>(QPdfBookmarkModel::Role::Page)).toInt());
}

void frmManual::ActualizarPagina(int pagina) {
    const QSignalBlocker bloqueo(txtPagina_);
    txtPagina_->setValue(pagina + 1);
    cmdAnterior_->setEnabled(pagina > 0);
    cmdSiguiente_->setEnabled(pagina + 1 < Paginas());
}

void frmManual::Zoom(double factor) {
    const double actual = vista_->zoomFactor();
    vista_->setZoomMode(QPdfView::ZoomMode::Custom);
    vista_->setZoomFactor(std::clamp(actual * factor, kZoomMinimo, kZoomMaximo));
}

int frmManual::Resultados() const {
    return busqueda_->rowCount({});
}

void frmManual::Buscar(bool haciaAtras) {
    const QString texto = txtBuscar_->text().trimmed();
    if (texto != buscado_) {
        // A new text: the model searches page by page; the first hit is shown as it arrives.
        buscado_ = texto;
        resultado_ = -1;
        esperandoResultado_ = !texto.isEmpty();
        busqueda_->setSearchString(texto);
        ActualizarResultados();
        return;
    }
    const int total = Resultados();
    if (total == 0)
        return;
    MostrarResultado(((resultado_ < 0 ? 0 : resultado_ + (haciaAtras ? -1 : 1)) + total) % total);
}

void frmManual::MostrarResultado(int indice) {
    resultado_ = indice;
    vista_->pageNavigator()->jump(busqueda_->resultAtIndex(indice));
    ActualizarResultados();
}

void frmManual::ActualizarResultados() {
    const int total = Resultados();
    if (esperandoResultado_ && total > 0) {
        esperandoResultado_ = false;
        MostrarResultado(0);
        return;
    }
    cmdBuscarAnterior_->setEnabled(total > 1);
    cmdBuscarSiguiente_->setEnabled(total > 1 || (total == 1 && resultado_ < 0));
    if (buscado_.isEmpty())
        lblResultados_->clear();
    else if (total == 0)
        lblResultados_->setText(QStringLiteral("Sin resultados"));
    else if (resultado_ < 0)
        lblResultados_->setText(QString::number(total) +
                                (total == 1 ? QStringLiteral(" resultado") : QStringLiteral(" resultados")));
    else
        lblResultados_->setText(QStringLiteral("Resultado %1 de %2 (página %3)")
                                    .arg(resultado_ + 1)
                                    .arg(total)
                                    .arg(busqueda_->resultAtIndex(resultado_).page() + 1));
}

} // namespace praxi::ui
