#include "ui/herramientas/frmGeneradorApuestas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "core/combinatoria.h"
#include "core/generador_apuestas.h"
#include "files/formato.h"
#include "files/informes_herramientas.h"
#include "ui/frmOpcionesGuardar.h"
#include "ui/herramientas/comun.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/teclado.h"
#include "ui/servicios/trabajo.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/barra_progreso.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

using namespace herramientas;

namespace {

const QString kPreguntaCargar = QStringLiteral("¿ DESEA CARGAR LAS APUESTAS GENERADAS EN LA VENTANA PRINCIPAL ?");
const QString kErrorGuardar = QStringLiteral("ERROR AL GUARDAR EL FICHERO");

QLabel* Contador(const QString& nombre, const QString& accesible) {
    auto* l = Nombrar(new QLabel(QStringLiteral("0")), nombre, accesible);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(80);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

frmGeneradorApuestas::frmGeneradorApuestas(ficheros::OpcionesASCII& opciones, CargarEnPrincipal cargar, QWidget* padre)
    : DialogoSoloVolver(padre), opciones_(opciones), cargar_(std::move(cargar)) {
    setObjectName(QStringLiteral("frmGeneradorApuestas"));
    setWindowTitle(QStringLiteral("GENERAR APUESTAS ALEATORIAS"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QuitarCerrar(this);

    auto* paneles = new QHBoxLayout;
    paneles->addWidget(CrearPanelNumeros());
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(CrearPanelCaballos());
    derecha->addWidget(CrearPanelGenerar());
    derecha->addStretch();
    paneles->addLayout(derecha);
    cmdVolver_ = Nombrar(new QPushButton(QStringLiteral("&Volver")), QStringLiteral("cmdVolver"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdVolver_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(paneles);
    raiz->addLayout(botones);

    trabajo_ = new TrabajoSegundoPlano(this);
    FiltroTeclas::Instalar(txtApuestas_, 1);
    SinBotonPorDefecto(this);
    Conectar();
    ActualizarContadores();
}

frmGeneradorApuestas::~frmGeneradorApuestas() = default;

QWidget* frmGeneradorApuestas::CrearPanelNumeros() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("NUMEROS")), QStringLiteral("picNumeros"));
    auto* v = new QVBoxLayout(caja);
    rejillaNumeros_ = new RejillaNumeros(RejillaNumeros::Disposicion::Numeros31, QStringLiteral("lblNumero"));
    v->addWidget(rejillaNumeros_, 0, Qt::AlignHCenter);

    imgININumeros_ = BotonIcono(QStringLiteral("imgININumeros"), QStringLiteral("desmarcar_todos"),
                                QStringLiteral("Inicializa todos los números"));
    imgALLNumeros_ = BotonIcono(QStringLiteral("imgALLNumeros"), QStringLiteral("marcar_todos"),
                                QStringLiteral("Selecciona todos los números"));
    auto* imagenes = new QHBoxLayout;
    imagenes->addStretch();
    imagenes->addWidget(imgININumeros_);
    imagenes->addWidget(imgALLNumeros_);
    v->addLayout(imagenes);

    lblTipoCombinacion_ = Contador(QStringLiteral("lblTipoCombinacion"), QStringLiteral("Números elegidos"));
    lblApuestasIniciales_ = Contador(QStringLiteral("lblApuestasIniciales"), QStringLiteral("Apuestas posibles"));
    auto* contadores = new QGridLayout;
    contadores->addWidget(lblTipoCombinacion_, 0, 0);
    contadores->addWidget(new QLabel(QStringLiteral("Números")), 0, 1);
    contadores->addWidget(lblApuestasIniciales_, 1, 0);
    contadores->addWidget(new QLabel(QStringLiteral("Apuestas")), 1, 1);
    contadores->setColumnStretch(1, 1);
    v->addLayout(contadores);

    const FilaAzar azar = CrearFilaAzar();
    cboNumeros_ = azar.cboNumeros;
    cmdAlazar_ = azar.cmdAlazar;
    v->addWidget(azar.fila);
    return caja;
}

QWidget* frmGeneradorApuestas::CrearPanelCaballos() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("CABALLOS")), QStringLiteral("picCaballos"));
    auto* v = new QVBoxLayout(caja);
    rejillaCaballos_ = new RejillaNumeros(RejillaNumeros::Disposicion::Caballos12, QStringLiteral("lblNumeroCaballo"));
    v->addWidget(rejillaCaballos_, 0, Qt::AlignHCenter);
    return caja;
}

QWidget* frmGeneradorApuestas::CrearPanelGenerar() {
    auto* caja = Nombrar(new QGroupBox(QStringLiteral("Generar")), QStringLiteral("picGenerar"));
    auto* v = new QVBoxLayout(caja);
    txtApuestas_ = Nombrar(new QLineEdit(QStringLiteral("1")), QStringLiteral("txtApuestas"),
                           QStringLiteral("Número de apuestas a generar"));
    txtApuestas_->setMaxLength(8);
    txtApuestas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* etiqueta = new QLabel(QStringLiteral("Nº Apuestas a Generar :"));
    etiqueta->setBuddy(txtApuestas_);
    auto* fila = new QHBoxLayout;
    fila->addWidget(etiqueta);
    fila->addWidget(txtApuestas_, 1);
    v->addLayout(fila);
    cmdGenerar_ = Nombrar(new QPushButton(QStringLiteral("&Generar")), QStringLiteral("cmdGenerar"),
                          QStringLiteral("Generar las apuestas"));
    cmdGenerar_->setIcon(IconoPraxi(QStringLiteral("calcular")));
    v->addWidget(cmdGenerar_);
    picFondoProgressBar_ = new BarraProgreso;
    picFondoProgressBar_->setAccessibleName(QStringLiteral("Progreso de la generación"));
    v->addWidget(picFondoProgressBar_);
    return caja;
}

void frmGeneradorApuestas::Conectar() {
    connect(rejillaNumeros_, &RejillaNumeros::Conmutado, this, &frmGeneradorApuestas::ActualizarContadores);
    connect(imgININumeros_, &QToolButton::clicked, this, [this] {
        rejillaNumeros_->DesmarcarTodos();
        ActualizarContadores();
    });
    connect(imgALLNumeros_, &QToolButton::clicked, this, [this] {
        rejillaNumeros_->MarcarTodos();
        ActualizarContadores();
    });
    connect(cmdAlazar_, &QPushButton::clicked, this, &frmGeneradorApuestas::Azar);
    connect(cmdGenerar_, &QPushButton::clicked, this, &frmGeneradorApuestas::Generar);
    connect(trabajo_, &TrabajoSegundoPlano::Progreso, picFondoProgressBar_, &BarraProgreso::PonerProgreso);
    connect(cmdVolver_, &QPushButton::clicked, this, &DialogoSoloVolver::Volver);
}

void frmGeneradorApuestas::ActualizarContadores() {
    const int pool = rejillaNumeros_->ContarMarcados();
    lblTipoCombinacion_->setText(QString::number(pool));
    lblApuestasIniciales_->setText(ficheros::FormatoMiles(praxi::Binomial(pool, kNumerosPorApuesta)));
}

void frmGeneradorApuestas::Sembrar() {
    if (semilla_)
        generador_.Sembrar(*semilla_);
    else
        generador_.SembrarReloj();
}

void frmGeneradorApuestas::Azar() {
    rejillaNumeros_->DesmarcarTodos();
    Sembrar();
    for (int v : NumerosAlAzar(generador_, cboNumeros_->currentText().toInt()))
        rejillaNumeros_->Marcar(v, true);
    ActualizarContadores();
}

bool frmGeneradorApuestas::Ocupado() const {
    return trabajo_->EnCurso();
}

void frmGeneradorApuestas::Generar() {
    if (Ocupado())
        return;
    std::vector<uint8_t> pool = rejillaNumeros_->ValoresMarcados();
    const std::string rechazo = ComprobarGeneracion(static_cast<int>(pool.size()), txtApuestas_->text().toStdString(),
                                                    rejillaCaballos_->ContarMarcados());
    if (!rechazo.empty()) {
        Mensajes::Mostrar(this, QString::fromStdString(rechazo));
        return;
    }
    const int64_t cantidad = LeerApuestasAGenerar(txtApuestas_->text().toStdString());
    const int64_t maximo = praxi::Binomial(static_cast<int>(pool.size()), kNumerosPorApuesta);
    if (cantidad > maximo) {
        Mensajes::Mostrar(this, ficheros::AvisoMaximoApuestas(maximo), Mensajes::Icono::Aviso);
        return;
    }
    const int caballo = rejillaCaballos_->ValoresMarcados().front(); // exactly one, checked above

    frmOpcionesGuardar dialogoOpciones(opciones_, this);
    if (dialogoOpciones.exec() != QDialog::Accepted)
        return;
    const PeticionDialogo p = Dialogos::GuardarApuestas(
        this, QStringLiteral("Guardar las apuestas generadas en Modo ASCII"), QStringLiteral("ApuestasGeneradas.txt"));
    const QString ruta = Dialogos::GuardarFichero(p);
    if (ruta.isEmpty())
        return;

    Sembrar();
    Ocupar(true);
    trabajo_->Lanzar(
        [gen = generador_, pool = std::move(pool), caballo, cantidad, ruta,
         o = opciones_](ControlTrabajo& control) mutable {
            int ultimo = -1;
            const ApuestasGeneradas r = GenerarApuestas(
                pool, caballo, cantidad, gen,
                [&control, &ultimo](int64_t hechas, int64_t total) {
                    const int porcentaje = total > 0 ? static_cast<int>(hechas * 100 / total) : 100;
                    if (porcentaje != ultimo)
                        control.Informar(ultimo = porcentaje);
                },
                &control.Parada());
            if (r.detenido)
                return QStringLiteral("ERROR: generación detenida");
            if (r.excedido)
                return ficheros::AvisoMaximoApuestas(r.maximo);
            return ficheros::ExportarApuestas(ruta, r.apuestas, r.caballo, o.FormatoNumeroASCII,
                                              o.SeparadorCaballoASCII)
                .error;
        },
        [this, ruta](const QString& error) { Terminar(ruta, error); },
        [this](const QString& error) {
            Terminar(QString(), kErrorGuardar + QStringLiteral(" (") + error + QLatin1Char(')'));
        });
}

void frmGeneradorApuestas::Terminar(const QString& ruta, const QString& error) {
    Ocupar(false);
    if (!error.isEmpty()) {
        Mensajes::Mostrar(this, error, Mensajes::Icono::Error);
        return;
    }
    picFondoProgressBar_->PonerProgreso(100);
    if (Mensajes::Preguntar(this, kPreguntaCargar) && cargar_)
        cargar_(ruta);
}

// Busy: the pool, the count, "&Generar", "&Volver" and the "Azar" group wait for the job.
void frmGeneradorApuestas::Ocupar(bool ocupado) {
    for (QWidget* w : std::initializer_list<QWidget*>{rejillaNumeros_, imgININumeros_, imgALLNumeros_, cboNumeros_,
                                                      cmdAlazar_, txtApuestas_, cmdGenerar_, cmdVolver_})
        w->setEnabled(!ocupado);
    if (ocupado)
        picFondoProgressBar_->PonerProgreso(0);
}

} // namespace praxi::ui
