// "Calcular": the checks, the locking of the window, generation and filters on a worker thread,
// and then either the copied result or the reduction in the process window.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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
    estado_.TablaReducidas.clear(); // the reduced counter and the table agree from now on
    MostrarContador(txtApuestasReducidas_, 0);
    BloquearControles();
    LimpiarEliminadas();
    picVentanaEspera_->Mostrar(QStringLiteral("Analizando ..."), false);

    // The worker computes on its own copy of the setup; the window takes the tables back.
    std::shared_ptr<praxi::Estado> copia = praxi::CopiaParaCalculo(estado_);
    trabajo_->Lanzar(
        [this, copia, generar = motorGeneracion_ ? motorGeneracion_ : MotorGeneracion(&praxi::GenerarYFiltrar)](
            ControlTrabajo& control) {
            Generacion g;
            g.tablas = copia;
            const auto aviso = [this, &control](int filtro) {
                const QString texto = Texto(praxi::kNombresFiltros[filtro].progreso);
                control.EnVentana([this, texto] { picVentanaEspera_->PonerTexto(texto); });
            };
            g.condicionadas = generar(*copia, aviso, &control.Parada());
            if (control.Detenido()) {
                g.detenido = true;
                return g;
            }
            if (g.condicionadas > 0) {
                praxi::ConstruirCondicionadas(*copia);
                if (!praxi::NecesitaReduccion(copia->cfg.reduccion))
                    praxi::CopiarSinReduccion(*copia);
            }
            return g;
        },
        [this](Generacion g) { GeneracionTerminada(std::move(g)); },
        [this](const QString& error) { FalloCalculo(QStringLiteral("ERROR: ") + error); });
}

void frmPrincipal::GeneracionTerminada(Generacion g) {
    if (g.detenido) {
        FalloCalculo(QString());
        return;
    }
    praxi::TomarTablas(estado_, std::move(*g.tablas));
    const int32_t condicionadas = g.condicionadas;
    MostrarContador(txtApuestasCondicionadas_, condicionadas);
    DesbloquearControles();
    picVentanaEspera_->Ocultar();
    for (int i = 0; i < praxi::kNumFiltros; ++i)
        if (chkFiltros_[i]->isChecked())
            lblNumeroELiminadas_[i]->setText(ficheros::FormatoMiles(estado_.EliminadasFiltro[i]));

    if (condicionadas == 0) {
        Mensajes::Mostrar(this, QString::fromUtf8(praxi::kErrorCeroApuestas));
        calculoEnCurso_ = false;
        emit CalculoTerminado();
        return;
    }
    if (!praxi::NecesitaReduccion(estado_.cfg.reduccion)) {
        MostrarContador(txtApuestasReducidas_, static_cast<int64_t>(estado_.TablaReducidas.size()));
        TerminarCalculo();
        return;
    }
    Reducir();
}

// The process window reduces on its own thread; the reduced counter follows every better result.
void frmPrincipal::Reducir() {
    // Threads for the cycles: a program setting (0: every core); the result does not depend on it.
    estado_.cfg.reduccion.hilos = Ajustes::Leer(QStringLiteral("reduccion/hilos"), 0).toInt();
    const praxi::EntradaReduccion entrada = praxi::PrepararReduccion(estado_);
    txtPorcentaje_->setText(QString::fromStdString(estado_.cfg.reduccion.porcentaje));
    txtNColumnas_->setText(QString::fromStdString(estado_.cfg.reduccion.nColumnas));

    auto* ventana = new frmVentanaProceso(entrada, this, motorReduccion_);
    ventana->FijarSegundosOptimizar(txtOptimizar_->text().toInt());
    connect(ventana, &frmVentanaProceso::MejorResultado, this,
            [this](int cantidad, qint64) { txtApuestasReducidas_->setText(ficheros::FormatoMiles(cantidad)); });
    connect(ventana, &QDialog::finished, this, [this, ventana] {
        ventana->deleteLater();
        if (!ventana->Error().isEmpty()) {
            FalloCalculo(ventana->Error());
            return;
        }
        const praxi::ResultadoReduccion& r = ventana->Resultado();
        if (r.registrado)
            estado_.TablaReducidas = r.TablaReducidas;
        txtApuestasReducidas_->setText(ficheros::FormatoMiles(static_cast<int64_t>(estado_.TablaReducidas.size())));
        TerminarCalculo();
    });
    ventana->open();
}

void frmPrincipal::TerminarCalculo() {
    txtApuestasReducidas_->setToolTip(ficheros::FormatoEuros(ficheros::LeerContador(txtApuestasReducidas_->text())));
    calculoEnCurso_ = false;
    emit CalculoTerminado();
}

// `mensaje` is "ERROR: " followed by the error's description; empty after a stop.
void frmPrincipal::FalloCalculo(const QString& mensaje) {
    MostrarContador(txtApuestasCondicionadas_, 0);
    // A failed run keeps no result: the reduced counter must not show a best it reported before.
    MostrarContador(txtApuestasReducidas_, static_cast<int64_t>(estado_.TablaReducidas.size()));
    picVentanaEspera_->Ocultar();
    DesbloquearControles();
    calculoEnCurso_ = false;
    if (!mensaje.isEmpty())
        Mensajes::Mostrar(this, mensaje, Mensajes::Icono::Error);
    emit CalculoTerminado();
}

} // namespace praxi::ui
