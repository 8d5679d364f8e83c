#pragma once
// frmFiltroPOSICIONES: the numbers allowed at each position of the sorted bet, "BOLA 1" (the
// smallest) to "BOLA 6" (the largest). Every click is stored at once; there is no check.

#include <array>

#include "ui/filtros/editor_filtro.h"

namespace praxi::ui {

class PanelNumeros;

class frmFiltroPOSICIONES : public EditorFiltro {
    Q_OBJECT
public:
    frmFiltroPOSICIONES(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre);

private:
    std::array<PanelNumeros*, 6> paneles_{};
};

} // namespace praxi::ui
