// The destination of the own-systems window (numbers by click, "Azar" or from a BASE file, the
// order boxes) and the final bets: their checks and assignment, and print, save and view.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/generador_apuestas.h"
#include "files/sistema_propio.h"
#include "ui/frmOpcionesGuardar.h"
#include "ui/herramientas/frmSistemasPropios.h"
#include "ui/impresion/frmImprimir.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/informe.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/trabajo.h"
#include "ui/widgets/caja_fichero.h"
#include "ui/widgets/panel_espera.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

namespace {

const QString kPlaceholderOrden = QStringLiteral("---");
const QString kDuplicado = QStringLiteral("ERROR: Ese número del sistema ORIGEN ya esta seleccionado");
const QString kErrorGuardar = QStringLiteral("ERROR AL GUARDAR EL FICHERO");
// Saves this long show the waiting panel.
constexpr size_t kGuardadoLargo = 50000;

} // namespace

void frmSistemasPropios::ActualizarDestino() {
    lblTitNumerosDESTINO_->setText(QString::number(rejillaDestino_->ContarMarcados()) + QStringLiteral(" Números"));
}

// X distinct numbers, each draw uniform over 1..31; the horses are left as they are.
void frmSistemasPropios::Azar() {
    rejillaDestino_->DesmarcarTodos();
    if (semilla_)
        generador_.Sembrar(*semilla_);
    else
        generador_.SembrarReloj();
    for (int v : NumerosAlAzar(generador_, cboNumeros_->currentText().toInt()))
        rejillaDestino_->Marcar(v, true);
    ActualizarDestino();
}

void frmSistemasPropios::CargarNumerosXML() {
    PeticionDialogo p;
    p.propietario = this;
    p.titulo = QStringLiteral("Abrir una BASE de PRAXILANDOR en XML");
    p.filtro = QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");
    const QString ruta = Dialogos::AbrirFichero(p);
    if (ruta.isEmpty())
        return;
    const ficheros::DestinoBase d = ficheros::LeerDestinoBase(ruta);
    if (!d.error.isEmpty()) {
        Mensajes::Mostrar(this, d.error, Mensajes::Icono::Error);
        return;
    }
    if (!d.leida)
        return;
    for (int x = 1; x <= kMaxNumero; ++x)
        rejillaDestino_->Marcar(x, d.numeros[static_cast<size_t>(x)]);
    for (int h = 1; h <= kMaxCaballo; ++h)
        rejillaCaballosDestino_->Marcar(h, d.caballos[static_cast<size_t>(h)]);
    ActualizarDestino();
}

// Every order box back to one entry, `marcador`. The duplicate check follows `activated`, which
// only the player's choices emit, so the program's own filling never triggers it.
void frmSistemasPropios::ReiniciarOrden(const QString& marcador) {
    for (QComboBox* c : cboOrden_) {
        c->clear();
        c->addItem(marcador);
        c->setCurrentIndex(0);
    }
}

// "Elegir orden :": the boxes follow the tick; switched on with an origin system, each offers
// "---" and the origin numbers.
void frmSistemasPropios::ElegirOrden() {
    const bool activas = chkElegirOrden_->isChecked();
    for (QComboBox* c : cboOrden_)
        c->setEnabled(activas);
    const std::vector<uint8_t> origen = NumerosOrigen();
    if (activas && !origen.empty()) {
        QStringList entradas{kPlaceholderOrden};
        for (uint8_t x : origen)
            entradas << QString::number(x);
        for (QComboBox* c : cboOrden_) {
            c->clear();
            c->addItems(entradas);
            c->setCurrentIndex(0);
        }
        cboOrden_[0]->setFocus(Qt::OtherFocusReason);
    } else if (!activas) {
        for (QComboBox* c : cboOrden_)
            c->setCurrentIndex(0);
    }
}

void frmSistemasPropios::ComprobarDuplicado(int i) {
    QComboBox* elegido = cboOrden_[static_cast<size_t>(i)];
    const int posicion = elegido->currentIndex();
    if (posicion <= 0)
        return;
    for (int j = 0; j < kMaxNumero; ++j) {
        if (j != i && cboOrden_[static_cast<size_t>(j)]->currentIndex() == posicion) {
            Mensajes::Mostrar(this, kDuplicado, Mensajes::Icono::Error);
            elegido->setCurrentIndex(0);
            return;
        }
    }
}

bool frmSistemasPropios::chequearCOMBOS() const {
    for (int d = 1; d <= kMaxNumero; ++d)
        if (rejillaDestino_->Marcado(d) && cboOrden_[static_cast<size_t>(d - 1)]->currentIndex() <= 0)
            return false;
    return true;
}

bool frmSistemasPropios::ConstruirFinales() {
    const std::vector<uint8_t> origen = NumerosOrigen();
    const std::vector<uint8_t> destino = rejillaDestino_->ValoresMarcados();
    const std::string rechazo =
        ComprobarTransferencia(ApuestasCargadas(), static_cast<int>(origen.size()), static_cast<int>(destino.size()),
                               rejillaCaballosDestino_->ContarMarcados());
    if (!rechazo.empty()) {
        Mensajes::Mostrar(this, QString::fromStdString(rechazo));
        return false;
    }
    if (!chkElegirOrden_->isChecked()) {
        MapaNumeros_ = MapaAscendente(origen, destino);
    } else {
        if (!chequearCOMBOS()) {
            Mensajes::Mostrar(this, QString::fromUtf8(kFaltaOrden), Mensajes::Icono::Error);
            return false;
        }
        std::vector<ParOrden> pares;
        pares.reserve(destino.size());
        for (uint8_t d : destino)
            pares.push_back({static_cast<uint8_t>(cboOrden_[d - 1u]->currentText().toInt()), d});
        MapaNumeros_ = MapaElegido(pares);
    }
    // The boxes and the counts make the map whole; checked again so no bet can lose a number.
    const std::string fallo = ComprobarMapa(MapaNumeros_, aparicionesNumero_);
    if (!fallo.empty()) {
        Mensajes::Mostrar(this, QString::fromStdString(fallo), Mensajes::Icono::Error);
        return false;
    }
    const uint8_t caballo = rejillaCaballosDestino_->ValoresMarcados().front(); // exactly one, checked above
    TablaSistemaPropio_ = TransferirSistema(ApuestasOrigen_, MapaNumeros_, caballo);
    return true;
}

void frmSistemasPropios::Imprimir() {
    if (Ocupado() || !ConstruirFinales())
        return;
    frmImprimir ventana(OrigenImpresion::SistemasPropios, impresion::ApuestasImpresas(TablaSistemaPropio_), {}, {},
                        cfgImpresion_, this);
    ventana.exec();
}

void frmSistemasPropios::Guardar() {
    if (Ocupado() || !ConstruirFinales())
        return;
    frmOpcionesGuardar dialogoOpciones(opciones_, this);
    if (dialogoOpciones.exec() != QDialog::Accepted)
        return;
    const PeticionDialogo p = Dialogos::GuardarApuestas(
        this, QStringLiteral("Guardar las apuestas finales en Modo ASCII"), QStringLiteral("SistemaPropio.txt"));
    const QString ruta = Dialogos::GuardarFichero(p);
    if (ruta.isEmpty())
        return;
    Ocupar(true);
    if (TablaSistemaPropio_.size() >= kGuardadoLargo)
        picVentanaEspera_->Mostrar(QStringLiteral("Guardando por favor espere ..."), false);
    const int caballo = TablaSistemaPropio_.front()[kNumerosPorApuesta];
    trabajo_->Lanzar(
        [ruta, caballo, o = opciones_, apuestas = ficheros::NumerosDe(TablaSistemaPropio_)](ControlTrabajo&) {
            return ficheros::ExportarApuestas(ruta, apuestas, caballo, o.FormatoNumeroASCII, o.SeparadorCaballoASCII)
                .error;
        },
        [this](const QString& error) { GuardadoTerminado(error); },
        [this](const QString& fallo) {
            GuardadoTerminado(kErrorGuardar + QStringLiteral(" (") + fallo + QLatin1Char(')'));
        });
}

void frmSistemasPropios::GuardadoTerminado(const QString& error) {
    picVentanaEspera_->Ocultar();
    Ocupar(false);
    if (!error.isEmpty())
        Mensajes::Mostrar(this, error, Mensajes::Icono::Error);
}

void frmSistemasPropios::Ver() {
    if (Ocupado() || !ConstruirFinales())
        return;
    AbrirInforme(this, QString::fromUtf8(ficheros::kFicheroSistemaPropio),
                 ficheros::InformeSistemaPropio(txtFicheroASCII_->toolTip(), NumerosOrigen(), MapaNumeros_,
                                                TablaSistemaPropio_));
}

} // namespace praxi::ui
