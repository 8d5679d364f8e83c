#pragma once
// A small table of initial bets for the filter tests.

#include <vector>

#include "core/calculo.h"
#include "core/filtros.h"

namespace praxi::prueba {

struct Mesa {
    NumerosJugados jugados;
    std::vector<Combinacion> TablaApuestas;
    std::vector<uint8_t> ApuestaEliminada;

    // Every bet of the given numbers (ascending), in generation order.
    static Mesa De(const std::vector<int>& numeros) {
        Mesa m;
        for (int x : numeros)
            m.jugados.numero[++m.jugados.n] = static_cast<uint8_t>(x);
        m.TablaApuestas = GenerarCombinaciones(m.jugados.n);
        m.ApuestaEliminada.assign(m.TablaApuestas.size(), 0);
        return m;
    }
    static Mesa Todas() {
        std::vector<int> v;
        for (int x = 1; x <= kMaxNumero; ++x)
            v.push_back(x);
        return De(v);
    }
    ContextoFiltros Contexto() { return ContextoFiltros{TablaApuestas, jugados, ApuestaEliminada}; }
    Combinacion Numeros(size_t i) const {
        Combinacion x;
        for (int s = 0; s < 6; ++s)
            x[s] = jugados.numero[TablaApuestas[i][s]];
        return x;
    }
    size_t Quedan() const {
        size_t n = 0;
        for (uint8_t e : ApuestaEliminada)
            n += e == 0;
        return n;
    }
};

} // namespace praxi::prueba
