// The main window's help side: the version check beside this window, the about box, and the
// author window behind Alt + right button on "Azar".

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/frmPrincipal.h"
#include "ui/informacion/frmAcercaDe.h"
#include "ui/informacion/frmAutor.h"

namespace praxi::ui {

void frmPrincipal::ConectarInformacion() {
    connect(menuComprobarVersion_, &QAction::triggered, this, &frmPrincipal::AbrirComprobarVersion);
    connect(menuAcercade_, &QAction::triggered, this, &frmPrincipal::AbrirAcercaDe);
    cmdAlazar_->installEventFilter(this);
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

void frmPrincipal::AbrirAcercaDe() {
    auto* ventana = new frmAcercaDe(this);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->open();
}

// Alt + right button on "Azar" opens the author window instead of marking numbers.
bool frmPrincipal::FiltrarAzar(QEvent* evento) {
    if (evento->type() != QEvent::MouseButtonPress || !cmdAlazar_->isEnabled())
        return false;
    const auto* raton = static_cast<QMouseEvent*>(evento);
    if (raton->button() != Qt::RightButton || !(raton->modifiers() & Qt::AltModifier))
        return false;
    auto* ventana = new frmAutor(this);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->open();
    return true;
}

} // namespace praxi::ui
