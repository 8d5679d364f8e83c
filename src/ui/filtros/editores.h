#pragma once
// The editor window of each filter, as the main window's filter labels open them.

#include "ui/filtros/editor_filtro.h"

namespace praxi::ui {

// A new editor of filter `filtro` (a child of `padre`, not shown yet); nullptr for a filter
// whose editor this version does not have.
EditorFiltro* CrearEditorFiltro(int filtro, const EdicionFiltro& edicion, EditorFiltro::ActivarFiltro activar,
                                QWidget* padre);

} // namespace praxi::ui
