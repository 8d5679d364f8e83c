#pragma once
// frmFiltroSUMAS: six alternative intervals of the sum of a bet, stored only when the closing
// check passes for all six.

#include <array>

#include "ui/filtros/editor_filtro.h"

namespace praxi::ui {

class frmFiltroSUMAS : public EditorFiltro {
    Q_OBJECT
public:
    frmFiltroSUMAS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre);

protected:
    bool ComprobarCierre() override;

private:
    std::array<QLineEdit*, 6> txtSumaMinima_{}; // box j - 1 is interval j
    std::array<QLineEdit*, 6> txtSumaMaxima_{};
};

} // namespace praxi::ui
