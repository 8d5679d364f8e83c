// Placeholder evaluators until the filters land: they remove nothing.
#include "core/filtros.h"

namespace praxi {

int32_t FiltrarDistancias(const ParametrosFiltros&, ContextoFiltros&) { return 0; }
int32_t FiltrarGrupos(const ParametrosFiltros&, ContextoFiltros&) { return 0; }
int32_t FiltrarGruposRelacionados(const ParametrosFiltros&, ContextoFiltros&) { return 0; }
int32_t FiltrarGruposApuestas(const ParametrosFiltros&, const ApuestasDeGrupos&, ContextoFiltros&) { return 0; }
int32_t FiltrarParesImpares(const ParametrosFiltros&, ContextoFiltros&) { return 0; }
int32_t FiltrarSeguidos(const ParametrosFiltros&, ContextoFiltros&) { return 0; }
int32_t FiltrarSumas(const ParametrosFiltros&, ContextoFiltros&) { return 0; }
int32_t FiltrarTerminaciones(const ParametrosFiltros&, ContextoFiltros&) { return 0; }
int32_t FiltrarPosiciones(const ParametrosFiltros&, ContextoFiltros&) { return 0; }

} // namespace praxi
