// Construction of the scrutiny window: the source of the bets, the winning grid, the slip, the
// summary and the buttons, each control named as the rest of the program knows it.

#include "ui/herramientas/frmEscrutar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/herramientas/comun.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/teclado.h"
#include "ui/servicios/trabajo.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

using namespace herramientas;

namespace {

constexpr int kAnchoCelda = 34;
constexpr int kAltoCelda = 24;

QPushButton* Boton(const QString& texto, const QString& nombre, const QString& ayuda) {
    auto* b = Nombrar(new QPushButton(texto), nombre);
    b->setToolTip(ayuda);
    if (!ayuda.isEmpty())
        b->setAccessibleName(ayuda);
    return b;
}

} // namespace

frmEscrutar::frmEscrutar(const praxi::Estado& estado, CambioGanadora cambiarGanadora, int32_t apuestasATRATAR,
                         QWidget* padre)
    : DialogoSoloVolver(padre), estado_(estado), cambiarGanadora_(std::move(cambiarGanadora)),
      apuestasATRATAR_(apuestasATRATAR > 0 ? apuestasATRATAR : 0),
      tabla_(std::make_shared<const std::vector<praxi::ApuestaConCaballo>>()) {
    setObjectName(QStringLiteral("frmEscrutar"));
    setWindowTitle(QStringLiteral("ESCRUTADOR"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QuitarCerrar(this);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(CrearPanelModo());
    izquierda->addWidget(CrearPanelGanadora());
    izquierda->addStretch();
    auto* centro = new QVBoxLayout;
    centro->addWidget(CrearPanelBoleto());
    centro->addStretch();
    auto* columnas = new QHBoxLayout;
    columnas->setSpacing(10);
    columnas->addLayout(izquierda);
    columnas->addLayout(centro);
    columnas->addWidget(CrearPanelResumen());
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(columnas, 1);
    raiz->addWidget(CrearBotones());

    trabajo_ = new TrabajoSegundoPlano(this);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(5);
    FiltroTeclas::Instalar(txtIrBoleto_, 17);
    SinBotonPorDefecto(this);
    Conectar();

    // Loading: an empty summary and an empty slip.
    txtPremios_->clear();
    VaciarBoleto();
    MostrarBoleto(1);
}

frmEscrutar::~frmEscrutar() = default;

QWidget* frmEscrutar::CrearPanelModo() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Apuestas a escrutar")), QStringLiteral("picModo"));
    auto* g = new QGridLayout(caja);
    optModo_[0] = Nombrar(new QRadioButton(QStringLiteral("Combinación actual : ")), Indice("optModo", 0),
                          QStringLiteral("Combinación actual"));
    optModo_[1] = Nombrar(new QRadioButton(QStringLiteral("Combinación nueva : ")), Indice("optModo", 1),
                          QStringLiteral("Combinación nueva"));
    optModo_[0]->setChecked(true);
    lblApuCombinacionActual_ = Nombrar(new QLabel(QStringLiteral("0")), QStringLiteral("lblApuCombinacionActual"),
                                       QStringLiteral("Apuestas de la combinación actual"));
    lblApuCombinacionActual_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblApuCombinacionActual_->setFrameShape(QFrame::StyledPanel);
    txtApuCombinacionNueva_ = Nombrar(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtApuCombinacionNueva"),
                                      QStringLiteral("Apuestas cargadas del fichero"));
    txtApuCombinacionNueva_->setReadOnly(true);
    txtApuCombinacionNueva_->setFocusPolicy(Qt::ClickFocus);
    txtApuCombinacionNueva_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtFicheroASCII_ =
        Nombrar(new QLineEdit, QStringLiteral("txtFicheroASCII"), QStringLiteral("Fichero de apuestas cargado"));
    txtFicheroASCII_->setReadOnly(true);
    cmdDesdeFichero_ = Boton(QStringLiteral("Ascii"), QStringLiteral("cmdDesdeFichero"),
                             QStringLiteral("Abrir una combinación en ASCII"));
    cmdDesdeFichero_->setFixedWidth(64);
    g->addWidget(optModo_[0], 0, 0);
    g->addWidget(lblApuCombinacionActual_, 0, 1, 1, 2);
    g->addWidget(optModo_[1], 1, 0);
    g->addWidget(txtApuCombinacionNueva_, 1, 1, 1, 2);
    auto* fichero = new QHBoxLayout;
    fichero->addWidget(new QLabel(QStringLiteral("Fichero :")));
    fichero->addWidget(txtFicheroASCII_, 1);
    fichero->addWidget(cmdDesdeFichero_);
    g->addLayout(fichero, 2, 0, 1, 3);
    g->setColumnStretch(1, 1);
    return caja;
}

QWidget* frmEscrutar::CrearPanelGanadora() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Combinación ganadora")), QStringLiteral("picGanadora"));
    auto* v = new QVBoxLayout(caja);
    rejillaNumeros_ = new RejillaNumeros(RejillaNumeros::Disposicion::Numeros31, QStringLiteral("lblNumero"));
    rejillaNumeros_->PonerNombreAccesible(QStringLiteral("Número ganador"));
    rejillaCaballos_ = new RejillaNumeros(RejillaNumeros::Disposicion::Caballos12, QStringLiteral("lblNumeroCaballo"));
    rejillaCaballos_->PonerNombreAccesible(QStringLiteral("Caballo ganador"));
    auto* rejillas = new QHBoxLayout;
    rejillas->addWidget(rejillaNumeros_, 0, Qt::AlignTop);
    rejillas->addSpacing(12);
    auto* caballos = new QVBoxLayout;
    caballos->addWidget(Titulo(QStringLiteral("Caballo")));
    caballos->addWidget(rejillaCaballos_);
    caballos->addStretch();
    rejillas->addLayout(caballos);
    v->addLayout(rejillas);

    chkNumeros_ = Nombrar(new QCheckBox(QStringLiteral("Números")), QStringLiteral("chkNumeros"),
                          QStringLiteral("Números al azar"));
    chkCaballo_ = Nombrar(new QCheckBox(QStringLiteral("Caballo")), QStringLiteral("chkCaballo"),
                          QStringLiteral("Caballo al azar"));
    chkNumeros_->setChecked(true);
    chkCaballo_->setChecked(true);
    imgININumeros_ = BotonIcono(QStringLiteral("imgININumeros"), QStringLiteral("desmarcar_todos"),
                                QStringLiteral("Inicializa todos los números"));
    cmdAlazar_ = Boton(QStringLiteral("&Al Azar"), QStringLiteral("cmdAlazar"),
                       QStringLiteral("Genera automáticamente una combinación ganadora"));
    cmdAlazar_->setIcon(IconoPraxi(QStringLiteral("azar")));
    auto* azar = new QHBoxLayout;
    azar->addWidget(chkNumeros_);
    azar->addWidget(chkCaballo_);
    azar->addStretch();
    azar->addWidget(imgININumeros_);
    azar->addWidget(cmdAlazar_);
    v->addLayout(azar);
    v->addWidget(CrearListaHistorico());
    return caja;
}

QWidget* frmEscrutar::CrearPanelBoleto() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Boleto")), QStringLiteral("picBoleto"));
    auto* v = new QVBoxLayout(caja);
    auto* g = new QGridLayout;
    g->setSpacing(3);
    for (int c = 0; c < 6; ++c) {
        lblNuApuesta_[c] = Nombrar(new QLabel, Indice("lblNuApuesta", c),
                                   QStringLiteral("Número de la apuesta de la columna ") + QString::number(c + 1));
        lblNuApuesta_[c]->setAlignment(Qt::AlignCenter);
        g->addWidget(lblNuApuesta_[c], 0, c + 1);
        for (int r = 1; r <= 6; ++r) {
            const int i = 6 * c + r - 1;
            lblColumna_[i] = Celda(Indice("lblColumna", i), QStringLiteral("Apuesta %1, número %2").arg(c + 1).arg(r),
                                   kAnchoCelda, kAltoCelda);
            g->addWidget(lblColumna_[i], r, c + 1);
        }
        lblColumnaCaballo_[c] = Celda(Indice("lblColumnaCaballo", c), QStringLiteral("Apuesta %1, caballo").arg(c + 1),
                                      kAnchoCelda, kAltoCelda);
        g->addWidget(lblColumnaCaballo_[c], 7, c + 1);
        lblAciertosN_[c] = Celda(Indice("lblAciertosN", c), QStringLiteral("Premio de la apuesta %1").arg(c + 1),
                                 kAnchoCelda, kAltoCelda);
        g->addWidget(lblAciertosN_[c], 9, c + 1);
    }
    for (int r = 1; r <= 6; ++r)
        g->addWidget(new QLabel(QString::number(r) + QStringLiteral("º")), r, 0, Qt::AlignRight);
    g->addWidget(new QLabel(QStringLiteral("C")), 7, 0, Qt::AlignRight);
    g->addWidget(Titulo(QStringLiteral("Premios")), 8, 1, 1, 6, Qt::AlignHCenter | Qt::AlignBottom);
    v->addLayout(g);

    lblNumeroBoleto_ = Nombrar(new QLabel(QStringLiteral("Boleto : 1")), QStringLiteral("lblNumeroBoleto"),
                               QStringLiteral("Boleto mostrado"));
    lblNumeroBoleto_->setAlignment(Qt::AlignCenter);
    lblNumeroBoleto_->setMinimumWidth(90);
    cmdPrimero_ = Boton(QStringLiteral("<<"), QStringLiteral("cmdPrimero"), QStringLiteral("Boleto primero"));
    cmdRetroceder_ = Boton(QStringLiteral("<"), QStringLiteral("cmdRetroceder"), QStringLiteral("Retroceder boleto"));
    cmdAvanzar_ = Boton(QStringLiteral(">"), QStringLiteral("cmdAvanzar"), QStringLiteral("Avanzar boleto"));
    cmdUltimo_ = Boton(QStringLiteral(">>"), QStringLiteral("cmdUltimo"), QStringLiteral("Boleto último"));
    auto* navegacion = new QHBoxLayout;
    for (QPushButton* b : {cmdPrimero_, cmdRetroceder_})
        navegacion->addWidget(b);
    navegacion->addWidget(lblNumeroBoleto_, 1);
    for (QPushButton* b : {cmdAvanzar_, cmdUltimo_})
        navegacion->addWidget(b);
    for (QPushButton* b : {cmdPrimero_, cmdRetroceder_, cmdAvanzar_, cmdUltimo_})
        b->setFixedWidth(36);
    v->addLayout(navegacion);

    txtIrBoleto_ = Nombrar(new QLineEdit(QStringLiteral("1")), QStringLiteral("txtIrBoleto"),
                           QStringLiteral("Ir al número de boleto"));
    txtIrBoleto_->setMaxLength(8);
    txtIrBoleto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtIrBoleto_->setFixedWidth(90);
    auto* ir = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("Ir Nº Boleto :"));
    etiqueta->setBuddy(txtIrBoleto_);
    ir->addStretch();
    ir->addWidget(etiqueta);
    ir->addWidget(txtIrBoleto_);
    v->addLayout(ir);
    return caja;
}

QWidget* frmEscrutar::CrearPanelResumen() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Resumen de Premios")), QStringLiteral("picResumen"));
    auto* v = new QVBoxLayout(caja);
    txtPremios_ =
        Nombrar(new QPlainTextEdit, QStringLiteral("txtPremios"), QStringLiteral("Resumen de premios del escrutinio"));
    txtPremios_->setReadOnly(true);
    txtPremios_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtPremios_->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics m(txtPremios_->font());
    txtPremios_->setMinimumSize(m.horizontalAdvance(QString(27, QLatin1Char('-'))) + 24, m.lineSpacing() * 18 + 16);
    v->addWidget(txtPremios_, 1);
    lblEscrutando_ = Nombrar(new QLabel(QStringLiteral("Escrutando ...")), QStringLiteral("lblEscrutando"),
                             QStringLiteral("Escrutinio en curso"));
    QFont f = lblEscrutando_->font();
    f.setBold(true);
    lblEscrutando_->setFont(f);
    QSizePolicy politica = lblEscrutando_->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    lblEscrutando_->setSizePolicy(politica);
    lblEscrutando_->hide();
    v->addWidget(lblEscrutando_);
    return caja;
}

QWidget* frmEscrutar::CrearBotones() {
    auto* panel = new QWidget;
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    cmdEscrutar_ =
        Boton(QStringLiteral("&Escrutar"), QStringLiteral("cmdEscrutar"), QStringLiteral("Escruta la combinación"));
    cmdEscrutar_->setIcon(IconoPraxi(QStringLiteral("escrutador")));
    cmdImprimir_ =
        Boton(QStringLiteral("&Imprimir"), QStringLiteral("cmdImprimir"), QStringLiteral("Imprime la combinación"));
    cmdImprimirPDF_ = Boton(QStringLiteral("&PDF"), QStringLiteral("cmdImprimirPDF"),
                            QStringLiteral("Imprimir informe de apuestas detallado"));
    cmdVerBoletosPremiados_ =
        BotonIcono(QStringLiteral("cmdVerBoletosPremiados"), QStringLiteral("bloc_notas"),
                   QStringLiteral("Ver informe de número de apuestas premiadas en el Bloc de Notas"));
    cmdVolver_ = Boton(QStringLiteral("&Volver"), QStringLiteral("cmdVolver"), QString());
    // Printing needs scrutinised bets.
    cmdImprimir_->setEnabled(false);
    cmdImprimirPDF_->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdEscrutar_, cmdImprimir_, cmdImprimirPDF_, cmdVerBoletosPremiados_})
        h->addWidget(w);
    h->addStretch();
    h->addWidget(cmdVolver_);
    return panel;
}

void frmEscrutar::Conectar() {
    for (int i = 0; i < 2; ++i)
        connect(optModo_[i], &QRadioButton::clicked, this, [this, i] { CambiarModo(i); });
    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmEscrutar::CargarFichero);
    connect(rejillaNumeros_, &RejillaNumeros::Conmutado, this, &frmEscrutar::ConmutarNumero);
    connect(rejillaCaballos_, &RejillaNumeros::Conmutado, this, &frmEscrutar::ConmutarCaballo);
    connect(imgININumeros_, &QToolButton::clicked, this, &frmEscrutar::Limpiar);
    connect(cmdAlazar_, &QPushButton::clicked, this, &frmEscrutar::Azar);
    connect(cmdEscrutar_, &QPushButton::clicked, this, &frmEscrutar::Escrutar);
    connect(cmdPrimero_, &QPushButton::clicked, this, [this] { Navegar(1); });
    connect(cmdRetroceder_, &QPushButton::clicked, this, [this] { Navegar(boletoActual_ - 1); });
    connect(cmdAvanzar_, &QPushButton::clicked, this, [this] { Navegar(boletoActual_ + 1); });
    connect(cmdUltimo_, &QPushButton::clicked, this, [this] { Navegar(escrutinio_.boletos); });
    connect(txtIrBoleto_, &QLineEdit::returnPressed, this, &frmEscrutar::IrBoleto);
    connect(cmdVerBoletosPremiados_, &QToolButton::clicked, this, &frmEscrutar::VerBoletosPremiados);
    connect(cmdImprimir_, &QPushButton::clicked, this, [this] { Imprimir(false); });
    connect(cmdImprimirPDF_, &QPushButton::clicked, this, [this] { Imprimir(true); });
    connect(timer1_, &QTimer::timeout, this, &frmEscrutar::CambiarColorEscrutando);
    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSoloVolver::Volver);
}

void frmEscrutar::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!activada_) {
        activada_ = true;
        Activar();
    }
}

} // namespace praxi::ui
