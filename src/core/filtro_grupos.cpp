// GRUPOS DE NUMEROS. Every group in use (1..150) has its own pass in order, and a bet removed by
// one group is not seen by the next ones; a single pass that removes a bet at its first failing
// group removes and counts exactly the same bets. The hits of all groups are counted at once,
// one bit lane per group, and kept per slot so that bets sharing leading slots reuse them.

#include "core/filtro_comun.h"

namespace praxi {

namespace {

constexpr size_t kPalabras = (kMaxGrupos + 63) / 64;
using Bits = std::array<uint64_t, kPalabras>;
using PlanosGrupos = detalle::Planos<kPalabras>;

void Poner(Bits& b, int carril) {
    b[carril >> 6] |= uint64_t{1} << (carril & 63);
}

bool Alguno(const Bits& b) {
    uint64_t o = 0;
    for (const uint64_t w : b)
        o |= w;
    return o != 0;
}

} // namespace

int32_t FiltrarGrupos(const ParametrosFiltros& p, ContextoFiltros& c) {
    Bits enUso{};
    std::array<Bits, kMaxNumero + 1> miembros{}; // miembros[x]: groups that hold number x
    std::array<Bits, 8> permitido{};             // permitido[h]: groups that allow h hits
    for (int g = 1; g <= kMaxGrupos; ++g) {
        const int carril = g - 1;
        for (int x = 1; x <= kMaxNumero; ++x)
            if (p.GruposNumeros[g][x] == 1) {
                Poner(miembros[x], carril);
                Poner(enUso, carril);
            }
        for (int h = 0; h <= kNumerosPorApuesta; ++h)
            if (p.GruposAciertos[g][h] == 1)
                Poner(permitido[h], carril);
    }
    if (!Alguno(enUso))
        return 0;
    std::array<detalle::TablaMux, kPalabras> tabla{};
    for (size_t w = 0; w < kPalabras; ++w) {
        std::array<uint64_t, 8> t{};
        for (int h = 0; h < 8; ++h)
            t[h] = permitido[h][w];
        tabla[w] = detalle::TablaMux::Desde(t);
    }

    std::array<PlanosGrupos, kNumerosPorApuesta + 1> nivel{}; // nivel[d]: hits of the first d slots
    detalle::CachePrefijo<kNumerosPorApuesta - 1> cache;
    return detalle::Recorrer(c, [&](const Combinacion& x) {
        cache.Avanzar(x, [&](int d, int numero) { detalle::SumarBit(nivel[d], miembros[numero], nivel[d + 1]); });
        PlanosGrupos& h = nivel[kNumerosPorApuesta];
        detalle::SumarBit(nivel[kNumerosPorApuesta - 1], miembros[x[kNumerosPorApuesta - 1]], h);
        uint64_t falla = 0;
        for (size_t w = 0; w < kPalabras; ++w)
            falla |= enUso[w] & ~tabla[w].Elegir(h.b0[w], h.b1[w], h.b2[w]);
        return falla != 0;
    });
}

} // namespace praxi
