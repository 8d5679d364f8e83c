#pragma once
// frmFiltroSEGUIDOS: the allowed longest runs (picked with "M" and stored at once) and the run
// figures (stored when the window closes; there is no check).

#include <vector>

#include "ui/filtros/editor_filtro.h"

class QCheckBox;

namespace praxi::ui {

class frmFiltroSEGUIDOS : public EditorFiltro {
    Q_OBJECT
public:
    frmFiltroSEGUIDOS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre);

protected:
    bool ComprobarCierre() override;

private:
    QLineEdit* txtNumero_;
    std::vector<QCheckBox*> chkFigura_; // [1..11]; [0] unused
};

} // namespace praxi::ui
