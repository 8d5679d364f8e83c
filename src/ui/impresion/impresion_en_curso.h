#pragma once
// A print job of a printing window, run on the background-work helper: a progress window
// ("Boleto 1.234 de 122.714") with a stop, a PDF written whole or not at all, and a printer's
// document abandoned when stopped. The window hears the end through `Terminado`.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "files/resultado.h"
#include "print/elementos.h"

class QPagedPaintDevice;
class QPrinter;
class QProgressDialog;
class QWidget;

namespace praxi::ui {

class TrabajoSegundoPlano;

class ImpresionEnCurso : public QObject {
    Q_OBJECT
public:
    // Paints the whole document on the device; runs on the worker, on its own copies.
    using Pintar = std::function<ficheros::Resultado(QPagedPaintDevice&, const impresion::Seguimiento&)>;

    // `ventana` owns it and is the parent of the progress window.
    explicit ImpresionEnCurso(QWidget* ventana);

    // Starts the job onto `impresora`, or into the PDF file `rutaPdf` when no printer is given.
    // `unidad` names what is counted ("Boleto", "Página"). False while a job runs.
    bool Lanzar(const QString& unidad, Pintar pintar, std::unique_ptr<QPrinter> impresora, const QString& rutaPdf);
    bool EnCurso() const;
    void Detener();

signals:
    // The job has ended: its result (kImpresionDetenida when stopped) and the PDF's path (empty
    // for a printer).
    void Terminado(const praxi::ficheros::Resultado& resultado, const QString& rutaPdf);

private:
    void MostrarProgreso(const QString& unidad);
    void Cerrar(const ficheros::Resultado& r, const QString& rutaPdf);

    QWidget* ventana_;
    TrabajoSegundoPlano* trabajo_;        // child
    QProgressDialog* progreso_ = nullptr; // child of the window while a job runs
};

// The text a printing window shows for a failed job (nothing to show when it is empty).
QString TextoFalloImpresion(const ficheros::Resultado& r, bool aPdf);

} // namespace praxi::ui
