/*
 * Runs one print job at a time on a TrabajoSegundoPlano worker and shows a window-modal progress
 * dialog while it runs. Lanzar wraps the caller's painting function so it paints either straight
 * onto a given QPrinter or, when none is given, into a PDF at rutaPdf through EscribirPdf. It also
 * passes a Seguimiento whose stop flag and throttled progress callback feed the worker's control.
 * Progress reaches the dialog through the worker's Progreso signal, and the dialog's DETENER
 * button stops the worker. Both the finish and the failure callbacks go through Cerrar, which
 * removes the dialog and emits Terminado for the owning window.
 */
#include "ui/impresion/impresion_en_curso.h"

#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>
#include <chrono>

#include "files/formato.h"
#include "print/pdf.h"
#include "ui/servicios/trabajo.h"

namespace praxi::ui {

namespace {

// The progress window is told at most this often; a slip takes a tenth of a millisecond.
constexpr std::chrono::milliseconds kIntervaloProgreso{100};

// Reads as "<unit> <done> de <total>", with both numbers formatted by FormatoMiles.
QString TextoProgreso(const QString& unidad, int32_t hechas, int32_t total) {
    return QStringLiteral("%1 %2 de %3").arg(unidad, ficheros::FormatoMiles(hechas), ficheros::FormatoMiles(total));
}

} // namespace

ImpresionEnCurso::ImpresionEnCurso(QWidget* ventana)
    : QObject(ventana), ventana_(ventana), trabajo_(new TrabajoSegundoPlano(this)) {
    connect(trabajo_, &TrabajoSegundoPlano::Progreso, this, [this](int valor, const QString& texto) {
        // setValue of a modal progress window processes events, and with them possibly the end
        // of the job, which closes the window: the text goes first, and the window is watched.
        const QPointer<QProgressDialog> dialogo = progreso_;
        // Progress can arrive after Cerrar has removed the dialog; it is then dropped.
        if (dialogo.isNull())
            return;
        dialogo->setLabelText(texto);
        dialogo->setValue(valor);
    });
}

bool ImpresionEnCurso::EnCurso() const {
    return trabajo_->EnCurso();
}

void ImpresionEnCurso::Detener() {
    trabajo_->Detener();
}

// The range is a percentage. With auto close and reset off, reaching 100 keeps the dialog open
// until Cerrar removes it. Minimum duration 0 shows it at once; window modality blocks only the
// owning window, and open() returns without waiting.
void ImpresionEnCurso::MostrarProgreso(const QString& unidad) {
    progreso_ = new QProgressDialog(ventana_);
    progreso_->setObjectName(QStringLiteral("frmProgresoImpresion"));
    progreso_->setAccessibleName(QStringLiteral("Progreso de la impresión"));
    progreso_->setWindowTitle(QStringLiteral("PRAXILANDOR"));
    auto* etiqueta = new QLabel(progreso_);
    etiqueta->setObjectName(QStringLiteral("lblProgresoImpresion"));
    etiqueta->setAccessibleName(QStringLiteral("Estado de la impresión"));
    progreso_->setLabel(etiqueta);
    auto* barra = new QProgressBar(progreso_);
    barra->setObjectName(QStringLiteral("barProgresoImpresion"));
    barra->setAccessibleName(QStringLiteral("Progreso"));
    progreso_->setBar(barra);
    auto* detener = new QPushButton(QStringLiteral("&DETENER"), progreso_);
    detener->setObjectName(QStringLiteral("cmdDetenerImpresion"));
    detener->setAccessibleName(QStringLiteral("Detener la impresión"));
    detener->setToolTip(QStringLiteral("Detiene la impresión; un PDF a medias no se guarda"));
    progreso_->setCancelButton(detener);
    progreso_->setLabelText(unidad + QStringLiteral("s: preparando..."));
    progreso_->setRange(0, 100);
    progreso_->setAutoClose(false);
    progreso_->setAutoReset(false);
    progreso_->setMinimumDuration(0);
    progreso_->setWindowModality(Qt::WindowModal);
    // DETENER and closing the dialog both ask the worker to stop.
    connect(progreso_, &QProgressDialog::canceled, this, &ImpresionEnCurso::Detener);
    progreso_->open();
}

bool ImpresionEnCurso::Lanzar(const QString& unidad, Pintar pintar, std::unique_ptr<QPrinter> impresora,
                              const QString& rutaPdf) {
    // A second job is refused while one runs.
    if (trabajo_->EnCurso())
        return false;
    // Made on the window's thread, painted on the worker's (QPainter allows it for printers).
    std::shared_ptr<QPrinter> destino(std::move(impresora));
    const bool lanzado = trabajo_->Lanzar(
        [pintar = std::move(pintar), destino, rutaPdf, unidad](ControlTrabajo& control) {
            impresion::Seguimiento s;
            s.parada = &control.Parada();
            // Starting at the clock's epoch makes the first report always pass the interval test.
            std::chrono::steady_clock::time_point ultimo{};
            s.progreso = [&control, &ultimo, &unidad](int32_t hechas, int32_t total) {
                const auto ahora = std::chrono::steady_clock::now();
                // Reports come at most every 100 ms, and the final one, where hechas equals total,
                // is always sent. 250 of 1000 gives 25%; a total of 0 is divided as 1, and the
                // 64-bit product cannot overflow.
                if (hechas < total && ahora - ultimo < kIntervaloProgreso)
                    return;
                ultimo = ahora;
                control.Informar(static_cast<int>(int64_t{hechas} * 100 / std::max(total, 1)),
                                 TextoProgreso(unidad, hechas, total));
            };
            if (destino)
                return pintar(*destino, s);
            // With no printer, EscribirPdf supplies the device and writes the file at rutaPdf.
            return impresion::EscribirPdf(rutaPdf, [&](QPagedPaintDevice& d) { return pintar(d, s); });
        },
        [this, rutaPdf](const ficheros::Resultado& r) { Cerrar(r, rutaPdf); },
        [this, rutaPdf](const QString& descripcion) { Cerrar({descripcion}, rutaPdf); });
    // The progress dialog opens only once the worker has accepted the job.
    if (lanzado)
        MostrarProgreso(unidad);
    return lanzado;
}

// deleteLater, because Cerrar may run inside the dialog's own setValue event processing. Clearing
// progreso_ makes later progress signals find no dialog.
void ImpresionEnCurso::Cerrar(const ficheros::Resultado& r, const QString& rutaPdf) {
    if (progreso_ != nullptr) {
        progreso_->hide();
        progreso_->deleteLater();
        progreso_ = nullptr;
    }
    emit Terminado(r, rutaPdf);
}

// Success gives an empty text, and a stop says whether no PDF was saved or the printer job was
// withdrawn. Errors that start with "ERROR: " pass unchanged; any other, say "disco lleno",
// becomes "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (disco lleno)".
QString TextoFalloImpresion(const ficheros::Resultado& r, bool aPdf) {
    if (r.Correcto())
        return {};
    if (r.error == impresion::kImpresionDetenida)
        return aPdf ? QStringLiteral("AVISO: IMPRESIÓN DETENIDA. No se ha guardado ningún PDF.")
                    : QStringLiteral("AVISO: IMPRESIÓN DETENIDA. El documento se ha retirado de la impresora.");
    return r.error.startsWith(QStringLiteral("ERROR: "))
               ? r.error
               : QStringLiteral("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (") + r.error + QLatin1Char(')');
}

} // namespace praxi::ui
