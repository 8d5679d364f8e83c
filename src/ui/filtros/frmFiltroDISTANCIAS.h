#pragma once
// frmFiltroDISTANCIAS: the bounds of the distances between neighbouring numbers and of the
// spread of a bet. The boxes are stored only when the closing check passes.

#include <array>

#include "ui/filtros/editor_filtro.h"

namespace praxi::ui {

class frmFiltroDISTANCIAS : public EditorFiltro {
    Q_OBJECT
public:
    frmFiltroDISTANCIAS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre);

protected:
    bool ComprobarCierre() override;

private:
    std::array<QLineEdit*, 6> txtMinimo_{}; // txtDistancia12Min ... txtDistancia16Min
    std::array<QLineEdit*, 6> txtMaximo_{};
};

} // namespace praxi::ui
