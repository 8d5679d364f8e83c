// GRUPOS RELACIONADOS. Blocks are evaluated in order up to the first one without subgroups; a
// bet fails a block unless each active condition can take its own subgroup in which the bet's
// hits are allowed. As with the groups of numbers, one pass that stops at the first failing block
// removes exactly what one pass per block would. Hits of the subgroups of a block are bytes of
// one word, kept per slot; the verdict of each hit pattern is remembered per block.

#include <vector>

#include "core/filtro_comun.h"

namespace praxi {

namespace {

constexpr int kSubgrupos = 6;

struct Bloque {
    int q = 0;                      // active conditions
    std::array<uint8_t, 8> sirve{}; // sirve[h]: active conditions (bit i = i-th) that allow h hits
    std::vector<uint64_t> recuerdo; // two bits per hit pattern: 1 = passes, 2 = fails, 0 = not seen
};

// kContiene[i]: the subsets (bit S of 64) of six conditions that contain condition i.
constexpr std::array<uint64_t, kSubgrupos> kContiene = [] {
    std::array<uint64_t, kSubgrupos> r{};
    for (int i = 0; i < kSubgrupos; ++i)
        for (int s = 0; s < 64; ++s)
            if (s >> i & 1)
                r[i] |= uint64_t{1} << s;
    return r;
}();

// Packs byte k of `h` (each below 8) into bits 3k..3k+2.
inline uint32_t Empaquetar(uint64_t h) {
    h = (h | (h >> 5)) & 0x003F003F003F003FULL;
    h = (h | (h >> 10)) & 0x00000FFF00000FFFULL;
    return static_cast<uint32_t>((h | (h >> 20)) & 0xFFFFFF);
}

// Whether every condition can be served by a different subgroup. `aciertos` holds the hits of
// subgroup s in byte s. Grows, subgroup by subgroup, the set of condition subsets that can be
// served together; the block passes when the full set is among them.
bool HayAsignacion(const Bloque& b, int m, uint64_t aciertos) {
    uint64_t servibles = 1; // only the empty subset
    for (int s = 0; s < m; ++s) {
        const unsigned sirve = b.sirve[aciertos >> (8 * s) & 0xFF];
        uint64_t nuevos = servibles;
        for (int i = 0; i < b.q; ++i)
            if (sirve >> i & 1)
                nuevos |= (servibles & ~kContiene[i]) << (1u << i);
        servibles = nuevos;
    }
    return (servibles >> ((1u << b.q) - 1) & 1) != 0;
}

bool FilaConUno(const auto& fila) {
    return std::find(fila.begin(), fila.end(), 1) != fila.end();
}
bool FilaNoNula(const auto& fila) {
    return std::find_if(fila.begin(), fila.end(), [](uint8_t v) { return v != 0; }) != fila.end();
}

} // namespace

int32_t FiltrarGruposRelacionados(const ParametrosFiltros& p, ContextoFiltros& c) {
    std::vector<Bloque> bloques;
    std::vector<int> subgrupos;                                                        // m of each block
    std::array<std::array<uint64_t, kBloquesRelacionados>, kMaxNumero + 1> miembros{}; // byte s: in subgroup s
    for (int b = 1; b <= kBloquesRelacionados; ++b) {
        const int o = (b - 1) * kSubgrupos;
        int m = 0;
        for (int k = 1; k <= kSubgrupos; ++k)
            m += FilaConUno(p.SubgruposNumeros[o + k]) ? 1 : 0;
        if (m == 0)
            break; // a block without subgroups ends the list
        Bloque bloque;
        for (int k = 1; k <= kSubgrupos; ++k) {
            if (!FilaNoNula(p.CondicionesAciertos[o + k]))
                continue;
            for (int h = 0; h <= kNumerosPorApuesta; ++h)
                if (p.CondicionesAciertos[o + k][h] == 1)
                    bloque.sirve[h] |= static_cast<uint8_t>(1u << bloque.q);
            ++bloque.q;
        }
        const size_t patrones = size_t{1} << (3 * m);
        bloque.recuerdo.assign((patrones + 31) / 32, 0);
        const size_t indice = bloques.size();
        for (int s = 0; s < m; ++s)
            for (int x = 1; x <= kMaxNumero; ++x)
                if (p.SubgruposNumeros[o + s + 1][x] == 1)
                    miembros[x][indice] |= uint64_t{1} << (8 * s);
        bloques.push_back(std::move(bloque));
        subgrupos.push_back(m);
    }
    const size_t nBloques = bloques.size();
    if (nBloques == 0)
        return 0;

    // nivel[d][b]: hits of the subgroups of block b over the first d slots.
    std::array<std::array<uint64_t, kBloquesRelacionados>, kNumerosPorApuesta> nivel{};
    detalle::CachePrefijo<kNumerosPorApuesta - 1> cache;
    return detalle::Recorrer(c, [&](const Combinacion& x) {
        cache.Avanzar(x, [&](int d, int numero) {
            for (size_t b = 0; b < nBloques; ++b)
                nivel[d + 1][b] = nivel[d][b] + miembros[numero][b];
        });
        const auto& ultimo = miembros[x[kNumerosPorApuesta - 1]];
        for (size_t b = 0; b < nBloques; ++b) {
            Bloque& bloque = bloques[b];
            if (bloque.q == 0)
                return true;
            const uint64_t aciertos = nivel[kNumerosPorApuesta - 1][b] + ultimo[b];
            const uint32_t patron = Empaquetar(aciertos);
            uint64_t& palabra = bloque.recuerdo[patron >> 5];
            const unsigned desplazamiento = (patron & 31) * 2;
            unsigned estado = palabra >> desplazamiento & 3;
            if (estado == 0) {
                estado = HayAsignacion(bloque, subgrupos[b], aciertos) ? 1 : 2;
                palabra |= uint64_t{estado} << desplazamiento;
            }
            if (estado == 2)
                return true;
        }
        return false;
    });
}

} // namespace praxi
