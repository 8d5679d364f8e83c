#pragma once
// QuitarCerrar: a window that must not be closed from its title bar loses its close button
// but keeps a normal title bar. The window itself still ignores close events while it must
// stay open (the window manager or Alt+F4 may ask regardless).

class QWidget;

namespace praxi::ui {

void QuitarCerrar(QWidget* ventana);

} // namespace praxi::ui
