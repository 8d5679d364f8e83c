#pragma once
// Window placement shared by every window of the program.
// QuitarCerrar: a window that must not be closed from its title bar loses its close button
// but keeps a normal title bar. The window itself still ignores close events while it must
// stay open (the window manager or Alt+F4 may ask regardless).
// DentroDePantalla / ColocarEnPantalla / AjustarVentanasALaPantalla: every window opens whole
// inside the screen's free area (without the panels), shrunk when it is larger and allowed to.

#include <QMargins>
#include <QRect>

class QApplication;
class QWidget;

namespace praxi::ui {

void QuitarCerrar(QWidget* ventana);

// Where a window of client geometry `geometria` with frame `marco` goes so that the frame lies
// inside `disponible`: smaller when it does not fit, moved the least otherwise.
QRect DentroDePantalla(const QRect& geometria, const QMargins& marco, const QRect& disponible);

// Fits a top-level window into the free area of its screen (as far as its minimum size allows).
void ColocarEnPantalla(QWidget* ventana);

// From now on every window the application shows is fitted by ColocarEnPantalla.
void AjustarVentanasALaPantalla(QApplication& app);

} // namespace praxi::ui
