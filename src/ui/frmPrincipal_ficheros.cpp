// Bet files and reports of the main window: the "Desde fichero" import, the export of the
// reduced bets, the two text reports and the view of the bets in the text editor.

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <exception>

#include "core/importacion.h"
#include "files/formato.h"
#include "ui/frmOpcionesGuardar.h"
#include "ui/frmPrincipal.h"
#include "ui/servicios/ajustes.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/informe.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"
#include "ui/servicios/trabajo.h"
#include "ui/widgets/panel_espera.h"

namespace praxi::ui {

namespace {

// Shown by HayApuestasReducidas whenever the reduced counter is zero or the reduced table is
// empty, so every caller only has to return.
const QString kNoHayApuestas = QStringLiteral("ERROR: No hay apuestas generadas");
// FalloImportacion appends the worker's description in parentheses after this text, and the import
// has already been discarded by then.
const QString kErrorImportar = QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO");
// Used only when the export job itself fails; an error reported by the export's own result is
// shown as it comes, without this prefix.
const QString kErrorGuardarApuestas = QStringLiteral("ERROR AL GUARDAR EL FICHERO");
// Exports this long show the waiting panel.
constexpr size_t kExportacionLarga = 50000;

// The import knows two icon kinds: Critico becomes an error box, and any other value becomes a
// warning.
Mensajes::Icono IconoDe(ficheros::MensajeImportacion::Icono i) {
    return i == ficheros::MensajeImportacion::Icono::Critico ? Mensajes::Icono::Error : Mensajes::Icono::Aviso;
}

} // namespace

// Every path that calls this must end in TerminarTareaLarga, or the controls stay locked and the
// flag that refuses closing and new tasks stays set.
void frmPrincipal::EmpezarTareaLarga() {
    calculoEnCurso_ = true; // closing is refused meanwhile
    BloquearControles();
}

// Hides the waiting panel even when it was never shown, then unlocks the controls; the flag is
// cleared last, so no guarded entry can start another task in between.
void frmPrincipal::TerminarTareaLarga() {
    picVentanaEspera_->Ocultar();
    DesbloquearControles();
    calculoEnCurso_ = false;
}

// Ignored during a long task; a cancelled dialog gives an empty path and nothing is touched.
void frmPrincipal::ImportarDesdeFichero() {
    if (calculoEnCurso_)
        return;
    const PeticionDialogo p = Dialogos::AbrirApuestas(this);
    const QString ruta = Dialogos::AbrirFichero(p);
    if (!ruta.isEmpty())
        ImportarRuta(ruta);
}

// Returns false without side effects while a long task or the worker is busy; true only means the
// read was started, not that it succeeded. Switching to "Desde fichero" first also clears the
// marks, the filter counts and any earlier file name.
bool frmPrincipal::ImportarFicheroApuestas(const QString& ruta) {
    if (calculoEnCurso_ || trabajo_->EnCurso())
        return false;
    // The player has already agreed to replace the combination with these bets.
    if (!estado_.cfg.desdeFichero)
        PonerOrigen(true);
    // The origin is already "Desde fichero" here, so the import does not ask the origin question
    // again.
    ImportarRuta(ruta);
    return true;
}

// Resets the window before the read: the filter counts go back to "-", the grids are cleared, and
// the file's name is shown in the box with the full native path in its tooltip. Then the read runs
// on the worker; the second lambda gets the result and the third gets a failure text.
void frmPrincipal::ImportarRuta(const QString& ruta) {
    EmpezarTareaLarga();
    LimpiarEliminadas();
    DesmarcarNumeros();
    DesmarcarCaballos();
    txtFicheroASCII_->setText(QFileInfo(ruta).fileName());
    txtFicheroASCII_->setToolTip(QDir::toNativeSeparators(ruta));
    // The configuration keeps the native form of the path; AdoptarSistema hands it on and
    // DatosParaInforme puts it in the reports.
    estado_.cfg.ficheroASCII = QDir::toNativeSeparators(ruta).toStdString();

    trabajo_->Lanzar(
        // The box is only touched on the window's thread, while the helper (its sibling) lives.
        [caja = txtApuestasIniciales_, ruta](ControlTrabajo& control) {
            // The result goes into a shared pointer because both the window's handler and the
            // second worker stage hold on to it.
            auto r = std::make_shared<ficheros::ResultadoImportacion>(ficheros::ImportarFicheroASCII(
                ruta,
                [caja, &control](int32_t leidas) {
                    // Runs on the worker for each progress report; EnVentana moves the box update
                    // onto the window's thread, so the initial counter shows the number of bets
                    // read so far.
                    control.EnVentana([caja, leidas] { caja->setText(ficheros::FormatoMiles(leidas)); });
                },
                &control.Parada()));
            return r;
        },
        [this, ruta](const std::shared_ptr<ficheros::ResultadoImportacion>& r) { ImportacionLeida(ruta, r); },
        [this](const QString& error) { FalloImportacion(error); });
}

// Runs on the window's thread. The steps are: a stopped read is dropped, then the file's messages
// are shown, then n goes to the counter, then the numbers and horses are marked, and finally a
// second worker stage builds the system.
void frmPrincipal::ImportacionLeida(const QString& ruta, const std::shared_ptr<ficheros::ResultadoImportacion>& r) {
    Q_UNUSED(ruta);
    // A stopped read keeps nothing and shows none of its messages.
    if (r->detenido) {
        DescartarImportacion();
        return;
    }
    for (const auto& m : r->mensajes)
        Mensajes::Mostrar(this, m.texto, IconoDe(m.icono));
    // This is the raw count read from the file; AdoptarSistema later puts the size of the built
    // system in its place.
    MostrarContador(ContadorApuestas::Iniciales, r->n);
    // With zero bets the import ends through ImportacionTerminada, so the conditioned counter also
    // shows 0 and the window is unlocked.
    if (r->n == 0) {
        // Nothing imported: no name stays behind to be asked about later.
        std::vector<Combinacion>().swap(estado_.entradas.ApuestasImportadas);
        QuitarFicheroASCII();
        ImportacionTerminada();
        return;
    }
    // A number is marked when it appears in at least one bet; index 0 is never written.
    for (int x = 1; x <= kMaxNumero; ++x)
        estado_.cfg.seleccion.NumeroMarcado[x] = r->AparicionesNumero[x] > 0;
    MostrarSeleccion();

    // When the file plays several horses, for example 3, the player is asked about 3 horses. No
    // discards the whole import; Yes unifies the appearance table before the horse marks are taken
    // from it.
    const int caballos = ContarCaballosDiferentes(r->AparicionesCaballo);
    if (caballos > 1) {
        if (!Mensajes::Preguntar(this, QString::fromStdString(PreguntaVariosCaballos(caballos)))) {
            DescartarImportacion();
            return;
        }
        UnificarCaballos(r->AparicionesCaballo);
    }
    for (int x = 1; x <= kMaxCaballo; ++x)
        estado_.cfg.seleccion.CaballoMarcado[x] = r->AparicionesCaballo[x] > 0;
    MostrarSeleccion();

    // The panel stays up until TerminarTareaLarga hides it at whichever end the second stage
    // reaches.
    picVentanaEspera_->Mostrar(QStringLiteral("Analizando ..."), false);
    // The lambdas capture r by shared pointer, so the bets outlive this handler while the worker
    // builds the system from them. A failure here goes through the same discard as a failed read.
    trabajo_->Lanzar(
        [r](ControlTrabajo&) { return std::make_shared<SistemaImportado>(ConstruirSistemaImportado(r->apuestas)); },
        [this, r](const std::shared_ptr<SistemaImportado>& sistema) { AdoptarSistema(r, sistema); },
        [this](const QString& error) { FalloImportacion(error); });
}

void frmPrincipal::AdoptarSistema(const std::shared_ptr<ficheros::ResultadoImportacion>& r,
                                  const std::shared_ptr<SistemaImportado>& sistema) {
    // The size must be read before the bets are moved out below. It can be smaller than n, and the
    // repeated bets that account for the difference are reported as a warning.
    MostrarContador(ContadorApuestas::Iniciales, static_cast<int64_t>(sistema->apuestas.size()));
    if (sistema->repetidas > 0)
        Mensajes::Mostrar(this, QString::fromStdString(AvisoApuestasRepetidas(sistema->repetidas)),
                          Mensajes::Icono::Aviso);
    // The bets are moved into the state, so sistema->apuestas must not be read after this call.
    AdoptarSistemaImportado(estado_, r->AparicionesNumero, r->AparicionesCaballo, std::move(sistema->apuestas),
                            estado_.cfg.ficheroASCII);
    MostrarSeleccion();
    // The labels are set directly because ActualizarContadores would reset the three counters to
    // the binomial count and 0.
    lblTipoCombinacion_->setText(QString::number(ContarNumeros()) + QStringLiteral(" Números"));
    lblNumeroCaballos_->setText(QString::number(ContarCaballos()) + QStringLiteral(" Caballos"));
    // The conditioned counter starts equal to the initial one.
    ImportacionTerminada();
}

// The several-horses question answered No, the import stopped or the flow failed: nothing of the
// file is kept, not even its name, and the counters say so (all three read 0 with no selection).
void frmPrincipal::DescartarImportacion() {
    DescartarSistemaImportado(estado_);
    QuitarFicheroASCII();
    MostrarSeleccion();
    ActualizarContadores();
    // A discarded import still counts as a change of the combination.
    combinacionGuardada_ = false;
    TerminarTareaLarga();
}

void frmPrincipal::FalloImportacion(const QString& descripcion) {
    // Discarding first unlocks the window before the modal message appears.
    DescartarImportacion();
    Mensajes::Mostrar(this, kErrorImportar + QStringLiteral(" (") + descripcion + QLatin1Char(')'),
                      Mensajes::Icono::Error);
}

void frmPrincipal::ImportacionTerminada() {
    MostrarContador(ContadorApuestas::Condicionadas, contadores_.iniciales);
    combinacionGuardada_ = false;
    TerminarTareaLarga();
}

bool frmPrincipal::HayApuestasReducidas() {
    // Both conditions are needed: a non-zero counter with an empty table, or a filled table with
    // the counter at 0, both give the error.
    if (contadores_.reducidas != 0 && !estado_.calculo->TablaReducidas.empty())
        return true;
    Mensajes::Mostrar(this, kNoHayApuestas, Mensajes::Icono::Error);
    return false;
}

// Stops at the first refusal: a long task, no reduced bets, a cancelled options dialog, or an
// empty path. Only then is the window locked and the export started.
void frmPrincipal::GuardarApuestasASCII() {
    if (calculoEnCurso_ || !HayApuestasReducidas())
        return;
    frmOpcionesGuardar opciones(opcionesASCII_, this);
    if (opciones.exec() != QDialog::Accepted)
        return;

    const PeticionDialogo p = Dialogos::GuardarApuestas(this, QStringLiteral("Guardar las apuestas en Modo ASCII"),
                                                        QStringLiteral("Apuestas.txt"));
    const QString ruta = Dialogos::GuardarFichero(p);
    if (ruta.isEmpty())
        return;

    // For example, 50000 or more reduced bets show the panel and 49999 do not; the controls are
    // locked in both cases.
    const bool larga = estado_.calculo->TablaReducidas.size() >= kExportacionLarga;
    EmpezarTareaLarga();
    if (larga)
        picVentanaEspera_->Mostrar(QStringLiteral("Guardando por favor espere ..."), false);
    const int caballo = estado_.cfg.seleccion.CaballoJugado();
    // The options are copied after the dialog closes, so the worker never reads the window's
    // member.
    const ficheros::OpcionesASCII o = opcionesASCII_;
    trabajo_->Lanzar(
        [ruta, caballo, o, apuestas = estado_.calculo->TablaReducidas](ControlTrabajo&) {
            // Only the error text of the export's result is passed on; an empty text means the
            // file was written.
            return ficheros::ExportarApuestas(ruta, apuestas, caballo, o.FormatoNumeroASCII, o.SeparadorCaballoASCII)
                .error;
        },
        [this](const QString& error) {
            TerminarTareaLarga();
            if (!error.isEmpty())
                Mensajes::Mostrar(this, error, Mensajes::Icono::Error);
        },
        [this](const QString& fallo) {
            TerminarTareaLarga();
            Mensajes::Mostrar(this, kErrorGuardarApuestas + QStringLiteral(" (") + fallo + QLatin1Char(')'),
                              Mensajes::Icono::Error);
        });
}

// The report counts come from the counters rather than the table sizes, except for the imported
// bets, which are counted directly.
ficheros::DatosInforme frmPrincipal::DatosParaInforme() const {
    ficheros::DatosInforme d(estado_.cfg);
    d.nombreBase = txtFicheroBASE_->text();
    d.web = Ajustes::DireccionWeb();
    d.desdeFichero = estado_.cfg.desdeFichero;
    d.rutaFicheroASCII = QString::fromStdString(estado_.cfg.ficheroASCII);
    d.condicionadas = contadores_.condicionadas;
    d.reducidas = contadores_.reducidas;
    d.nApuestasImportadas = static_cast<int32_t>(estado_.entradas.ApuestasImportadas.size());
    d.nApuestas = estado_.calculo->nApuestas;
    d.EliminadasFiltro = estado_.calculo->EliminadasFiltro;
    return d;
}

// Both reports are built from the same DatosParaInforme data and opened as UTF-8 text under a
// fixed file name.
void frmPrincipal::MostrarResumen() {
    AbrirInforme(this, QString::fromUtf8(ficheros::kFicheroResumen),
                 ficheros::TextoResumen(DatosParaInforme()).toUtf8());
}

void frmPrincipal::MostrarInformeEliminadas() {
    AbrirInforme(this, QString::fromUtf8(ficheros::kFicheroEliminadas),
                 ficheros::TextoInformeEliminadas(DatosParaInforme()).toUtf8());
}

void frmPrincipal::VerApuestas() {
    if (!HayApuestasReducidas())
        return;
    // Lists the whole reduced table, played with the marked horse, under the name shown in the
    // BASE box.
    AbrirInforme(this, QString::fromUtf8(ficheros::kFicheroApuestas),
                 ficheros::TextoApuestas(txtFicheroBASE_->text(), estado_.calculo->TablaReducidas,
                                         estado_.cfg.seleccion.CaballoJugado()));
}

} // namespace praxi::ui
