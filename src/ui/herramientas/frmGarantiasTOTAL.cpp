// Construction of the guarantees window: the system options, the type of guarantee, the table,
// the summary, the save and report buttons and the progress panel, each control named as the
// rest of the program (and the tests) know it.

#include "ui/herramientas/frmGarantiasTOTAL.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/combinatoria.h"
#include "files/formato.h"
#include "files/garantias.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/trabajo.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/barra_progreso.h"
#include "ui/widgets/fabrica.h"
#include "ui/widgets/valor_accesible.h"

namespace praxi::ui {

namespace {

// The look of the table: value cells on white, cells that can hold nothing shaded, headers bold.
const QString kEstiloTabla = QStringLiteral(
    "QLabel[papel=\"celda\"] { background: white; border: 1px solid rgb(190, 198, 214); padding: 2px 6px; }"
    "QLabel[papel=\"vacia\"] { background: rgb(236, 238, 242); border: 1px solid rgb(214, 218, 226); }"
    "QLabel[papel=\"cabecera\"] { font-weight: bold; padding: 2px 6px; }"
    "QLabel:disabled { color: rgb(120, 120, 120); }");

QString DosCifras(int k) {
    return QString::number(k).rightJustified(2, u'0');
}

QLabel* Etiqueta(const QString& nombre, const char* papel, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setProperty("papel", QString::fromLatin1(papel));
    return l;
}

QToolButton* BotonImagen(const QString& nombre, const QString& icono, const QString& ayuda, QWidget* padre) {
    QToolButton* b = BotonIcono(nombre, icono, ayuda, 28, padre);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

EntradaGarantias frmGarantiasTOTAL::Datos::Entrada(SistemaGarantias sistema, int tipo) const {
    EntradaGarantias e;
    e.apuestas = apuestas;
    e.sistema = sistema;
    e.jugados = jugados;
    e.tipo = tipo;
    if (sistema == SistemaGarantias::Importado)
        e.referencia = importadas;
    else if (sistema == SistemaGarantias::Condicionado)
        e.referencia = condicionadas;
    return e;
}

frmGarantiasTOTAL::frmGarantiasTOTAL(const Estado& estado, int64_t condicionadas, ficheros::OpcionesASCII& opciones,
                                     QWidget* padre)
    : DialogoSoloVolver(padre), estado_(estado), opciones_(opciones), motor_(&CalcularGarantias),
      trabajo_(new TrabajoSegundoPlano(this)) {
    auto datos = std::make_shared<Datos>();
    const Calculo& ultimo = *estado.calculo;
    datos->jugados = ultimo.jugados;
    datos->apuestas = ultimo.TablaReducidas;
    if (estado.cfg.desdeFichero)
        datos->importadas = estado.entradas.ApuestasImportadas;
    datos->condicionadas = PosicionesANumeros(ultimo.jugados, ultimo.TablaCondicionadas);
    datos_ = std::move(datos);

    setObjectName(QStringLiteral("frmGarantiasTOTAL"));
    setWindowTitle(QString::fromUtf8("Cálculo de Garantías y de Porcentajes"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(14, 12, 14, 12);
    raiz->setSpacing(10);
    raiz->addWidget(CrearCabecera());
    raiz->addWidget(CrearTabla());
    raiz->addWidget(CrearLeyenda());
    raiz->addWidget(CrearPie(), 1);
    Conectar();
    Cargar(condicionadas);
}

// Destroying the helper, a child, stops a job still running and waits for it briefly.
frmGarantiasTOTAL::~frmGarantiasTOTAL() = default;

QWidget* frmGarantiasTOTAL::CrearCabecera() {
    auto* caja = new QGroupBox(QStringLiteral("Sistema de referencia"), this);
    caja->setObjectName(QStringLiteral("picSistemas"));
    auto* g = new QGridLayout(caja);
    g->setHorizontalSpacing(6);
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optTipoGarantias_[i] = new QRadioButton(caja);
        optTipoGarantias_[i]->setObjectName(QStringLiteral("optTipoGarantias_%1").arg(i));
        grupo->addButton(optTipoGarantias_[i], i);
        lbltitulo_[i] = new QLabel(ficheros::TituloSistema(static_cast<SistemaGarantias>(i)), caja);
        lbltitulo_[i]->setObjectName(QStringLiteral("lbltitulo_%1").arg(i));
        lbltitulo_[i]->setCursor(Qt::PointingHandCursor);
        lbltitulo_[i]->installEventFilter(this);
        QFont negrita = lbltitulo_[i]->font();
        negrita.setBold(true);
        lbltitulo_[i]->setFont(negrita);
        g->addWidget(optTipoGarantias_[i], i, 0);
        g->addWidget(lbltitulo_[i], i, 1);
    }
    g->setColumnStretch(1, 1);

    lblTituloApuestas_ = new QLabel(caja);
    lblTituloApuestas_->setObjectName(QStringLiteral("lblTituloApuestas"));
    QFont grande = lblTituloApuestas_->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.15);
    lblTituloApuestas_->setFont(grande);
    cboTipoGarantias_ = new QComboBox(caja);
    cboTipoGarantias_->setObjectName(QStringLiteral("cboTipoGarantias"));
    cboTipoGarantias_->setAccessibleName(QString::fromUtf8("Tipo de garantía"));
    cboTipoGarantias_->setToolTip(QString::fromUtf8("Tipo de garantía"));
    cboTipoGarantias_->setMinimumWidth(140);
    QSizePolicy politica = cboTipoGarantias_->sizePolicy();
    politica.setRetainSizeWhenHidden(true); // hiding it for IMPORTADO moves nothing
    cboTipoGarantias_->setSizePolicy(politica);
    cmdCalcularGarantias_ = new QPushButton(QStringLiteral("&Calcular"), caja);
    cmdCalcularGarantias_->setObjectName(QStringLiteral("cmdCalcularGarantias"));
    cmdCalcularGarantias_->setIcon(IconoPraxi(QStringLiteral("calcular")));
    cmdCalcularGarantias_->setDefault(true);
    g->addWidget(lblTituloApuestas_, 0, 2, Qt::AlignRight);
    g->addWidget(cboTipoGarantias_, 1, 2, Qt::AlignRight);
    g->addWidget(cmdCalcularGarantias_, 2, 2, Qt::AlignRight);
    return caja;
}

QWidget* frmGarantiasTOTAL::CrearTabla() {
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("picTabla"));
    marco->setStyleSheet(kEstiloTabla);
    auto* g = new QGridLayout(marco);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(0);
    g->setVerticalSpacing(0);
    const int anchoCelda = fontMetrics().horizontalAdvance(QStringLiteral("00000-00000")) + 14;

    auto cabecera = [&](const QString& nombre, const QString& texto, int columna, Qt::Alignment a) {
        QLabel* l = Etiqueta(nombre, "cabecera", marco);
        l->setText(texto);
        l->setAlignment(a | Qt::AlignVCenter);
        g->addWidget(l, 0, columna);
        return l;
    };
    cabecera(QStringLiteral("lblTitAciertos"), QStringLiteral("Aciertos"), 0, Qt::AlignLeft);
    cabecera(QStringLiteral("lblTitApuestas"), QStringLiteral("Apuestas"), 1, Qt::AlignRight)
        ->setToolTip(QString::fromUtf8("Sorteos posibles (combinaciones del sistema elegido) que caen en la fila; "
                                       "no son apuestas suyas"));
    cabecera(QStringLiteral("lblTitPorcentajes"), QStringLiteral("Porcentajes"), 2, Qt::AlignLeft);
    for (int k = kNumerosPorApuesta; k >= 0; --k) {
        const int columna = 3 + kNumerosPorApuesta - k;
        lblDe_[k] = cabecera(QStringLiteral("lblDe_%1").arg(k), QStringLiteral("de ") + DosCifras(k), columna,
                             Qt::AlignHCenter);
        lblDe_[k]->setToolTip(QString::fromUtf8("Cuántas de sus apuestas aciertan exactamente ") + QString::number(k) +
                              QString::fromUtf8(" números en cada sorteo de la fila: «1-3» es entre 1 y 3"));
        g->setColumnMinimumWidth(columna, anchoCelda);
    }

    for (int i = kNumerosPorApuesta; i >= 0; --i) {
        const int fila = 1 + kNumerosPorApuesta - i;
        lblFila_[i] = Etiqueta(QStringLiteral("lblFila_%1").arg(i), "cabecera", marco);
        lblFila_[i]->setText(QString::number(i));
        lblFila_[i]->setAlignment(Qt::AlignCenter);
        lblFila_[i]->setToolTip(QString::fromUtf8("Los sorteos en los que su mejor apuesta acierta ") +
                                QString::number(i) + QString::fromUtf8(" números"));
        lblApu_[i] = Etiqueta(QStringLiteral("lblApu%1").arg(i), "celda", marco);
        lblApu_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblApu_[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 16);
        lblPor_[i] = Etiqueta(QStringLiteral("lblPor%1").arg(i), "celda", marco);
        lblPor_[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100,00% 6 Aciertos")) + 16);
        const QString nombre = ficheros::NombreFila(i);
        ExponerValor(lblApu_[i], QStringLiteral("Apuestas con ") + nombre);
        ExponerValor(lblPor_[i], QStringLiteral("Porcentaje de ") + nombre);
        g->addWidget(lblFila_[i], fila, 0);
        g->addWidget(lblApu_[i], fila, 1);
        g->addWidget(lblPor_[i], fila, 2);
        for (int j = kNumerosPorApuesta; j >= 0; --j) {
            QLabel* c = Etiqueta(QStringLiteral("lblde%1_%2").arg(i).arg(j), j <= i ? "celda" : "vacia", marco);
            c->setAlignment(Qt::AlignCenter);
            ExponerValor(c, nombre + QStringLiteral(", de ") + DosCifras(j));
            lblde_[i][j] = c;
            g->addWidget(c, fila, 3 + kNumerosPorApuesta - j);
        }
    }
    return marco;
}

// What a row, the "Apuestas" column and a cell mean, in the window itself.
QWidget* frmGarantiasTOTAL::CrearLeyenda() {
    auto* leyenda = new QLabel(LeyendaTabla(), this);
    leyenda->setObjectName(QStringLiteral("lblLeyenda"));
    leyenda->setWordWrap(true);
    QPalette gris = leyenda->palette();
    gris.setColor(QPalette::WindowText, QColor(70, 70, 70));
    leyenda->setPalette(gris);
    return leyenda;
}

QString frmGarantiasTOTAL::LeyendaTabla() {
    return QString::fromUtf8(
        "Cada fila reúne los sorteos posibles del sistema elegido según los aciertos de su mejor apuesta. "
        "«Apuestas» cuenta esos sorteos (no sus apuestas). Una casilla «de 03» con «1-3» dice que, en cada "
        "sorteo de la fila, entre 1 y 3 de sus apuestas aciertan exactamente 3 números.");
}

QWidget* frmGarantiasTOTAL::CrearPie() {
    auto* pie = new QWidget(this);
    auto* g = new QGridLayout(pie);
    g->setContentsMargins(0, 0, 0, 0);
    txtResumen_ = new QPlainTextEdit(pie);
    txtResumen_->setObjectName(QStringLiteral("txtResumen"));
    txtResumen_->setReadOnly(true);
    txtResumen_->setToolTip(QString::fromUtf8("Información para copiar y pegar en otro lugar"));
    txtResumen_->setAccessibleName(QStringLiteral("Resumen de las garantías"));
    txtResumen_->setTabChangesFocus(true);
    txtResumen_->setMinimumHeight(130);
    cmdGuardar_ = BotonImagen(QStringLiteral("cmdGuardar"), QStringLiteral("guardar_ascii"),
                              QStringLiteral("Guardar en modo ASCII(texto) las apuestas"), pie);
    cmdVerInformeTabulado_ = BotonImagen(QStringLiteral("cmdVerInformeTabulado"), QStringLiteral("bloc_notas"),
                                         QString::fromUtf8("Ver informe de garantías en el Bloc de Notas"), pie);
    cmdVolver_ = new QPushButton(QStringLiteral("&Volver"), pie);
    cmdVolver_->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver_->setMinimumWidth(110);

    auto* botones = new QVBoxLayout;
    botones->addWidget(cmdGuardar_);
    botones->addWidget(cmdVerInformeTabulado_);
    botones->addStretch();
    g->addWidget(txtResumen_, 0, 0, 2, 1);
    g->addLayout(botones, 0, 1);
    g->addWidget(CrearProgreso(), 2, 0);
    g->addWidget(cmdVolver_, 2, 1, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    g->setColumnStretch(0, 1);
    return pie;
}

QWidget* frmGarantiasTOTAL::CrearProgreso() {
    picVentanaGarantias_ = new QFrame(this);
    picVentanaGarantias_->setObjectName(QStringLiteral("picVentanaGarantias"));
    picVentanaGarantias_->setFrameShape(QFrame::StyledPanel);
    picVentanaGarantias_->setStyleSheet(QStringLiteral("#picVentanaGarantias { background: rgb(250, 251, 253); border: "
                                                       "2px solid rgb(0, 0, 170); border-radius: 8px; }"));
    lbltituloProgress_ = new QLabel(QStringLiteral("Calculando garantías y porcentajes ..."), picVentanaGarantias_);
    lbltituloProgress_->setObjectName(QStringLiteral("lbltituloProgress"));
    QFont negrita = lbltituloProgress_->font();
    negrita.setBold(true);
    lbltituloProgress_->setFont(negrita);
    barra_ = new BarraProgreso(picVentanaGarantias_);
    cmdStop_ = BotonImagen(QStringLiteral("cmdStop"), QStringLiteral("detener"), QStringLiteral("Detener el proceso"),
                           picVentanaGarantias_);

    auto* texto = new QVBoxLayout;
    texto->addWidget(lbltituloProgress_);
    texto->addWidget(barra_);
    auto* h = new QHBoxLayout(picVentanaGarantias_);
    h->setContentsMargins(12, 6, 8, 6);
    h->addLayout(texto, 1);
    h->addWidget(cmdStop_);
    QSizePolicy politica = picVentanaGarantias_->sizePolicy();
    politica.setRetainSizeWhenHidden(true); // the window keeps its size while it comes and goes
    picVentanaGarantias_->setSizePolicy(politica);
    picVentanaGarantias_->hide();
    return picVentanaGarantias_;
}

void frmGarantiasTOTAL::Conectar() {
    for (int i = 0; i < 3; ++i)
        connect(optTipoGarantias_[i], &QRadioButton::clicked, this, [this, i] {
            ElegirSistema(i);
            Calcular();
        });
    connect(cboTipoGarantias_, &QComboBox::currentIndexChanged, this, &frmGarantiasTOTAL::TipoCambiado);
    connect(cmdCalcularGarantias_, &QPushButton::clicked, this, &frmGarantiasTOTAL::Calcular);
    connect(cmdStop_, &QToolButton::clicked, this, &frmGarantiasTOTAL::Detener);
    connect(cmdGuardar_, &QToolButton::clicked, this, &frmGarantiasTOTAL::Guardar);
    connect(cmdVerInformeTabulado_, &QToolButton::clicked, this, &frmGarantiasTOTAL::VerInforme);
    connect(cmdVolver_, &QPushButton::clicked, this, &frmGarantiasTOTAL::Volver);
    connect(trabajo_, &TrabajoSegundoPlano::Progreso, barra_, [this](int valor) { barra_->PonerProgreso(valor); });
}

void frmGarantiasTOTAL::Cargar(int64_t condicionadas) {
    cargando_ = true;
    cboTipoGarantias_->setVisible(true);
    for (int tipo = kTipoTodas; tipo <= kTipoSeis; ++tipo)
        cboTipoGarantias_->addItem(ficheros::NombreTipo(tipo));
    cboTipoGarantias_->setCurrentIndex(kTipoSeis);
    cargando_ = false;

    apuestasSistemaTotal_ = static_cast<int64_t>(NumeroCombinaciones(datos_->jugados.n, kNumerosPorApuesta));
    auto conCuenta = [](SistemaGarantias s, int64_t n) {
        return ficheros::TituloSistema(s) + QStringLiteral(" (") + ficheros::FormatoMiles(n) +
               QStringLiteral(" Apuestas)");
    };
    lbltitulo_[0]->setText(conCuenta(SistemaGarantias::Total, apuestasSistemaTotal_));
    lbltitulo_[2]->setText(conCuenta(SistemaGarantias::Condicionado, condicionadas));
    importadoDisponible_ = estado_.cfg.desdeFichero;
    if (importadoDisponible_)
        lbltitulo_[1]->setText(conCuenta(SistemaGarantias::Importado, static_cast<int64_t>(datos_->importadas.size())));
    optTipoGarantias_[1]->setEnabled(importadoDisponible_);
    for (int i = 0; i < 3; ++i)
        optTipoGarantias_[i]->setAccessibleName(lbltitulo_[i]->text());
    lblTituloApuestas_->setText(QStringLiteral("Apuestas actuales : ") +
                                ficheros::FormatoMiles(static_cast<int64_t>(datos_->apuestas.size())));
    optTipoGarantias_[0]->setChecked(true);
    ElegirSistema(0);
    QuitarCerrar(this);
}

void frmGarantiasTOTAL::showEvent(QShowEvent* evento) {
    DialogoSoloVolver::showEvent(evento);
    if (mostrada_)
        return;
    mostrada_ = true;
    // Once the window has painted itself.
    QTimer::singleShot(0, this, &frmGarantiasTOTAL::Calcular);
}

bool frmGarantiasTOTAL::eventFilter(QObject* objeto, QEvent* evento) {
    // A click on a system's title chooses it, as a click on its option does.
    for (int i = 0; i < 3; ++i)
        if (objeto == lbltitulo_[i] && evento->type() == QEvent::MouseButtonRelease &&
            optTipoGarantias_[i]->isEnabled()) {
            optTipoGarantias_[i]->click();
            return true;
        }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace praxi::ui
