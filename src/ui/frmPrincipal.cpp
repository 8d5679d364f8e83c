/*
 * Builds and runs the main window. The numbers panel sits on the left; the horses, origin and
 * reduction panels are in the middle; the filters and BASE panels are on the right; the bet
 * counters sit beside a large "Calcular" button along the bottom. The constructor creates the
 * actions, menus and toolbar, then the panels, then wires every control in Conectar and sets the
 * start values in Cargar. Most controls write straight into the shared Estado, which the window
 * holds by reference. Closing is refused while a calculation runs and asks first when the
 * combination is not saved; saliendo_ keeps Salir from asking twice.
 */
#include "ui/frmPrincipal.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "files/formato.h"
#include "ui/ayuda/ayuda.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/ajustes.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"
#include "ui/servicios/teclado.h"
#include "ui/servicios/trabajo.h"
#include "ui/widgets/panel_espera.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

namespace {

const QString kPreguntaSalir =
    QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?");
const QString kAjusteOptimizar = QStringLiteral("reduccion/segundos_optimizar");
const QString kAjusteCiclos = QStringLiteral("reduccion/segundos_ciclos");
const QString kSinWeb = QStringLiteral("No hay ninguna dirección web configurada. Escríbala en «Dirección web» de "
                                       "Ayuda > Comprobar versión.");

} // namespace

frmPrincipal::frmPrincipal(praxi::Estado& estado, QWidget* padre) : QMainWindow(padre), estado_(estado) {
    setObjectName(QStringLiteral("frmPrincipal"));
    new AyudaF1(this); // F1 in every window of the program
    setWindowIcon(IconoPraxi(QStringLiteral("calcular")));
    CrearAcciones();
    CrearMenus();
    CrearBarra();

    // The panels keep their natural size and stay centred when the window grows.
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("fondo"));
    auto* marco = new QWidget;
    auto* envoltura = new QVBoxLayout(central);
    envoltura->setContentsMargins(0, 0, 0, 0);
    envoltura->addWidget(marco, 0, Qt::AlignCenter);
    auto* principal = new QVBoxLayout(marco);
    principal->setContentsMargins(10, 8, 10, 10);
    principal->setSpacing(8);

    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(10);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(CrearPanelNumeros());
    izquierda->addStretch();
    auto* centro = new QVBoxLayout;
    centro->addWidget(CrearPanelCaballos());
    centro->addWidget(CrearPanelOrigen());
    centro->addWidget(CrearPanelReduccion());
    centro->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(CrearPanelFiltros());
    derecha->addWidget(CrearPanelBase());
    derecha->addStretch();
    columnas->addLayout(izquierda);
    // Only the middle column takes extra width (stretch 1); the side columns keep their size hint.
    columnas->addLayout(centro, 1);
    columnas->addLayout(derecha);
    principal->addLayout(columnas, 1);

    // The counters and the big "Calcular" along the bottom, where the eye ends up.
    auto* inferior = new QHBoxLayout;
    inferior->setSpacing(10);
    inferior->addWidget(CrearPanelApuestas(), 1);
    lblCalcular_ = new QPushButton(QStringLiteral("   Calcular"));
    lblCalcular_->setObjectName(QStringLiteral("lblCalcular"));
    lblCalcular_->setToolTip(QStringLiteral("Calcular Combinación"));
    lblCalcular_->setAccessibleName(QStringLiteral("Calcular Combinación")); // without the blanks of the text
    lblCalcular_->setIcon(IconoPraxi(QStringLiteral("calcular")));
    lblCalcular_->setIconSize(QSize(32, 32));
    // The font is 1.4 times the button's own size, e.g. 9 pt becomes 12.6 pt, and the button grows
    // in height with its row.
    lblCalcular_->setMinimumWidth(220);
    lblCalcular_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    lblCalcular_->setCursor(Qt::PointingHandCursor);
    QFont grande = lblCalcular_->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    grande.setBold(true);
    lblCalcular_->setFont(grande);
    inferior->addWidget(lblCalcular_);
    principal->addLayout(inferior);
    setCentralWidget(central);
    // The central widget and the reduction options panel are filtered so that entering them clears
    // a filter highlight. picOpcionesReduccion_ must already exist at this point, so this comes
    // after the panels are built.
    central->installEventFilter(this);
    picOpcionesReduccion_->installEventFilter(this);

    trabajo_ = new TrabajoSegundoPlano(this);
    // The wait panel is a child of the central widget, placed in no layout, and it starts hidden.
    picVentanaEspera_ = new PanelEspera(central);
    picVentanaEspera_->setObjectName(QStringLiteral("picVentanaEspera"));
    picVentanaEspera_->hide();

    FiltroTeclas::Instalar(txtPorcentaje_, 1);
    FiltroTeclas::Instalar(txtNColumnas_, 1);
    FiltroTeclas::Instalar(txtOptimizar_, 1);
    // Conectar runs before Cargar, so changes Cargar makes to connected controls also pass through
    // their slots into the state.
    Conectar();
    Cargar();
}

frmPrincipal::~frmPrincipal() = default;

void frmPrincipal::Conectar() {
    connect(rejillaNumeros_, &RejillaNumeros::Conmutado, this, &frmPrincipal::ConmutarNumero);
    connect(rejillaCaballos_, &RejillaNumeros::Conmutado, this, &frmPrincipal::ConmutarCaballo);
    for (int c = 0; c < 4; ++c)
        connect(imgINIColumna_[c], &QToolButton::clicked, this, [this, c] { PulsarColumna(c); });
    for (int r = 0; r < 8; ++r)
        connect(imgINIFila_[r], &QToolButton::clicked, this, [this, r] { PulsarFila(r); });
    connect(imgININumeros_, &QToolButton::clicked, this, &frmPrincipal::DesmarcarNumeros);
    connect(imgALLNumeros_, &QToolButton::clicked, this, &frmPrincipal::MarcarTodosNumeros);
    connect(cmdAlazar_, &QPushButton::clicked, this, &frmPrincipal::Azar);
    for (int i = 0; i < 2; ++i)
        connect(optBase_[i], &QRadioButton::clicked, this, [this, i] { CambiarOrigen(i); });

    // Reduction options: the state follows the controls at once.
    auto& red = estado_.cfg.reduccion;
    connect(cboTipoReduccion_, &QComboBox::currentIndexChanged, this, [this, &red](int i) {
        // A combo with no current item reports -1, which is stored as type 0.
        red.tipo = i < 0 ? 0 : i;
        // While the bets come from a file, the counters are not recomputed for a new reduction
        // type.
        if (!estado_.cfg.desdeFichero)
            ActualizarContadores();
    });
    for (int i = 0; i < 2; ++i)
        connect(optTipo_[i], &QRadioButton::toggled, this, [this, &red] {
            red.porNumero = optTipo_[0]->isChecked();
            txtNColumnas_->setEnabled(optTipo_[0]->isChecked());
            txtPorcentaje_->setEnabled(optTipo_[1]->isChecked());
        });
    connect(txtPorcentaje_, &QLineEdit::textChanged, this,
            [&red](const QString& t) { red.porcentaje = t.toStdString(); });
    connect(txtNColumnas_, &QLineEdit::textChanged, this,
            [&red](const QString& t) { red.nColumnas = t.toStdString(); });
    // Setting the text fires textChanged, so "100" also reaches red.porcentaje.
    connect(cmdPorcentaje_, &QPushButton::clicked, this, [this] { txtPorcentaje_->setText(QStringLiteral("100")); });
    connect(chkActivarCiclos_, &QCheckBox::toggled, this, [&red](bool b) { red.ciclos = b ? 1 : 0; });
    connect(chkAleatorio_, &QCheckBox::toggled, this, [&red](bool b) { red.aleatorio = b ? 1 : 0; });
    // Kept in the program's settings: it is how this machine works, not part of a BASE.
    segundosOptimizar_ = Ajustes::Leer(kAjusteOptimizar, 0).toInt();
    // The box is filled before its slot is connected, so loading the setting does not write it
    // straight back.
    txtOptimizar_->setText(QString::number(segundosOptimizar_));
    connect(txtOptimizar_, &QLineEdit::textChanged, this, [this](const QString& t) {
        segundosOptimizar_ = t.toInt();
        Ajustes::Escribir(kAjusteOptimizar, segundosOptimizar_);
    });
    segundosCiclos_ = Ajustes::Leer(kAjusteCiclos, 0).toInt();
    txtDetenerCiclos_->setText(QString::number(segundosCiclos_));
    connect(txtDetenerCiclos_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Unlike the optimising seconds, a negative value is stored as 0, e.g. "-5" saves 0; text
        // that is not a number also gives 0.
        segundosCiclos_ = std::max(0, t.toInt());
        Ajustes::Escribir(kAjusteCiclos, segundosCiclos_);
    });

    for (int i = 0; i < praxi::kNumFiltros; ++i)
        connect(chkFiltros_[i], &QCheckBox::toggled, this, [this, i](bool b) { estado_.cfg.chkFiltros[i] = b; });
    connect(imgDesactivarFiltros_, &QToolButton::clicked, this, [this] {
        // Unchecking each box emits toggled, so the per-filter slots above clear
        // estado_.cfg.chkFiltros; boxes that are already clear emit nothing.
        for (QCheckBox* c : chkFiltros_)
            c->setChecked(false);
    });

    connect(imgINICombinacion_, &QToolButton::clicked, this, &frmPrincipal::InicializarCombinacion);
    connect(menuNuevaBaseXML_, &QAction::triggered, this, &frmPrincipal::InicializarCombinacion);
    connect(cmdAbrirBASE_, &QToolButton::clicked, this, &frmPrincipal::AbrirBase);
    connect(menuAbrirBaseXML_, &QAction::triggered, this, &frmPrincipal::AbrirBase);
    connect(cmdGuardarBASE_, &QToolButton::clicked, this, &frmPrincipal::GuardarBase);
    connect(menuGuardarBaseXML_, &QAction::triggered, this, &frmPrincipal::GuardarBase);

    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmPrincipal::ImportarDesdeFichero);
    connect(menuGuardarASCII_, &QAction::triggered, this, &frmPrincipal::GuardarApuestasASCII);
    connect(cmdGuardarReduccion_, &QToolButton::clicked, this, &frmPrincipal::GuardarApuestasASCII);
    connect(menuVerResumenFiltros_, &QAction::triggered, this, &frmPrincipal::MostrarResumen);
    connect(cmdVerResumenFiltros_, &QPushButton::clicked, this, &frmPrincipal::MostrarResumen);
    connect(menuVerInformeApuestasEliminadas_, &QAction::triggered, this, &frmPrincipal::MostrarInformeEliminadas);
    connect(cmdVerInformeEliminadas_, &QPushButton::clicked, this, &frmPrincipal::MostrarInformeEliminadas);
    connect(cmdVerenBlocdeNotas_, &QToolButton::clicked, this, &frmPrincipal::VerApuestas);

    connect(lblCalcular_, &QPushButton::clicked, this, &frmPrincipal::CalcularCombinacion);
    connect(menuCalcularCombinacion_, &QAction::triggered, this, &frmPrincipal::CalcularCombinacion);
    connect(menuGarantiasYPremios_, &QAction::triggered, this, &frmPrincipal::AbrirGarantias);
    connect(menuManual_, &QAction::triggered, this, &frmPrincipal::AbrirManual);
    connect(menuWeb_, &QAction::triggered, this, &frmPrincipal::AbrirWeb);
    ConectarHerramientas();
    ConectarInformacion();
    connect(menuSalir_, &QAction::triggered, this, [this] {
        // Salir asks only when the combination is unsaved, and stops on a no.
        if (!combinacionGuardada_ && !Mensajes::Preguntar(this, kPreguntaSalir))
            return;
        // saliendo_ tells closeEvent that the question was already asked. It is reset when close()
        // is refused, e.g. during a calculation, so a later close asks again.
        saliendo_ = true;
        if (!close())
            saliendo_ = false;
    });
}

// Loading, in the order the rest of the program relies on.
void frmPrincipal::Cargar() {
    setWindowTitle(QStringLiteral("PRAXILANDOR ") + QString::fromUtf8(praxi::kVersionPrograma));
    guardaOrigen_ = true;
    cboTipoReduccion_->setCurrentIndex(0);
    ActualizarContadores();
    estado_.cfg.ganadora = praxi::kGanadoraInicial;
    for (int i = 1; i <= praxi::kMaxNumero; ++i)
        cboNumeros_->addItem(QString::number(i));
    // Index 5 selects the item "6", since the items run from 1 to kMaxNumero.
    cboNumeros_->setCurrentIndex(5);
    praxi::InicializarFiltros(estado_.cfg.filtros);
    configImpresion_ = ficheros::LeerConfigImpresion(Shell::CarpetaPrograma());
    MostrarOpciones();
    AplicarModoOrigen();
    // The combination is marked saved last, so a freshly loaded window lets Salir and closing go
    // ahead without asking.
    combinacionGuardada_ = true;
}

void frmPrincipal::AbrirManual() {
    (void)praxi::ui::AbrirManual(this);
}

void frmPrincipal::AbrirWeb() {
    // When the web address in the settings is empty, a notice is shown and nothing is opened.
    const QString web = Ajustes::DireccionWeb();
    if (web.isEmpty())
        Mensajes::Mostrar(this, kSinWeb, Mensajes::Icono::Informacion);
    else
        Shell::AbrirUrl(web);
}

void frmPrincipal::closeEvent(QCloseEvent* evento) {
    // While a calculation runs, every close is refused without a message.
    if (calculoEnCurso_) {
        evento->ignore();
        return;
    }
    if (!saliendo_ && !combinacionGuardada_ && !Mensajes::Preguntar(this, kPreguntaSalir)) {
        evento->ignore();
        return;
    }
    // The flag is cleared so that it never carries over to another close.
    saliendo_ = false;
    evento->accept();
}

bool frmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    // Events of cmdAlazar_ are handled wholly by FiltrarAzar, whose return value decides whether
    // they stop here.
    if (objeto == cmdAlazar_)
        return FiltrarAzar(evento);
    // Each filter name label acts as a button: entering it highlights filter i, leaving clears the
    // highlight, and a left-button release opens its editor when the label is enabled.
    for (int i = 0; i < praxi::kNumFiltros; ++i) {
        if (objeto != lblFiltro_[i])
            continue;
        if (evento->type() == QEvent::Enter)
            ResaltarFiltro(i);
        else if (evento->type() == QEvent::Leave)
            ResaltarFiltro(-1);
        else if (evento->type() == QEvent::MouseButtonRelease && lblFiltro_[i]->isEnabled() &&
                 static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            PulsarFiltro(i);
            return true;
        } else if (evento->type() == QEvent::KeyPress && lblFiltro_[i]->isEnabled()) {
            // The keyboard's click: Return, Enter or Space on the focused name opens its editor.
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
                PulsarFiltro(i);
                return true;
            }
        }
        // Other events of a filter label go on to the label itself.
        return false;
    }
    // Entering the background or the reduction options also clears the highlight; these events are
    // not consumed.
    if ((objeto == centralWidget() || objeto == picOpcionesReduccion_) && evento->type() == QEvent::Enter)
        ResaltarFiltro(-1);
    return QMainWindow::eventFilter(objeto, evento);
}

} // namespace praxi::ui
