#include "ui/widgets/dialogo_volver.h"

#include <QCloseEvent>

namespace praxi::ui {

void DialogoSoloVolver::Volver() {
    volviendo_ = true;
    accept();
    volviendo_ = false;
}

void DialogoSoloVolver::reject() {
    if (volviendo_)
        QDialog::reject();
}

void DialogoSoloVolver::closeEvent(QCloseEvent* evento) {
    if (volviendo_)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

} // namespace praxi::ui
