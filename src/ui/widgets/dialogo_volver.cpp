/*
 * Escape and window closing are routed to the Volver button. Volver sets volviendo_ around accept,
 * so reject and closeEvent let the call through only then.
 */
#include "ui/widgets/dialogo_volver.h"

#include <QAbstractButton>
#include <QCloseEvent>

namespace praxi::ui {

bool PulsarVolver(QWidget* ventana) {
    for (const QString& nombre : {QStringLiteral("cmdVolver"), QStringLiteral("cmdVolver_0")}) {
        auto* boton = ventana->findChild<QAbstractButton*>(nombre);
        if (boton == nullptr)
            continue;
        // The first button found decides: a hidden or disabled cmdVolver returns false without
        // trying cmdVolver_0.
        if (!boton->isVisibleTo(ventana) || !boton->isEnabled())
            return false;
        boton->click();
        return true;
    }
    return false;
}

void DialogoSoloVolver::Volver() {
    volviendo_ = true;
    accept();
    volviendo_ = false;
}

void DialogoSoloVolver::reject() {
    if (volviendo_)
        QDialog::reject();
    else
        PulsarVolver(this);
}

void DialogoSoloVolver::closeEvent(QCloseEvent* evento) {
    if (volviendo_)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

} // namespace praxi::ui
