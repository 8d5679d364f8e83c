// The main window's help side: the version check, beside this window.

#include <QAction>

#include "ui/frmPrincipal.h"

namespace praxi::ui {

void frmPrincipal::ConectarInformacion() {
    connect(menuComprobarVersion_, &QAction::triggered, this, &frmPrincipal::AbrirComprobarVersion);
}

// Not modal: the main window stays usable; a second request brings the open window forward.
void frmPrincipal::AbrirComprobarVersion() {
    if (!ventanaVersion_) {
        ventanaVersion_ = new frmComprobarVersion(this);
        ventanaVersion_->setAttribute(Qt::WA_DeleteOnClose);
        ventanaVersion_->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    ventanaVersion_->show();
    ventanaVersion_->raise();
    ventanaVersion_->activateWindow();
}

} // namespace praxi::ui
