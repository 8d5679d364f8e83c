#pragma once
// frmFiltroPARESIMPARES: which counts of even numbers a bet may have. Every box is stored the
// moment it is clicked; there is no closing check.

#include <array>

#include "ui/filtros/editor_filtro.h"

class QCheckBox;

namespace praxi::ui {

class frmFiltroPARESIMPARES : public EditorFiltro {
    Q_OBJECT
public:
    frmFiltroPARESIMPARES(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre);

private:
    std::array<QCheckBox*, 7> chkParesImpares_{};
};

} // namespace praxi::ui
