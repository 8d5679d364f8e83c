/*
 * Edits the GRUPOS RELACIONADOS filter, whose blocks each hold six subgroups of numbers and six
 * conditions on hits. One block at a time is shown: the navigator picks the block, and Fila maps
 * each of the six reused panels and text boxes to a 1-based row of p_. Each edit is written into
 * that row at once. The panels sit in a scroll area that moves sideways only, through the wheel or
 * through focus changes. On closing, ComprobarCierre checks every block and then packs the
 * subgroups that have numbers to the front.
 */
#include "ui/filtros/frmFiltroGRURELACIONADOS.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/navegador_bloques.h"
#include "ui/widgets/panel_numeros.h"

namespace praxi::ui {

namespace {

// Cell 0 is skipped because rows are used from index 1, and a number counts as chosen when its
// cell is 1.
bool TieneNumeros(const praxi::Fila32& fila) {
    return std::any_of(fila.begin() + 1, fila.end(), [](uint8_t v) { return v == 1; });
}

// A condition counts as marked when any of its cells is non-zero.
bool TieneAciertos(const praxi::Fila7& fila) {
    return std::any_of(fila.begin(), fila.end(), [](uint8_t v) { return v != 0; });
}

QString TituloSubgrupo(int fila) {
    return QStringLiteral("SUBGRUPO ") + QString::number(fila);
}

} // namespace

frmFiltroGRURELACIONADOS::frmFiltroGRURELACIONADOS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre)
    : EditorFiltro(edicion, praxi::kGruposRelacionados, std::move(activar), padre),
      bloques_(new NavegadorBloques(
          p_.BloqueGruposRelacionados, praxi::kBloquesRelacionados,
          [](int b) { return QStringLiteral("GRUPO ") + QString::number(b); }, this)),
      lblIntervaloSubgrupos_(new QLabel(this)), picContenedor_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("frmFiltroGRURELACIONADOS"));
    setWindowTitle(QStringLiteral("GRUPOS RELACIONADOS (Máx. ") + QString::number(praxi::kBloquesRelacionados) +
                   QLatin1Char(')'));
    SoloVolver();

    auto* picFondo = new QWidget;
    picFondo->setObjectName(QStringLiteral("picFondo"));
    auto* g = new QGridLayout(picFondo);
    g->setHorizontalSpacing(16);
    for (int k = 0; k < 6; ++k) {
        auto* panel = new PanelNumeros(k, QStringLiteral("lblTitGrupo"), TituloSubgrupo(k + 1), picFondo);
        panel->Habilitar(seleccion_);
        // Each toggle writes the whole panel into the row of the block shown and switches the
        // filter on.
        connect(panel, &PanelNumeros::NumeroConmutado, this, [this, k] {
            paneles_[k]->Guardar(p_.SubgruposNumeros[Fila(k)]);
            Activar();
        });
        // On initialisation the panel is written back without switching the filter on.
        connect(panel, &PanelNumeros::Inicializado, this,
                [this, k] { paneles_[k]->Guardar(p_.SubgruposNumeros[Fila(k)]); });
        paneles_[k] = panel;
        g->addWidget(panel, 0, k);
    }
    picContenedor_->setObjectName(QStringLiteral("picContenedor"));
    picContenedor_->setWidget(picFondo);
    picContenedor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    picContenedor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picContenedor_->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll"));
    picContenedor_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll"));
    picContenedor_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Desplazar los subgrupos"));
    picContenedor_->setAccessibleName(QStringLiteral("Subgrupos del grupo"));
    // This needs the filled background widget, since the size is taken from its size hint.
    AjustarContenedor();
    picContenedor_->viewport()->installEventFilter(this);
    // The connection is kept so the destructor can drop it.
    enfoque_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) { AsegurarVisible(ahora); });

    lblIntervaloSubgrupos_->setObjectName(QStringLiteral("lblIntervaloSubgrupos"));
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(bloques_);
    cabecera->addSpacing(24);
    auto* lblSubgrupos = new QLabel(QStringLiteral("Subgrupos :"), this);
    lblSubgrupos->setObjectName(QStringLiteral("lblSubgrupos"));
    cabecera->addWidget(lblSubgrupos);
    cabecera->addWidget(lblIntervaloSubgrupos_);
    cabecera->addStretch();

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(CrearVolver());
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabecera);
    raiz->addWidget(picContenedor_);
    raiz->addWidget(CrearCondiciones());
    raiz->addLayout(pie);
    // The window takes the size of its layout.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    connect(bloques_, &NavegadorBloques::Cambiado, this, &frmFiltroGRURELACIONADOS::MostrarBloque);
    MostrarBloque();
}

// The focus moves while QWidget's destructor deletes the children, after this part is gone.
frmFiltroGRURELACIONADOS::~frmFiltroGRURELACIONADOS() {
    disconnect(enfoque_);
}

// "ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS": six conditions in two rows of three.
QWidget* frmFiltroGRURELACIONADOS::CrearCondiciones() {
    auto* caja = new QWidget(this);
    auto* g = new QGridLayout(caja);
    g->setContentsMargins(0, 6, 0, 0);
    g->setHorizontalSpacing(4);
    // Columns 3 and 6 open a gap between the three conditions of each row, and column 9 takes any
    // extra width.
    for (int c : {3, 6})
        g->setColumnMinimumWidth(c, 24);
    g->setColumnStretch(9, 1);
    auto* titulo = Titulo(QStringLiteral("ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS"), caja);
    titulo->setObjectName(QStringLiteral("lblTitAciertos"));
    g->addWidget(titulo, 0, 0, 1, 9);
    for (int k = 0; k < 6; ++k) {
        const QString n = QString::number(k + 1);
        txtAciertos_[k] = CajaLista(QStringLiteral("txtAciertos_") + QString::number(k),
                                    QStringLiteral("Aciertos permitidos de la condición ") + n);
        auto* cmd = new QPushButton(QStringLiteral("Modificar"), caja);
        cmd->setObjectName(QStringLiteral("cmdModificar_") + QString::number(k));
        cmd->setAccessibleName(QStringLiteral("Modificar la condición ") + n);
        cmd->setAutoDefault(false);
        connect(cmd, &QPushButton::clicked, this,
                [this, k] { EditarAciertos(&p_.CondicionesAciertos[Fila(k)], 0, txtAciertos_[k]); });
        txtAciertos_[k]->setFixedWidth(72);
        // Each condition takes three columns. For example, k = 4 gives row 2 and columns 3 to 5,
        // and k = 0 gives row 1 and columns 0 to 2.
        const int fila = 1 + k / 3, columna = (k % 3) * 3;
        auto* numero = new QLabel(n + QLatin1Char('.'), caja);
        numero->setBuddy(txtAciertos_[k]);
        g->addWidget(numero, fila, columna, Qt::AlignRight);
        g->addWidget(txtAciertos_[k], fila, columna + 1);
        g->addWidget(cmd, fila, columna + 2);
    }
    return caja;
}

// The six panels side by side, whole on a screen 1280 pixels wide; a narrower screen scrolls them.
void frmFiltroGRURELACIONADOS::AjustarContenedor() {
    const QSize contenido = picContenedor_->widget()->sizeHint();
    const int marco = 2 * picContenedor_->frameWidth();
    const QScreen* pantalla = screen();
    // With no screen, libre equals the full width, so the panels never scroll.
    const int libre = pantalla != nullptr ? pantalla->availableGeometry().width() - 48 : contenido.width() + marco;
    const int ancho = std::min(contenido.width() + marco, libre);
    // For example, content 1200 wide with a frame of 1 on each side needs 1202; a screen 1024 wide
    // leaves 976, so the width is 976 and the bar's height is added.
    const bool desplaza = ancho < contenido.width() + marco;
    const int barra = desplaza ? picContenedor_->horizontalScrollBar()->sizeHint().height() : 0;
    picContenedor_->setFixedSize(ancho, contenido.height() + marco + barra);
    // A page moves a full view, and a single step moves a sixth of the view, about one panel when
    // nothing scrolls.
    picContenedor_->horizontalScrollBar()->setPageStep(ancho);
    picContenedor_->horizontalScrollBar()->setSingleStep(ancho / 6);
}

// The panels scroll sideways only: the usual wheel turns them too.
bool frmFiltroGRURELACIONADOS::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == picContenedor_->viewport() && evento->type() == QEvent::Wheel) {
        QApplication::sendEvent(picContenedor_->horizontalScrollBar(), evento);
        // Returning true keeps the viewport from handling the wheel itself, so only the horizontal
        // bar moves.
        return true;
    }
    return EditorFiltro::eventFilter(objeto, evento);
}

int frmFiltroGRURELACIONADOS::Fila(int k) const {
    // Rows are 1-based and six per block: block 3, panel 2 is row 2*6 + 2 + 1 = 15.
    return (bloques_->Bloque() - 1) * 6 + k + 1;
}

void frmFiltroGRURELACIONADOS::MostrarBloque() {
    const int o = (bloques_->Bloque() - 1) * 6;
    for (int k = 0; k < 6; ++k) {
        paneles_[k]->PonerTitulo(TituloSubgrupo(o + k + 1));
        paneles_[k]->Mostrar(p_.SubgruposNumeros[o + k + 1]);
        txtAciertos_[k]->setText(ListaValores(p_.CondicionesAciertos[o + k + 1]));
    }
    // For example, block 2 shows "7 - 12".
    lblIntervaloSubgrupos_->setText(QString::number(o + 1) + QStringLiteral(" - ") + QString::number(o + 6));
}

// The keyboard can walk into a panel that is scrolled out of sight: bring it in.
void frmFiltroGRURELACIONADOS::AsegurarVisible(QWidget* ahora) {
    // Only widgets inside the panels are scrolled to, with a margin of 8 pixels.
    if (ahora != nullptr && picContenedor_->widget()->isAncestorOf(ahora))
        picContenedor_->ensureWidgetVisible(ahora, 8, 8);
}

bool frmFiltroGRURELACIONADOS::ComprobarCierre() {
    for (int b = 1; b <= praxi::kBloquesRelacionados; ++b) {
        const int o = (b - 1) * 6;
        // Each block is judged on its own six rows. A block with no numbers and no conditions
        // passes.
        int subgrupos = 0, condiciones = 0;
        for (int k = 1; k <= 6; ++k) {
            subgrupos += TieneNumeros(p_.SubgruposNumeros[o + k]) ? 1 : 0;
            condiciones += TieneAciertos(p_.CondicionesAciertos[o + k]) ? 1 : 0;
        }
        const QString grupo = QStringLiteral("ERROR en GRUPO") + QString::number(b) + QStringLiteral(" : ");
        // For example, two subgroups with numbers and three marked conditions fail this check. The
        // first failing block stops the check, and nothing is compacted.
        if (condiciones > subgrupos) {
            Error(grupo + QStringLiteral("No puede haber más condiciones que subgrupos activados"));
            return false;
        }
        if (subgrupos > 0 && condiciones == 0) {
            Error(grupo + QStringLiteral("Si activa un subgrupo, debe de haber al menos una condición marcada"));
            return false;
        }
    }
    // Compaction runs only when every block has passed.
    CompactarSubgrupos(p_);
    return true;
}

void CompactarSubgrupos(praxi::ParametrosFiltros& p) {
    for (int b = 1; b <= praxi::kBloquesRelacionados; ++b) {
        auto* primera = p.SubgruposNumeros.data() + (b - 1) * 6 + 1;
        // stable_partition moves the rows with numbers to the front of the block and keeps their
        // order. For example, with subgroups 1 and 3 filled and 2 empty, the old 3 becomes 2.
        auto* fin = std::stable_partition(primera, primera + 6, TieneNumeros);
        // The rows left after the filled ones are reset to empty. The conditions are not moved.
        std::fill(fin, primera + 6, praxi::Fila32{});
    }
}

} // namespace praxi::ui
