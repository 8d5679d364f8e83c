#include "ui/herramientas/frmSistemasPropios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/herramientas/comun.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/trabajo.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/caja_fichero.h"
#include "ui/widgets/panel_espera.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

using namespace herramientas;

namespace {

// The placeholder every order box shows when the window opens.
const QString kMarcadorInicial = QStringLiteral("------");

// A grid the player only looks at (the origin system).
RejillaNumeros* Rejilla(RejillaNumeros::Disposicion d, const QString& prefijo, const QString& accesible,
                        bool soloLectura) {
    auto* r = new RejillaNumeros(d, prefijo);
    r->PonerNombreAccesible(accesible);
    r->PonerSoloLectura(soloLectura);
    return r;
}

} // namespace

frmSistemasPropios::frmSistemasPropios(ficheros::OpcionesASCII& opciones, ficheros::ConfigImpresion& cfgImpresion,
                                       QWidget* padre)
    : DialogoSoloVolver(padre), opciones_(opciones), cfgImpresion_(cfgImpresion) {
    setObjectName(QStringLiteral("frmSistemasPropios"));
    setWindowTitle(QStringLiteral("SISTEMAS PROPIOS"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QuitarCerrar(this);

    auto* paneles = new QHBoxLayout;
    paneles->addWidget(CrearOrigen());
    paneles->addWidget(CrearDestino());
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(CrearFila());
    raiz->addLayout(paneles);
    raiz->addWidget(CrearComandos());

    picVentanaEspera_ = new PanelEspera(this);
    trabajo_ = new TrabajoSegundoPlano(this);
    SinBotonPorDefecto(this);
    Conectar();
    ReiniciarOrden(kMarcadorInicial);
}

frmSistemasPropios::~frmSistemasPropios() = default;

QWidget* frmSistemasPropios::CrearFila() {
    auto* fila = new QWidget;
    auto* h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    txtFicheroASCII_ = Nombrar(new CajaFichero, QStringLiteral("txtFicheroASCII"),
                               QStringLiteral("Fichero en ASCII del sistema origen"));
    txtFicheroASCII_->setMinimumWidth(220);
    cmdDesdeFichero_ = Nombrar(new QPushButton(QStringLiteral("Ascii")), QStringLiteral("cmdDesdeFichero"),
                               QStringLiteral("Abrir una combinación en ASCII"));
    cmdDesdeFichero_->setToolTip(cmdDesdeFichero_->accessibleName());
    cmdDesdeFichero_->setIcon(IconoPraxi(QStringLiteral("cargar_ascii")));
    txtApuCargadas_ = Nombrar(new QLineEdit(QStringLiteral("0")), QStringLiteral("txtApuCargadas"),
                              QStringLiteral("Apuestas cargadas"));
    txtApuCargadas_->setReadOnly(true);
    txtApuCargadas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtApuCargadas_->setFixedWidth(90);
    auto* etiqueta = new QLabel(QStringLiteral("Abrir fichero en ASCII :"));
    etiqueta->setBuddy(cmdDesdeFichero_);
    h->addWidget(etiqueta);
    h->addWidget(txtFicheroASCII_, 1);
    h->addWidget(cmdDesdeFichero_);
    h->addSpacing(16);
    h->addWidget(new QLabel(QStringLiteral("Apuestas cargadas .. : ")));
    h->addWidget(txtApuCargadas_);
    return fila;
}

QWidget* frmSistemasPropios::CrearOrigen() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Sistema Origen")), QStringLiteral("picOrigen"));
    auto* g = new QGridLayout(caja);
    rejillaOrigen_ = Rejilla(RejillaNumeros::Disposicion::Numeros31, QStringLiteral("lblNumero"),
                             QStringLiteral("Número origen"), true);
    rejillaCaballosOrigen_ = Rejilla(RejillaNumeros::Disposicion::Caballos12, QStringLiteral("lblNumeroCaballo"),
                                     QStringLiteral("Caballo origen"), true);
    // The counts keep no accessible name of their own, so a screen reader reads the count itself.
    lblTitNumerosORIGEN_ = Nombrar(Titulo(QStringLiteral("0 Números")), QStringLiteral("lblTitNumerosORIGEN"));
    txtPorcentajesNumeros_ = Nombrar(new QPlainTextEdit, QStringLiteral("txtPorcentajesNumeros"),
                                     QStringLiteral("Porcentaje de apuestas de cada número origen"));
    txtPorcentajesNumeros_->setReadOnly(true);
    txtPorcentajesNumeros_->setFixedWidth(110);
    txtPorcentajesNumeros_->setLineWrapMode(QPlainTextEdit::NoWrap);
    g->addWidget(lblTitNumerosORIGEN_, 0, 0, Qt::AlignHCenter);
    g->addWidget(new QLabel(QStringLiteral("Porcentajes")), 0, 1);
    g->addWidget(rejillaOrigen_, 1, 0, Qt::AlignTop | Qt::AlignHCenter);
    g->addWidget(txtPorcentajesNumeros_, 1, 1, 3, 1);
    g->addWidget(Titulo(QStringLiteral("Caballos")), 2, 0, Qt::AlignHCenter | Qt::AlignBottom);
    g->addWidget(rejillaCaballosOrigen_, 3, 0, Qt::AlignTop | Qt::AlignHCenter);
    return caja;
}

QWidget* frmSistemasPropios::CrearDestino() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Sistema Destino")), QStringLiteral("picDestino"));
    auto* v = new QVBoxLayout(caja);

    chkElegirOrden_ = Nombrar(new QCheckBox(QStringLiteral("Elegir orden :")), QStringLiteral("chkElegirOrden"),
                              QStringLiteral("Elegir el número origen de cada número destino"));
    cmdCargarNumerosXML_ = BotonIcono(QStringLiteral("cmdCargarNumerosXML"), QStringLiteral("abrir"),
                                      QStringLiteral("Abrir un fichero XML"));
    const FilaAzar azar = CrearFilaAzar();
    cboNumeros_ = azar.cboNumeros;
    cmdAlazar_ = azar.cmdAlazar;
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(chkElegirOrden_);
    arriba->addStretch();
    arriba->addWidget(cmdCargarNumerosXML_);
    arriba->addSpacing(12);
    arriba->addWidget(azar.fila);
    v->addLayout(arriba);

    rejillaDestino_ = Rejilla(RejillaNumeros::Disposicion::Numeros31, QStringLiteral("lblNumeroFINAL"),
                              QStringLiteral("Número destino"), false);
    for (int d = 1; d <= kMaxNumero; ++d) {
        auto* cbo = Nombrar(new QComboBox, Indice("cboOrden", d - 1),
                            QStringLiteral("Número origen para el destino ") + QString::number(d));
        cbo->setToolTip(cbo->accessibleName());
        cbo->setEnabled(false);
        cbo->setMinimumContentsLength(3);
        cbo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboOrden_[static_cast<size_t>(d - 1)] = cbo;
        rejillaDestino_->PonerJunto(d, cbo);
    }
    lblTitNumerosDESTINO_ = Nombrar(Titulo(QStringLiteral("0 Números")), QStringLiteral("lblTitNumerosDESTINO"));
    rejillaCaballosDestino_ = Rejilla(RejillaNumeros::Disposicion::Caballos12, QStringLiteral("lblNumeroCaballoFINAL"),
                                      QStringLiteral("Caballo destino"), false);
    v->addWidget(lblTitNumerosDESTINO_, 0, Qt::AlignHCenter);
    v->addWidget(rejillaDestino_, 0, Qt::AlignHCenter);
    v->addWidget(Titulo(QStringLiteral("Caballos")), 0, Qt::AlignHCenter);
    v->addWidget(rejillaCaballosDestino_, 0, Qt::AlignHCenter);
    v->addStretch();
    return caja;
}

// The hover frame BordeApuestas(i) around one of the three final-bet buttons.
QWidget* frmSistemasPropios::Borde(int i, QToolButton* boton) {
    auto* marco = Nombrar(new QFrame, Indice("BordeApuestas", i));
    auto* h = new QHBoxLayout(marco);
    h->setContentsMargins(3, 3, 3, 3);
    h->addWidget(boton);
    BordeApuestas_[static_cast<size_t>(i)] = marco;
    boton->installEventFilter(this);
    return marco;
}

QWidget* frmSistemasPropios::CrearComandos() {
    cmdGuardar_ = BotonIcono(QStringLiteral("cmdGuardar"), QStringLiteral("guardar_ascii"),
                             QStringLiteral("Guarda las apuestas finales"), 32);
    cmdVer_ = BotonIcono(QStringLiteral("cmdVer"), QStringLiteral("bloc_notas"),
                         QStringLiteral("Visualiza las apuestas finales en el bloc de notas"), 32);
    cmdImprimir_ = BotonIcono(QStringLiteral("cmdImprimir"), QStringLiteral("imprimir"),
                              QStringLiteral("Imprime las apuestas finales"), 32);
    cmdVolver_ = Nombrar(new QPushButton(QStringLiteral("&Volver")), QStringLiteral("cmdVolver"));
    auto* fila = new QWidget;
    auto* h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Apuestas finales :")));
    h->addWidget(Borde(0, cmdGuardar_));
    h->addWidget(Borde(1, cmdVer_));
    h->addWidget(Borde(2, cmdImprimir_));
    h->addStretch();
    h->addWidget(cmdVolver_);
    MostrarBorde(-1);
    return fila;
}

void frmSistemasPropios::Conectar() {
    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmSistemasPropios::AbrirOrigen);
    connect(rejillaDestino_, &RejillaNumeros::Conmutado, this, &frmSistemasPropios::ActualizarDestino);
    connect(cmdAlazar_, &QPushButton::clicked, this, &frmSistemasPropios::Azar);
    connect(cmdCargarNumerosXML_, &QToolButton::clicked, this, &frmSistemasPropios::CargarNumerosXML);
    connect(chkElegirOrden_, &QCheckBox::clicked, this, &frmSistemasPropios::ElegirOrden);
    for (int i = 0; i < kMaxNumero; ++i)
        connect(cboOrden_[static_cast<size_t>(i)], &QComboBox::activated, this, [this, i] { ComprobarDuplicado(i); });
    connect(cmdImprimir_, &QToolButton::clicked, this, &frmSistemasPropios::Imprimir);
    connect(cmdGuardar_, &QToolButton::clicked, this, &frmSistemasPropios::Guardar);
    connect(cmdVer_, &QToolButton::clicked, this, &frmSistemasPropios::Ver);
    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSoloVolver::Volver);
}

void frmSistemasPropios::MostrarBorde(int i) {
    for (int k = 0; k < static_cast<int>(BordeApuestas_.size()); ++k) {
        const bool visible = k == i;
        BordeApuestas_[static_cast<size_t>(k)]->setProperty("mostrado", visible);
        BordeApuestas_[static_cast<size_t>(k)]->setStyleSheet(
            QStringLiteral("QFrame#%1 { border: 2px solid %2; border-radius: 4px; }")
                .arg(Indice("BordeApuestas", k),
                     visible ? QStringLiteral("rgb(0, 0, 255)") : QStringLiteral("transparent")));
    }
}

// The frame follows the mouse, and the keyboard focus too.
bool frmSistemasPropios::eventFilter(QObject* objeto, QEvent* evento) {
    const std::array<QObject*, 3> botones{cmdGuardar_, cmdVer_, cmdImprimir_};
    for (int i = 0; i < 3; ++i) {
        if (objeto != botones[static_cast<size_t>(i)])
            continue;
        if (evento->type() == QEvent::Enter || evento->type() == QEvent::FocusIn)
            MostrarBorde(i);
        else if (evento->type() == QEvent::Leave || evento->type() == QEvent::FocusOut)
            MostrarBorde(-1);
    }
    return DialogoSoloVolver::eventFilter(objeto, evento);
}

bool frmSistemasPropios::Ocupado() const {
    return trabajo_->EnCurso();
}

} // namespace praxi::ui
