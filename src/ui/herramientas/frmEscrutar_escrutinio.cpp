// The work of the scrutiny window: the source of the bets, the winning grid and the scrutiny
// on the background helper.

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <exception>

#include "core/generador_apuestas.h"
#include "files/formato.h"
#include "files/informes_herramientas.h"
#include "ui/herramientas/comun.h"
#include "ui/herramientas/frmEscrutar.h"
#include "ui/impresion/frmImprimir.h"
#include "ui/impresion/frmImprimirInforme.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"
#include "ui/servicios/trabajo.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

using namespace herramientas;

namespace {

const QString kErrorImportar = QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");

// The caption that names the mode not chosen is dimmed.
void Atenuar(QWidget* w, bool atenuado) {
    QPalette p = w->palette();
    const QColor color = atenuado ? QColor(128, 128, 128) : QColor(Qt::black);
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    p.setColor(QPalette::Active, QPalette::ButtonText, color);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    w->setPalette(p);
}

} // namespace

bool frmEscrutar::Ocupado() const {
    return trabajo_->EnCurso();
}

// Light green for a winning value among the marks of the current combination, light red
// otherwise (always in the file mode).
QColor frmEscrutar::ColorGanador(bool marcadoEnCombinacion) const {
    return ModoActual() && apuestasATRATAR_ > 0 && marcadoEnCombinacion ? kVerdeClaro : kRojoClaro;
}

void frmEscrutar::ColorearGanadora() {
    const auto& s = estado_.cfg.seleccion;
    for (int v = 1; v <= kMaxNumero; ++v)
        rejillaNumeros_->Celda(v)->PonerColorMarcado(ColorGanador(s.NumeroMarcado[static_cast<size_t>(v)]));
    for (int v = 1; v <= kMaxCaballo; ++v)
        rejillaCaballos_->Celda(v)->PonerColorMarcado(ColorGanador(s.CaballoMarcado[static_cast<size_t>(v)]));
}

void frmEscrutar::Activar() {
    const Seleccion marcas = MarcasDeGanadora(estado_.cfg.ganadora);
    for (int v = 1; v <= kMaxNumero; ++v)
        rejillaNumeros_->Marcar(v, marcas.NumeroMarcado[static_cast<size_t>(v)]);
    for (int v = 1; v <= kMaxCaballo; ++v)
        rejillaCaballos_->Marcar(v, marcas.CaballoMarcado[static_cast<size_t>(v)]);
    ColorearGanadora();
    AplicarModo();
    if (apuestasATRATAR_ > 0 && ModoActual()) {
        actuales_ = apuestasATRATAR_;
        lblApuCombinacionActual_->setText(ficheros::FormatoMiles(actuales_));
        if (LlenarDesdeReducidas()) {
            Escrutar();
        } else {
            for (QWidget* w : findChildren<QWidget*>())
                if (w != cmdVolver_ && !w->isWindow() &&
                    (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                     qobject_cast<QPlainTextEdit*>(w)))
                    w->setEnabled(false);
        }
    } else if (ModoActual()) {
        optModo_[1]->setChecked(true);
        CambiarModo(1);
        optModo_[0]->setEnabled(false);
    }
}

// TablaEscrutinio of the current combination: its first N reduced bets with its horse.
bool frmEscrutar::LlenarDesdeReducidas() {
    try {
        const auto& reducidas = estado_.calculo->TablaReducidas;
        const size_t n = std::min(reducidas.size(), static_cast<size_t>(apuestasATRATAR_));
        tabla_ = std::make_shared<const std::vector<ApuestaConCaballo>>(TablaEscrutinioDe(
            std::span<const Combinacion>(reducidas.data(), n), estado_.cfg.seleccion.CaballoJugado()));
        apuestasATRATAR_ = static_cast<int32_t>(n);
        return true;
    } catch (...) {
        Mensajes::Mostrar(this, QStringLiteral("ERROR: ") + TrabajoSegundoPlano::Descripcion(std::current_exception()),
                          Mensajes::Icono::Error);
        return false;
    }
}

void frmEscrutar::CambiarModo(int modo) {
    if (modo == modo_ || Ocupado())
        return;
    modo_ = modo;
    txtApuCombinacionNueva_->setText(QStringLiteral("0"));
    if (modo == 0) {
        txtFicheroASCII_->clear();
        txtFicheroASCII_->setToolTip(QString());
        apuestasATRATAR_ = actuales_;
        if (!LlenarDesdeReducidas())
            return;
    } else {
        apuestasATRATAR_ = 0;
        tabla_ = std::make_shared<const std::vector<ApuestaConCaballo>>();
    }
    AplicarModo();
    ColorearGanadora();
    Escrutar();
}

void frmEscrutar::AplicarModo() {
    const bool fichero = !ModoActual();
    optModo_[modo_]->setChecked(true);
    Atenuar(optModo_[0], fichero);
    Atenuar(optModo_[1], !fichero);
    txtFicheroASCII_->setEnabled(fichero);
    cmdDesdeFichero_->setEnabled(fichero);
}

void frmEscrutar::CargarFichero() {
    if (Ocupado() || ModoActual())
        return;
    const PeticionDialogo p = Dialogos::AbrirApuestas(this);
    const QString ruta = Dialogos::AbrirFichero(p);
    if (ruta.isEmpty())
        return;
    BloquearControles(true);
    txtApuCombinacionNueva_->setText(QStringLiteral("0"));
    txtFicheroASCII_->setText(QFileInfo(ruta).fileName());
    txtFicheroASCII_->setToolTip(QDir::toNativeSeparators(ruta));
    trabajo_->Lanzar(
        // The box is only touched on the window's thread, while the helper (its sibling) lives.
        [caja = txtApuCombinacionNueva_, ruta](ControlTrabajo& control) {
            return std::make_shared<ficheros::ResultadoImportacion>(ficheros::ImportarFicheroASCII(
                ruta,
                [caja, &control](int32_t leidas) {
                    control.EnVentana([caja, leidas] { caja->setText(ficheros::FormatoMiles(leidas)); });
                },
                &control.Parada()));
        },
        [this](const std::shared_ptr<ficheros::ResultadoImportacion>& r) { ImportacionLeida(r); },
        [this](const QString& error) { FalloImportacion(error); });
}

void frmEscrutar::ImportacionLeida(const std::shared_ptr<ficheros::ResultadoImportacion>& r) {
    for (const auto& m : r->mensajes)
        Mensajes::Mostrar(this, m.texto,
                          m.icono == ficheros::MensajeImportacion::Icono::Critico ? Mensajes::Icono::Error
                                                                                  : Mensajes::Icono::Aviso);
    apuestasATRATAR_ = r->detenido ? 0 : r->n;
    txtApuCombinacionNueva_->setText(ficheros::FormatoMiles(apuestasATRATAR_));
    tabla_ = std::make_shared<const std::vector<ApuestaConCaballo>>(
        apuestasATRATAR_ > 0 ? std::move(r->apuestas) : std::vector<ApuestaConCaballo>());
    BloquearControles(false);
    Escrutar();
}

void frmEscrutar::FalloImportacion(const QString& descripcion) {
    Mensajes::Mostrar(this, kErrorImportar + QStringLiteral(" (") + descripcion + QLatin1Char(')'),
                      Mensajes::Icono::Error);
    txtApuCombinacionNueva_->setText(QStringLiteral("0"));
    apuestasATRATAR_ = 0;
    tabla_ = std::make_shared<const std::vector<ApuestaConCaballo>>();
    BloquearControles(false);
    Escrutar();
}

// A click has already toggled the cell: a seventh number or a second horse is undone.
void frmEscrutar::ConmutarNumero(int numero) {
    if (rejillaNumeros_->Marcado(numero) && rejillaNumeros_->ContarMarcados() > kNumerosPorApuesta)
        rejillaNumeros_->Marcar(numero, false);
    Recoger();
}

void frmEscrutar::ConmutarCaballo(int caballo) {
    if (rejillaCaballos_->Marcado(caballo) && rejillaCaballos_->ContarMarcados() > 1)
        rejillaCaballos_->Marcar(caballo, false);
    Recoger();
}

// The grid into CombinacionGanadora; a partial selection is stored too.
GanadoraRecogida frmEscrutar::Recoger() {
    Seleccion s;
    for (int v = 1; v <= kMaxNumero; ++v)
        s.NumeroMarcado[static_cast<size_t>(v)] = rejillaNumeros_->Marcado(v);
    for (int v = 1; v <= kMaxCaballo; ++v)
        s.CaballoMarcado[static_cast<size_t>(v)] = rejillaCaballos_->Marcado(v);
    const GanadoraRecogida r = RecogerGanadora(s);
    cambiarGanadora_(r.ganadora);
    return r;
}

void frmEscrutar::Limpiar() {
    rejillaNumeros_->DesmarcarTodos();
    rejillaCaballos_->DesmarcarTodos();
    cambiarGanadora_(praxi::CombinacionGanadora{});
    Escrutar();
}

void frmEscrutar::Sembrar(uint64_t desplazamiento) {
    if (semilla_)
        generador_.Sembrar(*semilla_ + desplazamiento);
    else
        generador_.SembrarReloj();
}

void frmEscrutar::Azar() {
    if (chkNumeros_->isChecked()) {
        rejillaNumeros_->DesmarcarTodos();
        Sembrar(0);
        for (int v : NumerosAlAzar(generador_, kNumerosPorApuesta))
            rejillaNumeros_->Marcar(v, true);
    }
    if (chkCaballo_->isChecked()) {
        rejillaCaballos_->DesmarcarTodos();
        Sembrar(1);
        rejillaCaballos_->Marcar(CaballoAlAzar(generador_), true);
    }
    Escrutar();
}

void frmEscrutar::Escrutar() {
    if (Ocupado())
        return;
    const GanadoraRecogida g = Recoger();
    if (!g.valida) {
        Mensajes::Mostrar(this, QString::fromUtf8(kAvisoEscrutar), Mensajes::Icono::Aviso);
        return;
    }
    BloquearControles(true);
    VaciarBoleto();
    lblEscrutando_->setText(QStringLiteral("Escrutando ..."));
    lblEscrutando_->show();
    timer1_->start();
    trabajo_->Lanzar(
        [tabla = tabla_, ganadora = g.ganadora](ControlTrabajo& control) {
            return praxi::Escrutar(*tabla, ganadora, {}, &control.Parada());
        },
        [this, tabla = tabla_, ganadora = g.ganadora](Escrutinio e) { Adoptar(std::move(e), tabla, ganadora); },
        [this](const QString& error) {
            Adoptar(Escrutinio{}, std::make_shared<const std::vector<ApuestaConCaballo>>(), {});
            Mensajes::Mostrar(this, QStringLiteral("ERROR: ") + error, Mensajes::Icono::Error);
        });
}

void frmEscrutar::Adoptar(Escrutinio e, Tabla tabla, const CombinacionGanadora& g) {
    escrutinio_ = std::move(e);
    escrutada_ = std::move(tabla);
    ganadoraEscrutada_ = g;
    txtPremios_->setPlainText(
        ficheros::ResumenPremios(escrutinio_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    timer1_->stop();
    lblEscrutando_->hide();
    QPalette p = lblEscrutando_->palette();
    p.setColor(QPalette::WindowText, kAzulOscuro);
    lblEscrutando_->setPalette(p);
    BloquearControles(false);
    boletoActual_ = 1;
    MostrarBoleto(1);
}

// What a scrutiny or an import must not see change.
void frmEscrutar::BloquearControles(bool bloquear) {
    const bool activo = !bloquear;
    for (QWidget* w : std::initializer_list<QWidget*>{
             chkNumeros_, chkCaballo_, optModo_[1], cmdAlazar_, cmdVolver_, cmdEscrutar_, imgININumeros_, txtIrBoleto_,
             txtPremios_, cmdVerBoletosPremiados_, cmdPrimero_, cmdRetroceder_, cmdAvanzar_, cmdUltimo_})
        w->setEnabled(activo);
    // Without current bets the first mode stays off; printing needs scrutinised bets.
    optModo_[0]->setEnabled(activo && actuales_ > 0);
    cmdImprimir_->setEnabled(activo && !tabla_->empty());
    cmdImprimirPDF_->setEnabled(activo && !tabla_->empty());
    cmdDesdeFichero_->setEnabled(activo && !ModoActual());
    txtFicheroASCII_->setEnabled(activo && !ModoActual());
    for (int v = 1; v <= kMaxNumero; ++v)
        rejillaNumeros_->HabilitarValor(v, activo);
    for (int v = 1; v <= kMaxCaballo; ++v)
        rejillaCaballos_->HabilitarValor(v, activo);
}

// "&Imprimir" (slips) and "&PDF" (the paged report) of TablaEscrutinio: slots 1..6 numbers, slot 7 horse.
void frmEscrutar::Imprimir(bool informe) {
    if (tabla_->empty())
        return;
    std::vector<impresion::ApuestaImpresa> apuestas = impresion::ApuestasImpresas(*tabla_);
    if (informe) {
        frmImprimirInforme ventana(std::move(apuestas), this);
        ventana.exec();
        return;
    }
    ficheros::ConfigImpresion propia = ficheros::LeerConfigImpresion(Shell::CarpetaPrograma());
    frmImprimir ventana(OrigenImpresion::Escrutinio, std::move(apuestas), {}, {},
                        configImpresion_ != nullptr ? *configImpresion_ : propia, this);
    ventana.exec();
}

void frmEscrutar::CambiarColorEscrutando() {
    QPalette p = lblEscrutando_->palette();
    p.setColor(QPalette::WindowText,
               QColor(generador_.Indice1(256) - 1, generador_.Indice1(256) - 1, generador_.Indice1(256) - 1));
    lblEscrutando_->setPalette(p);
}

} // namespace praxi::ui
