#pragma once
// frmAutor, "AUTOR": a picture of the author and one picture button that closes the window; the
// button shows its hover picture while the mouse is over it. No close box.

#include <QDialog>
#include <QEvent>
#include <array>

class QLabel;
class QToolButton;
class QWidget;

namespace praxi::ui {

class frmAutor : public QDialog {
    Q_OBJECT
public:
    explicit frmAutor(QWidget* padre = nullptr);

    // Whether cmdVolver(0) shows its hover picture.
    bool BotonResaltado() const { return resaltado_; }

public slots:
    void reject() override; // Escape: presses the "Volver" button

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Resaltar(bool encima);

    QLabel* Image1_ = nullptr;
    QWidget* picICONOS_ = nullptr;
    std::array<QToolButton*, 2> cmdVolver_{};
    bool resaltado_ = false;
    bool volviendo_ = false;
};

} // namespace praxi::ui
