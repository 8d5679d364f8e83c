#pragma once
// The progress bar of the waiting panel and of the process window: the frame
// picFondoProgressBar holding the bar lblProgressBar (0..100).

#include <QFrame>

class QProgressBar;

namespace praxi::ui {

class BarraProgreso : public QFrame {
    Q_OBJECT
public:
    explicit BarraProgreso(QWidget* padre = nullptr);

    // Clamped to 0..100; repaints only when the value changes.
    void PonerProgreso(int porcentaje);
    int Progreso() const;
    // The name assistive technology reads: the bar it announces is the inner one.
    void PonerNombre(const QString& nombre);

private:
    QProgressBar* barra_; // child
};

} // namespace praxi::ui
