#pragma once
// frmFiltroGRUPOS: up to 150 groups of numbers with their allowed hits, three at a time in
// blocks. Every click is stored at once; closing checks that groups and hits go together.

#include <array>

#include "ui/filtros/editor_filtro.h"

namespace praxi::ui {

class NavegadorBloques;
class PanelNumeros;

class frmFiltroGRUPOS : public EditorFiltro {
    Q_OBJECT
public:
    frmFiltroGRUPOS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre);

protected:
    bool ComprobarCierre() override;

private:
    int Grupo(int panel) const; // the group panel k shows: (block - 1) * 3 + k + 1
    void MostrarBloque();

    NavegadorBloques* bloques_;
    std::array<PanelNumeros*, 3> paneles_{};
    std::array<QLineEdit*, 3> txtAciertos_{};
};

} // namespace praxi::ui
