#pragma once
// The waiting panel picVentanaEspera shown over a window while long work runs: the title
// lbltituloProgress, whose text colour changes every 5 ms to a random colour (Timer1) so the
// user sees the program is alive, and an optional progress bar.

#include <QFrame>
#include <QString>

#include "core/aleatorio.h"

class QLabel;
class QTimer;

namespace praxi::ui {

class BarraProgreso;

class PanelEspera : public QFrame {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 5;

    // Hidden until Mostrar. With a parent, the panel floats centred over it.
    explicit PanelEspera(QWidget* padre = nullptr);

    // Shows the panel with `texto` as title, the bar (reset to 0) only when `conBarra`, and
    // starts Timer1. Raised over its siblings and centred in its parent.
    void Mostrar(const QString& texto, bool conBarra);
    // Stops Timer1 and hides the panel.
    void Ocultar();
    void PonerTexto(const QString& texto);
    void PonerProgreso(int porcentaje); // 0..100
    void MostrarBarra(bool visible);

    QString Texto() const;
    bool TemporizadorActivo() const;
    // The generator of the colours (tests seed it).
    praxi::Generador& GeneradorColor() { return generador_; }

    // One tick of Timer1: a new random text colour for the title.
    void CambiarColor();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Centrar();

    QLabel* titulo_;       // lbltituloProgress
    BarraProgreso* barra_; // picFondoProgressBar
    QTimer* temporizador_; // Timer1
    praxi::Generador generador_;
};

} // namespace praxi::ui
