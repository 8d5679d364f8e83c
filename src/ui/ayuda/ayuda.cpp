#include "ui/ayuda/ayuda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

#include "ui/ayuda/frmManual.h"
#include "ui/ayuda/secciones.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"

namespace praxi::ui {

namespace {

QString MensajeNoEncontrado() {
    return QStringLiteral("No se encuentra el manual (") + kFicheroManual + QStringLiteral("). Se ha buscado en:\n") +
           Shell::LugaresDatos(kFicheroManual).join(QLatin1Char('\n'));
}

} // namespace

frmManual* AbrirManual(QWidget* ventana) {
    QWidget* frente = ventana != nullptr ? ventana->window() : nullptr;
    const QString ruta = Shell::BuscarDatos(kFicheroManual);
    if (ruta.isEmpty()) {
        Mensajes::Mostrar(frente, MensajeNoEncontrado(), Mensajes::Icono::Error);
        return nullptr;
    }
    // One viewer per window: F1 again brings it back at the section.
    auto* visor = frente != nullptr ? frente->findChild<frmManual*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (visor == nullptr) {
        auto nuevo = std::make_unique<frmManual>(frente);
        if (const QString error = nuevo->Cargar(ruta); !error.isEmpty()) {
            Mensajes::Mostrar(frente, error, Mensajes::Icono::Error);
            return nullptr;
        }
        nuevo->setAttribute(Qt::WA_DeleteOnClose);
        visor = nuevo.release(); // owned by `frente`, or deleted on close when it has none
    }
    // Shown first: the view lays its pages out on showing, which would undo an earlier jump.
    visor->show();
    visor->raise();
    visor->activateWindow();
    visor->IrASeccion(SeccionDe(frente));
    return visor;
}

AyudaF1::AyudaF1(QObject* dueno) : QObject(dueno) {
    qApp->installEventFilter(this);
}

bool AyudaF1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F1 ||
        !objeto->isWidgetType())
        return false;
    QWidget* ventana = static_cast<QWidget*>(objeto)->window();
    if (qobject_cast<frmManual*>(ventana) == nullptr)
        AbrirManual(ventana);
    return true;
}

} // namespace praxi::ui
