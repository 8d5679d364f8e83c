#pragma once
// What every filter editor shares: a modal dialog on the filter options that ticks its filter's
// switch on the main window when the player edits, a "&Volver" button, and a closing check that
// every way of closing goes through (the button, the close box, Escape).

#include <QDialog>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/juego.h"
#include "core/parametros_filtros.h"
#include "ui/widgets/fabrica.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace praxi::ui {

// What a filter editor may touch: the filter options it edits (part of the setup) and, only to
// read, the marked numbers. Nothing else of the program's state reaches an editor.
struct EdicionFiltro {
    praxi::ParametrosFiltros& filtros;
    const praxi::Seleccion& seleccion;
};

class EditorFiltro : public QDialog {
    Q_OBJECT
public:
    // Ticks the switch of filter i on the main window.
    using ActivarFiltro = std::function<void(int filtro)>;

    EditorFiltro(const EdicionFiltro& edicion, int filtro, ActivarFiltro activar, QWidget* padre);

    void done(int resultado) override;
    void reject() override;

protected:
    // The closing check: shows its message and returns false to keep the window open; stores
    // what is stored on closing when it passes.
    virtual bool ComprobarCierre() { return true; }

    // Ticks this editor's filter switch.
    void Activar();
    // Only "&Volver" closes: the close box is removed, a close request is refused and Escape
    // presses the button.
    void SoloVolver();
    // Shows an error message box titled "PRAXILANDOR".
    void Error(const QString& texto);

    // The "&Volver" button, wired to close through the check.
    QPushButton* CrearVolver();
    // A numeric box of at most `maximo` characters (wider when the state holds a longer value):
    // digits only by any route, and every typed key ticks the switch, even a dropped one.
    QLineEdit* CajaNumero(const QString& nombre, const QString& accesible, int valor, int maximo);
    // A read-only box listing the allowed values of a row.
    QLineEdit* CajaLista(const QString& nombre, const QString& accesible);

    // The caller side of frmAciertos: fills the shared selection from `*fila`, opens the dialog
    // for `minimo`..6 and, when it closes, copies the selection back, rebuilds `caja` and ticks
    // the switch, whether or not the player changed anything.
    void EditarAciertos(praxi::Fila7* fila, int minimo, QLineEdit* caja);

    // The FIGURAS panel of SEGUIDOS and TERMINACIONES: rows "1." ... with figure f and its box
    // chkFigura_<f>, ticked where `marcas[f]` is not 0; a click on any box ticks the switch.
    // `figuras` and `marcas` are indexed from 1 ([0] unused); the boxes go into `casillas` the same way.
    QGroupBox* CrearPanelFiguras(std::span<const std::string_view> figuras, std::span<const uint8_t> marcas,
                                 std::vector<QCheckBox*>& casillas);

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

    const praxi::Seleccion& seleccion_;
    praxi::ParametrosFiltros& p_;

private:
    int filtro_;
    ActivarFiltro activar_;
    bool soloVolver_ = false;
    bool volviendo_ = false;
    // The values the hits dialog edits while it is open: the dialog's own, not the program's.
    praxi::Fila7 aciertosSeleccionados_{};
};

// "0,2,3": the values whose flag is 1, ascending, joined by commas.
QString ListaValores(const praxi::Fila7& fila);

} // namespace praxi::ui
