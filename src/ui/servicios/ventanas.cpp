#include "ui/servicios/ventanas.h"

#include <QWidget>

namespace praxi::ui {

void QuitarCerrar(QWidget* ventana) {
    if (ventana == nullptr)
        return;
    const bool visible = ventana->isVisible();
    // Without CustomizeWindowHint the window manager restores its default buttons.
    Qt::WindowFlags flags = ventana->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~Qt::WindowCloseButtonHint;
    ventana->setWindowFlags(flags);
    // Changing the flags of a shown window hides it.
    if (visible)
        ventana->show();
}

} // namespace praxi::ui
