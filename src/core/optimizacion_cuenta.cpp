// The plain count that re-checks every optimized result: each conditioned bet against each bet
// of the result, by the numbers they share. Deliberately independent of the search's tables.
#include <bit>

#include "core/optimizacion.h"

namespace praxi {

int64_t ContarCubiertas(const NumerosJugados& jugados, const std::vector<Combinacion>& condicionadas,
                        const std::vector<Combinacion>& apuestas, int garantia) {
    std::vector<uint64_t> elegidas;
    elegidas.reserve(apuestas.size());
    for (const Combinacion& a : apuestas) {
        uint64_t m = 0;
        for (uint8_t x : a)
            m |= uint64_t{1} << x;
        elegidas.push_back(m);
    }
    int64_t cubiertas = 0;
    for (const Combinacion& c : condicionadas) {
        uint64_t m = 0;
        for (uint8_t p : c)
            m |= uint64_t{1} << jugados.numero[p];
        for (uint64_t e : elegidas) {
            if (std::popcount(m & e) >= garantia) {
                ++cubiertas;
                break;
            }
        }
    }
    return cubiertas;
}

} // namespace praxi
