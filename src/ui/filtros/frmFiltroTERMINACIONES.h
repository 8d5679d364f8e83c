#pragma once
// frmFiltroTERMINACIONES: the allowed counts of each ending digit (picked with "M" and stored at
// once), the bounds of the sum of the endings and the endings figures (stored when the closing
// check passes).

#include <array>
#include <vector>

#include "ui/filtros/editor_filtro.h"

namespace praxi::ui {

class frmFiltroTERMINACIONES : public EditorFiltro {
    Q_OBJECT
public:
    frmFiltroTERMINACIONES(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre);

protected:
    bool ComprobarCierre() override;

private:
    QWidget* CrearFilasDigitos();
    std::array<QLineEdit*, 10> txtAciertos_{};
    QLineEdit* txtSumaTerminacionesMinimo_ = nullptr;
    QLineEdit* txtSumaTerminacionesMaximo_ = nullptr;
    std::vector<QCheckBox*> chkFigura_; // [1..10]; [0] unused
};

} // namespace praxi::ui
