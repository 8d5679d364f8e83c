/*
 * Runs the switched-on filters in the fixed order of the Filtro enum, each one working on the
 * shared context and returning how many bets it removed. The per-filter counts go to eliminadas,
 * and their sum is returned.
 */
#include "core/filtros.h"

namespace praxi {

int32_t AplicarFiltros(const InterruptoresFiltros& activos, const ParametrosFiltros& p, const ApuestasDeGrupos& g,
                       ContextoFiltros& c, EliminadasPorFiltro& eliminadas, const AvisoFiltro& aviso,
                       const std::atomic<bool>* detener) {
    // A filter that is off, or that is skipped because of a stop, keeps a count of zero.
    eliminadas.fill(0);
    int32_t total = 0;
    for (int i = 0; i < kNumFiltros; ++i) {
        if (!activos[i])
            continue;
        // The stop flag is checked only between filters, so a filter already running finishes. A
        // null pointer means there is no stop.
        if (detener != nullptr && detener->load(std::memory_order_relaxed))
            break;
        // aviso receives the filter index just before that filter runs, for example 4 for PARES E
        // IMPARES.
        if (aviso)
            aviso(i);
        switch (i) {
        case kDistancias:
            eliminadas[i] = FiltrarDistancias(p, c);
            break;
        case kGrupos:
            eliminadas[i] = FiltrarGrupos(p, c);
            break;
        case kGruposRelacionados:
            eliminadas[i] = FiltrarGruposRelacionados(p, c);
            break;
        case kGruposApuestas:
            eliminadas[i] = FiltrarGruposApuestas(p, g, c);
            break;
        case kParesImpares:
            eliminadas[i] = FiltrarParesImpares(p, c);
            break;
        case kSeguidos:
            eliminadas[i] = FiltrarSeguidos(p, c);
            break;
        case kSumas:
            eliminadas[i] = FiltrarSumas(p, c);
            break;
        case kTerminaciones:
            eliminadas[i] = FiltrarTerminaciones(p, c);
            break;
        case kPosiciones:
            eliminadas[i] = FiltrarPosiciones(p, c);
            break;
        }
        total += eliminadas[i];
    }
    return total;
}

} // namespace praxi
