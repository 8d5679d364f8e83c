#pragma once
// Small builders every window folder shares (main window, editors, tools, printing, information):
// a control's names, a bold caption, an icon button.

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace praxi::ui {

// "lblColumna_12": the objectName of element `i` of a control array.
QString Indice(const char* nombre, int i);

// Names a control (objectName) and, when given, its accessible name.
template <typename W> W* Nombrar(W* w, const QString& nombre, const QString& accesible = {}) {
    w->setObjectName(nombre);
    if (!accesible.isEmpty())
        w->setAccessibleName(accesible);
    return w;
}

// A bold caption.
QLabel* Titulo(const QString& texto, QWidget* padre = nullptr);

// An icon button that says what it does (tooltip and accessible name), flat until the mouse is
// over it. `icono` is a name of the program's icon set; `lado` the icon's side in pixels.
QToolButton* BotonIcono(const QString& nombre, const QString& icono, const QString& ayuda, int lado = 22,
                        QWidget* padre = nullptr);

} // namespace praxi::ui
