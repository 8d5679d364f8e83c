/*
 * Maps a filter index to the editor subclass that edits it. Each subclass takes the shared edit
 * bundle and the switch callback and supplies its own filter constant to the base. An index with
 * no case gets nullptr, so callers must check the result before showing it.
 */
#include "ui/filtros/editores.h"

#include "ui/filtros/frmFiltroDISTANCIAS.h"
#include "ui/filtros/frmFiltroGRUPOS.h"
#include "ui/filtros/frmFiltroGRURELACIONADOS.h"
#include "ui/filtros/frmFiltroPARESIMPARES.h"
#include "ui/filtros/frmFiltroPOSICIONES.h"
#include "ui/filtros/frmFiltroSEGUIDOS.h"
#include "ui/filtros/frmFiltroSUMAS.h"
#include "ui/filtros/frmFiltroTERMINACIONES.h"

namespace praxi::ui {

EditorFiltro* CrearEditorFiltro(int filtro, const EdicionFiltro& edicion, EditorFiltro::ActivarFiltro activar,
                                QWidget* padre) {
    // The filter index is not passed on; each editor class sets it itself, so a case must match
    // the class it builds.
    switch (filtro) {
    case praxi::kDistancias:
        return new frmFiltroDISTANCIAS(edicion, std::move(activar), padre);
    case praxi::kGrupos:
        return new frmFiltroGRUPOS(edicion, std::move(activar), padre);
    case praxi::kGruposRelacionados:
        return new frmFiltroGRURELACIONADOS(edicion, std::move(activar), padre);
    case praxi::kParesImpares:
        return new frmFiltroPARESIMPARES(edicion, std::move(activar), padre);
    case praxi::kSeguidos:
        return new frmFiltroSEGUIDOS(edicion, std::move(activar), padre);
    case praxi::kSumas:
        return new frmFiltroSUMAS(edicion, std::move(activar), padre);
    case praxi::kTerminaciones:
        return new frmFiltroTERMINACIONES(edicion, std::move(activar), padre);
    case praxi::kPosiciones:
        return new frmFiltroPOSICIONES(edicion, std::move(activar), padre);
    default:
        return nullptr;
    }
}

} // namespace praxi::ui
