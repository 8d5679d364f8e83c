#pragma once
// One reusable grid of toggle labels: the 31 numbers (four columns of eight, running down) and
// the 12 horses (three rows of four) of the main window and of the filter editors.

#include <QWidget>
#include <array>
#include <vector>

class QGridLayout;
class QLabel;

namespace praxi::ui {

class RejillaNumeros : public QWidget {
    Q_OBJECT
public:
    enum class Disposicion {
        Numeros31,  // column c holds 8c+1..8c+8 from top to bottom
        Caballos12, // rows 1..4, 5..8, 9..12
    };
    // Size of one cell and the gap between cells, in pixels.
    static constexpr int kAnchoCelda = 32;
    static constexpr int kAltoCelda = 26;
    static constexpr int kSeparacion = 4;

    // `prefijo` names the labels: prefijo + "_" + index (0-based), e.g. "lblNumero_12".
    RejillaNumeros(Disposicion d, const QString& prefijo, QWidget* padre = nullptr);

    int Cantidad() const;
    int Filas() const;
    int Columnas() const;
    // Row and column (0-based) of `valor` in the grid.
    int FilaDe(int valor) const;
    int ColumnaDe(int valor) const;

    bool Marcado(int valor) const;        // valor 1..Cantidad()
    void Marcar(int valor, bool marcado); // no signal
    void DesmarcarTodos();                // no signal
    void MarcarTodos();                   // no signal
    int ContarMarcados() const;
    void HabilitarValor(int valor, bool habilitado);
    QLabel* Etiqueta(int valor) const;

    // Places a header widget (the row and column buttons of the main window) left of row `fila`
    // or above column `columna`, aligned with its cells. The grid takes ownership.
    void PonerCabeceraFila(int fila, QWidget* w);
    void PonerCabeceraColumna(int columna, QWidget* w);

signals:
    // A click toggled `valor` (enabled labels only).
    void Conmutado(int valor);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Pintar(int valor);
    Disposicion disposicion_;
    QGridLayout* rejilla_;           // owned through the widget
    std::vector<QLabel*> etiquetas_; // index valor-1, owned by this widget
    std::vector<bool> marcado_;
};

} // namespace praxi::ui
