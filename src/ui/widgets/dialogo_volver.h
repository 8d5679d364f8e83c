#pragma once
// A modal window that the player leaves only through its "&Volver" button: Escape, the close box
// and Alt+F4 are refused (QuitarCerrar removes the close box as well).

#include <QDialog>

class QCloseEvent;

namespace praxi::ui {

class DialogoSoloVolver : public QDialog {
    Q_OBJECT
public:
    explicit DialogoSoloVolver(QWidget* padre = nullptr) : QDialog(padre) {}

    // "&Volver": the one way out.
    void Volver();

public slots:
    void reject() override; // Escape

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    bool volviendo_ = false;
};

} // namespace praxi::ui
