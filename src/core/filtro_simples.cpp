// The five simple filters: DISTANCIAS, PARES E IMPARES, SEGUIDOS, SUMAS and TERMINACIONES.
// Each decision is reduced to small tables built once per pass, so a bet costs a few lookups.

#include "core/filtro_comun.h"

namespace praxi {

using detalle::Recorrer;

int32_t FiltrarDistancias(const ParametrosFiltros& p, ContextoFiltros& c) {
    // acepta[k][d]: pair k allows distance d; a pair with both bounds 0 allows every distance.
    std::array<std::array<uint8_t, kMaxNumero + 1>, 6> acepta{};
    for (int k = 0; k < 6; ++k) {
        const int minimo = p.DistanciaMinima[k];
        const int maximo = p.DistanciaMaxima[k];
        const bool activa = minimo != 0 || maximo != 0;
        for (int d = 0; d <= kMaxNumero; ++d)
            acepta[k][d] = !activa || (d >= minimo && d <= maximo);
    }
    return Recorrer(c, [&](const Combinacion& x) {
        const int pasa = acepta[0][x[1] - x[0]] & acepta[1][x[2] - x[1]] & acepta[2][x[3] - x[2]] &
                         acepta[3][x[4] - x[3]] & acepta[4][x[5] - x[4]] & acepta[5][x[5] - x[0]];
        return pasa == 0;
    });
}

int32_t FiltrarParesImpares(const ParametrosFiltros& p, ContextoFiltros& c) {
    if (std::find(p.ParesActivos.begin(), p.ParesActivos.end(), 1) == p.ParesActivos.end())
        return 0;
    return Recorrer(c, [&](const Combinacion& x) {
        int pares = 0;
        for (const uint8_t n : x)
            pares += (n & 1) == 0;
        return p.ParesActivos[pares] == 0;
    });
}

int32_t FiltrarSeguidos(const ParametrosFiltros& p, ContextoFiltros& c) {
    const auto& figuras = p.FigurasSeguidos;
    const bool porLargo = std::find(p.NumerosSeguidos.begin(), p.NumerosSeguidos.end(), 1) != p.NumerosSeguidos.end();
    const bool porFigura = std::find(figuras.begin() + 1, figuras.end(), 1) != figuras.end();
    if (!porLargo && !porFigura)
        return 0;
    // The runs of a bet depend only on which of its five neighbour pairs are consecutive:
    // bit i of the pattern says x(i+2) = x(i+1) + 1. Decide each of the 32 patterns once.
    std::array<uint8_t, 32> falla{};
    for (int patron = 0; patron < 32; ++patron) {
        int largo = 1, mayor = 1, cubos = 0;
        for (int i = 0; i < 5; ++i) {
            if (patron >> i & 1) {
                ++largo;
                continue;
            }
            cubos += largo * largo * largo;
            mayor = std::max(mayor, largo);
            largo = 1;
        }
        cubos += largo * largo * largo;
        mayor = std::max(mayor, largo);
        const int figura = detalle::FiguraPorCubos(cubos);
        falla[patron] = (porFigura && figuras[figura] == 0) || (porLargo && p.NumerosSeguidos[mayor] != 1);
    }
    return Recorrer(c, [&](const Combinacion& x) {
        unsigned patron = 0;
        for (int i = 0; i < 5; ++i)
            patron |= static_cast<unsigned>(x[i + 1] - x[i] == 1) << i;
        return falla[patron] != 0;
    });
}

int32_t FiltrarSumas(const ParametrosFiltros& p, ContextoFiltros& c) {
    constexpr int kSumaMayor = 6 * kMaxNumero;
    std::array<uint8_t, kSumaMayor + 1> permitida{};
    bool alguno = false;
    for (int j = 1; j <= 6; ++j) {
        if (p.SumaMinima[j] == 0 && p.SumaMaxima[j] == 0)
            continue;
        alguno = true;
        for (int s = 0; s <= kSumaMayor; ++s)
            permitida[s] |= s >= p.SumaMinima[j] && s <= p.SumaMaxima[j];
    }
    if (!alguno)
        return 0;
    return Recorrer(c, [&](const Combinacion& x) {
        const int suma = x[0] + x[1] + x[2] + x[3] + x[4] + x[5];
        return permitida[suma] == 0;
    });
}

int32_t FiltrarTerminaciones(const ParametrosFiltros& p, ContextoFiltros& c) {
    const auto& figuras = p.FigurasTerminaciones;
    const bool porFigura = std::find(figuras.begin() + 1, figuras.end(), 1) != figuras.end();
    std::array<int, 10> digitosActivos{};
    int nActivos = 0;
    for (int d = 0; d <= 9; ++d)
        if (std::find(p.TerminadosEn[d].begin(), p.TerminadosEn[d].end(), 1) != p.TerminadosEn[d].end())
            digitosActivos[nActivos++] = d;
    // By sum of cubes of the digit counts (see FiguraPorCubos). The endings table is the SEGUIDOS
    // numbering minus one; "6-0" cannot happen with numbers 1..31 and would fail like an unmarked figure.
    constexpr int kCubosMayor = 216;
    std::array<uint8_t, kCubosMayor + 1> figuraFalla{};
    for (int k = 0; k <= kCubosMayor; ++k) {
        const int f = detalle::FiguraPorCubos(k);
        figuraFalla[k] = porFigura && (f < 2 || figuras[f - 1] == 0);
    }
    const int sumaMinima = p.SumaTerminacionesMinimo;
    const int sumaMaxima = p.SumaTerminacionesMaximo;

    return Recorrer(c, [&](const Combinacion& x) {
        std::array<uint8_t, 10> cuenta{};
        int cubos = 0, suma = 0;
        for (const uint8_t n : x) {
            const int d = n % 10;
            cubos += detalle::IncrementoCubo(cuenta[d]);
            ++cuenta[d];
            suma += d;
        }
        if (figuraFalla[cubos])
            return true;
        if (suma < sumaMinima || suma > sumaMaxima)
            return true;
        for (int i = 0; i < nActivos; ++i) {
            const int d = digitosActivos[i];
            if (p.TerminadosEn[d][cuenta[d]] == 0)
                return true;
        }
        return false;
    });
}

} // namespace praxi
