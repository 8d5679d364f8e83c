#pragma once
// A modal window that the player leaves only through its "&Volver" button: Escape presses it, the
// close box and Alt+F4 are refused (QuitarCerrar removes the close box as well).

#include <QDialog>

class QCloseEvent;
class QWidget;

namespace praxi::ui {

// Escape in a window with "&Volver": presses the button ("cmdVolver", or the first of an array,
// "cmdVolver_0") as a click would, so whatever it checks before leaving still applies; a hidden
// or disabled button (the window may not be left now) is not pressed. True when pressed.
bool PulsarVolver(QWidget* ventana);

class DialogoSoloVolver : public QDialog {
    Q_OBJECT
public:
    explicit DialogoSoloVolver(QWidget* padre = nullptr) : QDialog(padre) {}

    // "&Volver": the one way out.
    void Volver();

public slots:
    void reject() override; // Escape: presses "&Volver"

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    bool volviendo_ = false;
};

} // namespace praxi::ui
