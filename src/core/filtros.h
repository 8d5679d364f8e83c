#pragma once
// The filter pipeline: nine evaluators, each one pass over the initial bets that marks the
// failing ones in ApuestaEliminada and returns how many it removed.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/juego.h"
#include "core/parametros_filtros.h"

namespace praxi {

// Captions and texts of each filter, by filter index.
struct NombresFiltro {
    std::string_view etiqueta;  // lblFiltro caption: "Distancias"
    std::string_view progreso;  // "Filtrando ... Distancias"
    std::string_view nombreXml; // name in the BASE file: "DISTANCIAS"
    std::string_view informe;   // label in the eliminated-bets report: "DISTANCIAS: "
};
extern const std::array<NombresFiltro, kNumFiltros> kNombresFiltros;

// Run figures of SEGUIDOS [1..11] and endings figures of TERMINACIONES [1..10]; [0] unused.
extern const std::array<std::string_view, 12> kFigurasSeguidos;
extern const std::array<std::string_view, 11> kFigurasTerminaciones;

// What the evaluators work on: the initial bets as positions into NumerosJugados, and the
// removal flags (0 kept, 1 removed), both indexed by row 0..nApuestas-1.
struct ContextoFiltros {
    const std::vector<Combinacion>& TablaApuestas;
    const NumerosJugados& jugados;
    std::vector<uint8_t>& ApuestaEliminada;
};

int32_t FiltrarDistancias(const ParametrosFiltros& p, ContextoFiltros& c);
int32_t FiltrarGrupos(const ParametrosFiltros& p, ContextoFiltros& c);
int32_t FiltrarGruposRelacionados(const ParametrosFiltros& p, ContextoFiltros& c);
int32_t FiltrarGruposApuestas(const ParametrosFiltros& p, const ApuestasDeGrupos& g, ContextoFiltros& c);
int32_t FiltrarParesImpares(const ParametrosFiltros& p, ContextoFiltros& c);
int32_t FiltrarSeguidos(const ParametrosFiltros& p, ContextoFiltros& c);
int32_t FiltrarSumas(const ParametrosFiltros& p, ContextoFiltros& c);
int32_t FiltrarTerminaciones(const ParametrosFiltros& p, ContextoFiltros& c);
int32_t FiltrarPosiciones(const ParametrosFiltros& p, ContextoFiltros& c);

// Called with the filter index just before each switched-on filter runs.
using AvisoFiltro = std::function<void(int filtro)>;

// Runs the switched-on filters 0..8 in order; fills `eliminadas` (cleared first) and returns
// the total number of bets removed. `detener`, when given, is tested before each filter: once
// set, the remaining filters are skipped and the counts are incomplete.
int32_t AplicarFiltros(const InterruptoresFiltros& activos, const ParametrosFiltros& p, const ApuestasDeGrupos& g,
                       ContextoFiltros& c, EliminadasPorFiltro& eliminadas, const AvisoFiltro& aviso = {},
                       const std::atomic<bool>* detener = nullptr);

} // namespace praxi
