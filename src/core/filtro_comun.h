#pragma once
// Pieces shared by the evaluators (internal to the engine): the common pass over the bets,
// the figure of a split of six numbers, and 3-bit counters kept bit-sliced over many lanes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/filtros.h"

namespace praxi::detalle {

// The six numbers (not positions) of a bet, ascending.
inline Combinacion NumerosDe(const Combinacion& posiciones, const NumerosJugados& nj) {
    Combinacion x;
    for (int s = 0; s < kNumerosPorApuesta; ++s)
        x[s] = nj.numero[posiciones[s]];
    return x;
}

// One pass over the bets: removed bets are skipped, `falla(numbers)` decides each of the others,
// and failures are marked and counted. `falla` may keep state between bets (prefix caches).
template <class Falla> int32_t Recorrer(ContextoFiltros& c, Falla&& falla) {
    const size_t total = std::min(c.TablaApuestas.size(), c.ApuestaEliminada.size());
    int32_t quitadas = 0;
    for (size_t i = 0; i < total; ++i) {
        if (c.ApuestaEliminada[i] != 0)
            continue;
        if (falla(NumerosDe(c.TablaApuestas[i], c.jugados))) {
            c.ApuestaEliminada[i] = 1;
            ++quitadas;
        }
    }
    return quitadas;
}

// Per-slot partial results of consecutive bets. Rows come in lexicographic order, so a bet
// shares its leading slots with the previous one: only the slots after the first change are
// worked again. `sumar(d, numero)` extends level d to level d + 1 with the bet's number at slot
// d, for d below `Profundidad`. Returns true when some slot was worked again.
template <int Profundidad> class CachePrefijo {
public:
    template <class Sumar> bool Avanzar(const Combinacion& x, Sumar&& sumar) {
        int d = 0;
        while (d < validos_ && x[d] == previo_[d])
            ++d;
        if (d >= Profundidad)
            return false;
        for (; d < Profundidad; ++d) {
            sumar(d, x[d]);
            previo_[d] = x[d];
        }
        validos_ = Profundidad;
        return true;
    }

private:
    Combinacion previo_{};
    int validos_ = 0;
};

// Figure of a split of six items into parts, numbered as the SEGUIDOS table ("6-0" = 1 ...
// "1-1-1-1-1-1" = 11; the TERMINACIONES table is the same minus one). The sum of the cubes of
// the part sizes differs for each of the eleven splits, so it identifies the figure. 0 = none.
inline int FiguraPorCubos(int sumaCubos) {
    constexpr std::array<int, 12> kCubos{0, 216, 126, 72, 66, 54, 36, 30, 24, 18, 12, 6};
    for (int f = 1; f < static_cast<int>(kCubos.size()); ++f)
        if (kCubos[f] == sumaCubos)
            return f;
    return 0;
}

// Cube increase when a part grows from c to c + 1.
inline constexpr int IncrementoCubo(int c) {
    return 3 * c * c + 3 * c + 1;
}

// Lane counters of 0..7 kept as three bit planes (bit 0, 1 and 2 of every lane), `palabras`
// words each.
struct PlanosVista {
    uint64_t* b0;
    uint64_t* b1;
    uint64_t* b2;
};

// r := a + e for a one-bit addend per lane (no lane ever passes 7). r may be a.
inline void SumarBit(const PlanosVista& a, const uint64_t* e, const PlanosVista& r, size_t palabras) {
    for (size_t w = 0; w < palabras; ++w) {
        const uint64_t c0 = a.b0[w] & e[w];
        const uint64_t c1 = a.b1[w] & c0;
        r.b0[w] = a.b0[w] ^ e[w];
        r.b1[w] = a.b1[w] ^ c0;
        r.b2[w] = a.b2[w] ^ c1;
    }
}

// The same planes with a size known at compile time.
template <size_t W> struct Planos {
    std::array<uint64_t, W> b0{}, b1{}, b2{};
    PlanosVista Vista() { return {b0.data(), b1.data(), b2.data()}; }
};

template <size_t W> inline void SumarBit(Planos<W>& a, const std::array<uint64_t, W>& e, Planos<W>& r) {
    SumarBit(a.Vista(), e.data(), r.Vista(), W);
}

// Per-lane truth table over a counter value 0..7, prepared for an eight-way multiplexer:
// lanes whose entry for value h is true have their bit set in t[h].
struct TablaMux {
    uint64_t t0, x01, t2, x23, t4, x45, t6, x67;

    static TablaMux Desde(const std::array<uint64_t, 8>& t) {
        return {t[0], t[0] ^ t[1], t[2], t[2] ^ t[3], t[4], t[4] ^ t[5], t[6], t[6] ^ t[7]};
    }
    // The entry of each lane at the counter value held by the planes p0, p1, p2.
    uint64_t Elegir(uint64_t p0, uint64_t p1, uint64_t p2) const {
        const uint64_t l0 = t0 ^ (x01 & p0);
        const uint64_t l1 = t2 ^ (x23 & p0);
        const uint64_t l2 = t4 ^ (x45 & p0);
        const uint64_t l3 = t6 ^ (x67 & p0);
        const uint64_t m0 = l0 ^ ((l0 ^ l1) & p1);
        const uint64_t m1 = l2 ^ ((l2 ^ l3) & p1);
        return m0 ^ ((m0 ^ m1) & p2);
    }
};

} // namespace praxi::detalle
