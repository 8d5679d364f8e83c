#pragma once
// The manual from anywhere: F1 in any window opens it at that window's section, and "Manual" in
// the help menu does the same from the main window.

#include <QObject>
#include <QString>

class QWidget;

namespace praxi::ui {

class frmManual;

// The manual's file name, looked for where the program's shipped data is (Shell::BuscarDatos).
inline const QString kFicheroManual = QStringLiteral("ayudaPRAXILANDOR.pdf");

// Opens the manual in a viewer in front of `ventana` (the viewer is its child, so a modal window
// does not block it), at the section of `ventana`. A missing file is told naming every place
// looked in; an unreadable one naming the file and what is wrong. The viewer, or nullptr.
frmManual* AbrirManual(QWidget* ventana);

// One F1 for every window: an event filter on the application, a child of `dueno`.
class AyudaF1 : public QObject {
    Q_OBJECT
public:
    explicit AyudaF1(QObject* dueno);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

} // namespace praxi::ui
