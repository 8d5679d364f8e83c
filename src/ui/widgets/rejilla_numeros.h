#pragma once
// One reusable grid of toggle cells: the 31 numbers (four columns of eight, running down) and
// the 12 horses (three rows of four) of the main window and of the filter editors. The cells are
// checkable buttons: the mouse, the keyboard (Tab enters the grid, arrows move, Space toggles,
// a number's digits toggle that number) and assistive technology all reach them.

#include <QAbstractButton>
#include <QColor>
#include <QWidget>
#include <array>
#include <vector>

class QGridLayout;
class QTimer;

namespace praxi::ui {

// One cell. Its check state is the grid's: a click asks the grid to toggle it instead of
// toggling itself, so a disabled or refused change never shows as marked.
class CeldaRejilla : public QAbstractButton {
    Q_OBJECT
public:
    CeldaRejilla(int valor, QWidget* padre);
    int Valor() const { return valor_; }
    QSize sizeHint() const override;
    // The background of the marked look (black text on it); an invalid colour restores the
    // usual white on blue. The scrutiny colours its winning numbers by where they come from.
    void PonerColorMarcado(const QColor& fondo);
    QColor ColorMarcado() const { return colorMarcado_; }
    // A display cell: no toggling, no Tab stop, no hover frame (its tooltip still shows).
    void PonerSoloLectura(bool soloLectura);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void nextCheckState() override {}
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    int valor_;
    bool encima_ = false;
    bool soloLectura_ = false;
    QColor colorMarcado_;
};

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

    // `prefijo` names the cells: prefijo + "_" + index (0-based), e.g. "lblNumero_12". The
    // accessible name of a cell is "Número 12" or "Caballo 3" unless PonerNombreAccesible says
    // otherwise.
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
    // The marked values, ascending.
    std::vector<uint8_t> ValoresMarcados() const;
    void HabilitarValor(int valor, bool habilitado);
    CeldaRejilla* Celda(int valor) const;
    // Accessible names "<base> N" (a window with several grids tells them apart).
    void PonerNombreAccesible(const QString& base);

    // Places a header widget (the row and column buttons of the main window) left of row `fila`
    // or above column `columna`, aligned with its cells. The grid takes ownership.
    void PonerCabeceraFila(int fila, QWidget* w);
    void PonerCabeceraColumna(int columna, QWidget* w);
    // Places `w` right of the cell of `valor` (the order box beside each number of the own
    // systems); the grid takes ownership. Not combined with column headers.
    void PonerJunto(int valor, QWidget* w);
    // How long a typed digit waits for the next one before it toggles its number.
    static constexpr int kPausaDigitosMs = 1000;
    // A display grid: the marks change only through Marcar; clicks and keys do nothing.
    void PonerSoloLectura(bool soloLectura);

signals:
    // A click, Space or typed digits toggled `valor` (enabled cells only).
    void Conmutado(int valor);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Pulsada(int valor);
    bool MoverFoco(int valor, int key);
    bool Teclear(const QKeyEvent& tecla);
    void TerminarNumero();
    int ValorEn(int fila, int columna) const;
    void HacerActual(int valor);
    int ColumnaLayout(int columna) const { return conJunto_ ? 2 * columna + 1 : columna + 1; }
    Disposicion disposicion_;
    QGridLayout* rejilla_;              // owned through the widget
    std::vector<CeldaRejilla*> celdas_; // index valor-1, owned by this widget
    int actual_ = 1;                    // the one cell Tab stops at
    bool conJunto_ = false;             // a widget beside each cell: two layout columns per column
    bool soloLectura_ = false;
    int tecleado_ = -1; // digits typed so far, -1 when none
    QTimer* pausa_;     // ends the typed number after a pause; owned through the widget
};

} // namespace praxi::ui
