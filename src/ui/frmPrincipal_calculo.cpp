// "Calcular": the checks and the locking of the window, then the calculation job: generation and
// filters on this window's helper, and either the copied result or the reduction and optimizer
// in the process window.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <exception>
#include <vector>

#include "core/filtros.h"
#include "files/formato.h"
#include "ui/frmPrincipal.h"
#include "ui/frmVentanaProceso.h"
#include "ui/servicios/ajustes.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/trabajo.h"
#include "ui/widgets/panel_espera.h"
#include "ui/widgets/rejilla_numeros.h"

namespace praxi::ui {

namespace {

QString Texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The job's filter announcements, shown on the waiting panel. The panel is only touched on the
// window's thread, and only while the helper (a child of the same window) is alive.
class PuenteGeneracion : public praxi::ObservadorCalculo {
public:
    PuenteGeneracion(ControlTrabajo& control, PanelEspera* panel) : control_(control), panel_(panel) {}
    void Filtrando(int filtro) override {
        const QString texto = Texto(praxi::kNombresFiltros[filtro].progreso);
        control_.EnVentana([panel = panel_, texto] { panel->PonerTexto(texto); });
    }

private:
    ControlTrabajo& control_;
    PanelEspera* panel_;
};

} // namespace

void frmPrincipal::Habilitar(QObject* control, bool habilitado) {
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        // The entries too, or their shortcuts would still reach them.
        menu->menuAction()->setEnabled(habilitado);
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                Habilitar(a, habilitado);
    } else if (auto* accion = qobject_cast<QAction*>(control)) {
        accion->setEnabled(habilitado);
    } else if (auto* w = qobject_cast<QWidget*>(control)) {
        w->setEnabled(habilitado);
    }
}

// What "Calcular" switches off while it generates and filters (the grids and the filter
// switches are handled apart).
std::vector<QObject*> frmPrincipal::ControlesDelCalculo() const {
    std::vector<QObject*> c{menuArchivo_,
                            menuDesarrollos_,
                            menuUtilidades_,
                            menuBar()->findChild<QMenu*>(QStringLiteral("menuFiltros")),
                            menuAyuda_,
                            imgINICombinacion_,
                            imgININumeros_,
                            imgALLNumeros_,
                            cmdGeneradorApuestas_,
                            cmdVerInformeEliminadas_,
                            cmdVerResumenFiltros_,
                            imgDesactivarFiltros_,
                            picOpcionesReduccion_,
                            picApuestas_,
                            picOptionButton_,
                            cmdAbrirBASE_,
                            cmdGuardarBASE_,
                            txtFicheroBASE_,
                            cmdDesdeFichero_,
                            txtFicheroASCII_,
                            lblCalcular_};
    const auto iconos = IconosBarra();
    c.insert(c.end(), iconos.begin(), iconos.end());
    return c;
}

void frmPrincipal::BloquearControles() {
    for (QObject* o : ControlesDelCalculo())
        Habilitar(o, false);
    Habilitar(cmdAlazar_, false);
    Habilitar(cboNumeros_, false);
    for (int v = 1; v <= praxi::kMaxNumero; ++v)
        rejillaNumeros_->HabilitarValor(v, false);
    for (int v = 1; v <= praxi::kMaxCaballo; ++v)
        rejillaCaballos_->HabilitarValor(v, false);
    // The row buttons too: the selection must not change under the worker thread.
    for (QToolButton* b : imgINIColumna_)
        b->setEnabled(false);
    for (QToolButton* b : imgINIFila_)
        b->setEnabled(false);
    for (int i = 0; i < praxi::kNumFiltros; ++i) {
        chkFiltros_[i]->setEnabled(false);
        lblFiltro_[i]->setEnabled(false);
    }
}

void frmPrincipal::DesbloquearControles() {
    for (QObject* o : ControlesDelCalculo())
        Habilitar(o, true);
    for (int i = 0; i < praxi::kNumFiltros; ++i) {
        chkFiltros_[i]->setEnabled(true);
        lblFiltro_[i]->setEnabled(true);
    }
    // The grids, row and column buttons and "Azar" as the origin allows: an imported
    // selection stays out of reach.
    AplicarModoOrigen();
}

void frmPrincipal::CalcularCombinacion() {
    if (calculoEnCurso_)
        return;
    const praxi::Comprobacion comprobacion = praxi::ComprobarCalculo(estado_.cfg);
    if (!comprobacion.Aceptada()) {
        Mensajes::Mostrar(this, QString::fromStdString(comprobacion.rechazo));
        return;
    }
    if (!comprobacion.aviso.empty()) {
        Mensajes::Mostrar(this, QString::fromStdString(comprobacion.aviso));
        chkFiltros_[praxi::kGruposApuestas]->setChecked(false);
    }

    calculoEnCurso_ = true;
    combinacionGuardada_ = false;
    // The reduced counter and the result's bets agree from now on.
    praxi::CambiarCalculo(estado_, [](praxi::Calculo& c) { c.TablaReducidas.clear(); });
    MostrarContador(ContadorApuestas::Reducidas, 0);
    BloquearControles();
    LimpiarEliminadas();
    picVentanaEspera_->Mostrar(QStringLiteral("Analizando ..."), false);

    // The job computes on its own copy of the setup and the inputs; the window takes the result.
    praxi::ParametrosCalculo p = praxi::ParametrosCalculo::Desde(estado_);
    // Threads for the cycles: a program setting (0: every core); the result does not depend on it.
    p.hilos = Ajustes::Leer(QStringLiteral("reduccion/hilos"), 0).toInt();
    p.segundosOptimizar = segundosOptimizar_;
    trabajo_->Lanzar(
        [p = std::move(p), generar = motorGeneracion_, panel = picVentanaEspera_](ControlTrabajo& control) mutable {
            PuenteGeneracion puente(control, panel);
            return std::make_shared<praxi::Calculo>(praxi::Generar(std::move(p), puente, control.Parada(), generar));
        },
        [this](std::shared_ptr<praxi::Calculo> c) { GeneracionTerminada(std::move(c)); },
        [this](const QString& error) { FalloCalculo(QStringLiteral("ERROR: ") + error); });
}

void frmPrincipal::GeneracionTerminada(std::shared_ptr<praxi::Calculo> calculo) {
    const praxi::ResultadoCalculo& r = calculo->resumen;
    if (r.fin == praxi::ResultadoCalculo::Fin::Detenido) {
        FalloCalculo(QString());
        return;
    }
    // The state keeps its own snapshot: step two goes on with this one.
    praxi::AdoptarCalculo(estado_, std::make_shared<const praxi::Calculo>(*calculo));
    MostrarContador(ContadorApuestas::Condicionadas, r.condicionadas);
    DesbloquearControles();
    picVentanaEspera_->Ocultar();
    for (int i = 0; i < praxi::kNumFiltros; ++i)
        if (chkFiltros_[i]->isChecked())
            lblNumeroELiminadas_[i]->setText(ficheros::FormatoMiles(estado_.calculo->EliminadasFiltro[i]));

    if (r.fin == praxi::ResultadoCalculo::Fin::SinCondicionadas) {
        Mensajes::Mostrar(this, QString::fromUtf8(praxi::kErrorCeroApuestas));
        calculoEnCurso_ = false;
        emit CalculoTerminado();
        return;
    }
    if (r.fin != praxi::ResultadoCalculo::Fin::PorReducir) {
        MostrarContador(ContadorApuestas::Reducidas, static_cast<int64_t>(estado_.calculo->TablaReducidas.size()));
        TerminarCalculo();
        return;
    }
    Reducir(std::move(calculo));
}

// The process window reduces on its own thread; the reduced counter follows every better result.
void frmPrincipal::Reducir(std::shared_ptr<praxi::Calculo> calculo) {
    txtPorcentaje_->setText(QString::fromStdString(calculo->reduccion.porcentaje));
    txtNColumnas_->setText(QString::fromStdString(calculo->reduccion.nColumnas));

    auto* ventana = new frmVentanaProceso(calculo->Entrada(), this, motorReduccion_);
    ventana->FijarSegundosOptimizar(calculo->segundosOptimizar);
    ventana->FijarSegundosCiclos(segundosCiclos_);
    connect(ventana, &frmVentanaProceso::MejorResultado, this,
            [this](int cantidad, qint64) { MostrarMejorReducidas(cantidad); });
    connect(ventana, &QDialog::finished, this, [this, ventana, calculo = std::move(calculo)] {
        ventana->deleteLater();
        if (!ventana->Error().isEmpty()) {
            FalloCalculo(ventana->Error());
            return;
        }
        praxi::Completar(*calculo, ventana->Salida());
        estado_.calculo = calculo;
        MostrarMejorReducidas(static_cast<int64_t>(estado_.calculo->TablaReducidas.size()));
        TerminarCalculo();
    });
    ventana->open();
}

void frmPrincipal::TerminarCalculo() {
    txtApuestasReducidas_->setToolTip(ficheros::FormatoEuros(contadores_.reducidas));
    calculoEnCurso_ = false;
    emit CalculoTerminado();
}

// `mensaje` is "ERROR: " followed by the error's description; empty after a stop.
void frmPrincipal::FalloCalculo(const QString& mensaje) {
    MostrarContador(ContadorApuestas::Condicionadas, 0);
    // A failed run keeps no result: the reduced counter must not show a best it reported before.
    MostrarContador(ContadorApuestas::Reducidas, static_cast<int64_t>(estado_.calculo->TablaReducidas.size()));
    picVentanaEspera_->Ocultar();
    DesbloquearControles();
    calculoEnCurso_ = false;
    if (!mensaje.isEmpty())
        Mensajes::Mostrar(this, mensaje, Mensajes::Icono::Error);
    emit CalculoTerminado();
}

} // namespace praxi::ui
