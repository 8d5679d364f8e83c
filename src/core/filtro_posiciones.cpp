// POSICIONES: the k-th smallest number of a bet must be one of the numbers allowed at position k,
// for every position that allows any.

#include "core/filtro_comun.h"

namespace praxi {

int32_t FiltrarPosiciones(const ParametrosFiltros& p, ContextoFiltros& c) {
    // permitidos[k]: bit x set when number x is allowed at position k + 1; all ones when the
    // position is not active, so it lets everything through.
    std::array<uint32_t, kNumerosPorApuesta> permitidos{};
    for (int k = 0; k < kNumerosPorApuesta; ++k) {
        for (int x = 1; x <= kMaxNumero; ++x)
            if (p.NumerosPosicion[k + 1][x] == 1)
                permitidos[k] |= 1u << x;
        if (permitidos[k] == 0)
            permitidos[k] = ~0u;
    }
    return detalle::Recorrer(c, [&](const Combinacion& x) {
        uint32_t pasa = 1;
        for (int k = 0; k < kNumerosPorApuesta; ++k)
            pasa &= permitidos[k] >> x[k];
        return (pasa & 1) == 0;
    });
}

} // namespace praxi
