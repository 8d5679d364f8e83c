#pragma once
// frmFiltroGRURELACIONADOS: 50 blocks of six subgroups of numbers and six conditions of hits.
// The six panels stand in one row (scrolling only on a narrow screen); every click is stored at once. Only "&Volver"
// closes, after a check of every block, and closing moves each block's subgroups with numbers to the front.

#include <array>

#include "ui/filtros/editor_filtro.h"

class QLabel;
class QScrollArea;

namespace praxi::ui {

class NavegadorBloques;
class PanelNumeros;

class frmFiltroGRURELACIONADOS : public EditorFiltro {
    Q_OBJECT
public:
    frmFiltroGRURELACIONADOS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre);
    ~frmFiltroGRURELACIONADOS() override;

protected:
    bool ComprobarCierre() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* CrearCondiciones();
    void AjustarContenedor();
    int Fila(int k) const; // row of subgroup / condition k (0-based) of the shown block
    void MostrarBloque();
    void AsegurarVisible(QWidget* ahora);

    NavegadorBloques* bloques_;
    QLabel* lblIntervaloSubgrupos_;
    QScrollArea* picContenedor_;
    std::array<PanelNumeros*, 6> paneles_{};
    std::array<QLineEdit*, 6> txtAciertos_{};
    QMetaObject::Connection enfoque_; // the application's focus changes, followed to scroll
};

// Moves, in every block, the subgroups with at least one number to the front in their order;
// the rows left at the end are cleared. The conditions stay where they are.
void CompactarSubgrupos(praxi::ParametrosFiltros& p);

} // namespace praxi::ui
