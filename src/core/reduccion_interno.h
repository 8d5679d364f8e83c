#pragma once
// Internals of the reduction engine, shared by its variants. Bets are handled as 0-based
// positions, bit masks over the marked numbers and colex ranks of their 6-subsets of
// positions: a rank indexes flat tables directly, so no key table of 2^n entries is needed.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/aleatorio.h"
#include "core/reduccion.h"

namespace praxi::reduccion {

// C(c, t) for c = 0..32, t = 0..8 (0 when t > c).
struct TablaBinomios {
    int32_t v[33][9]{};
    constexpr TablaBinomios() {
        for (int c = 0; c <= 32; ++c) {
            v[c][0] = 1;
            for (int t = 1; t <= 8; ++t)
                v[c][t] = c == 0 ? 0 : v[c - 1][t - 1] + v[c - 1][t];
        }
    }
};
inline constexpr TablaBinomios kC{};

// Colex rank of k ascending 0-based positions: sum of C(c[t], t + 1).
inline int32_t RangoColex(const uint8_t* c, int k) {
    int32_t r = 0;
    for (int t = 0; t < k; ++t)
        r += kC.v[c[t]][t + 1];
    return r;
}

// One conditioned bet in the engine's forms.
struct ApuestaInterna {
    uint8_t p[kNumerosPorApuesta]; // 0-based positions, ascending
    uint32_t mascara;              // bit p set for each position
    int32_t rango;                 // colex rank of p
};

// The conditioned bets and the direct index rank -> conditioned bet (-1: not conditioned).
struct TablaReduccion {
    int n = 0;
    std::vector<ApuestaInterna> apuestas;
    std::vector<int32_t> porRango;      // C(n, 6) entries
    std::vector<uint64_t> condicionada; // the same as bits: small enough to stay in cache

    void Construir(const EntradaReduccion& e);
    bool Condicionada(int32_t rango) const {
        return (condicionada[static_cast<size_t>(rango) >> 6] >> (rango & 63)) & 1u;
    }
    int32_t Total() const { return static_cast<int32_t>(apuestas.size()); }
};

// Calls f(rank) for every 6-subset of positions within Hamming distance `radio` (0, 2 or 4) of
// the bet: the bet itself, then those sharing five, then those sharing four numbers.
// Ranks are combined from prefix sums so that each neighbour costs one or two additions.
template <class F> inline void RecorrerBola(int n, const ApuestaInterna& a, int radio, F&& f) {
    f(a.rango);
    if (radio < 2)
        return;
    const uint8_t* c = a.p;
    uint8_t fuera[32];   // positions not in the bet, ascending
    uint8_t menores[32]; // how many positions of the bet lie below each of them
    int m = 0;
    for (int b = 0, g = 0; b < n; ++b) {
        if ((a.mascara >> b) & 1u) {
            ++g;
        } else {
            fuera[m] = static_cast<uint8_t>(b);
            menores[m] = static_cast<uint8_t>(g);
            ++m;
        }
    }
    for (int i = 0; i < 6; ++i) {
        int x[5];
        for (int t = 0, s = 0; t < 6; ++t)
            if (t != i)
                x[s++] = c[t];
        int32_t bajo[6], alto[6]; // sums of the kept positions below / above the added one
        bajo[0] = 0;
        for (int t = 0; t < 5; ++t)
            bajo[t + 1] = bajo[t] + kC.v[x[t]][t + 1];
        alto[5] = 0;
        for (int t = 4; t >= 0; --t)
            alto[t] = alto[t + 1] + kC.v[x[t]][t + 2];
        for (int u = 0; u < m; ++u) {
            const int b = fuera[u];
            const int j = menores[u] - (c[i] < b ? 1 : 0);
            f(bajo[j] + kC.v[b][j + 1] + alto[j]);
        }
    }
    if (radio < 4)
        return;
    for (int i1 = 0; i1 < 6; ++i1) {
        for (int i2 = i1 + 1; i2 < 6; ++i2) {
            int x[4];
            for (int t = 0, s = 0; t < 6; ++t)
                if (t != i1 && t != i2)
                    x[s++] = c[t];
            // With the two added positions b1 < b2 falling j1 <= j2 kept positions up, the rank
            // splits into A(b1) + B(b2).
            int32_t p1[5], s2[5], p3[5];
            p1[0] = s2[0] = 0;
            for (int t = 0; t < 4; ++t) {
                p1[t + 1] = p1[t] + kC.v[x[t]][t + 1];
                s2[t + 1] = s2[t] + kC.v[x[t]][t + 2];
            }
            p3[4] = 0;
            for (int t = 3; t >= 0; --t)
                p3[t] = p3[t + 1] + kC.v[x[t]][t + 3];
            int32_t pa[32], pb[32];
            for (int u = 0; u < m; ++u) {
                const int b = fuera[u];
                const int j = menores[u] - (c[i1] < b ? 1 : 0) - (c[i2] < b ? 1 : 0);
                pa[u] = p1[j] - s2[j] + kC.v[b][j + 1];
                pb[u] = s2[j] + p3[j] + kC.v[b][j + 2];
            }
            for (int u = 0; u < m; ++u)
                for (int v = u + 1; v < m; ++v)
                    f(pa[u] + pb[v]);
        }
    }
}

// The run state every variant shares: options, stop flag, cycles, the best result, and the
// observer (progress is passed on sparingly: it crosses threads). Only the cycle driver's
// committing thread touches it while cycles run.
class Ejecucion {
public:
    Ejecucion(const EntradaReduccion& e, const TablaReduccion& t, ObservadorReduccion& obs, std::atomic<bool>& detener);

    const ParametrosReduccion& op;
    const NumerosJugados& jugados;
    const TablaReduccion& tabla;
    ObservadorReduccion& obs;
    std::atomic<bool>& detener;
    const bool todasPresentes;

    std::vector<int32_t> orden; // OrdenApuestas before the first shuffle, 0-based conditioned bets
    int64_t nCiclos = 0;
    int32_t nMejor = 0;
    ResultadoReduccion resultado;

    bool Detenido() const { return detener.load(std::memory_order_relaxed); }
    // Records the first `s` bets of `elegidas` (conditioned bets, pick order) as the best result.
    void Registrar(const std::vector<int32_t>& elegidas, int32_t s, int64_t ciclo);
    // nCiclos + 1, reported.
    void TerminarCiclo();
    void Progreso(int porcentaje);
    void ProgresoForzado(int porcentaje);

private:
    int ultimoProgreso_ = -1;
    std::chrono::steady_clock::time_point momentoProgreso_{};
};

// BarajarOrden: reseeds `g` (clock, or the finished cycles + 1234) and shuffles orden[0..cuantos).
void BarajarOrden(std::vector<int32_t>& orden, int32_t cuantos, Generador& g, bool aleatorio, int64_t ciclosTerminados);

// What a cycle sees of the run: its number, the best size of the cycles before it known so far
// (a cycle reaching it cannot be recorded), the stop flag and the progress bar.
class ContextoCiclo {
public:
    virtual ~ContextoCiclo() = default;
    virtual int32_t Cota() = 0;
    virtual bool Detenido() const = 0;
    virtual void Progreso(int porcentaje) = 0;
};

// How a cycle ended: with its picks, abandoned at the bound, or stopped.
struct SalidaCiclo {
    enum class Fin { Completo, Abandonado, Detenido };
    Fin fin = Fin::Completo;
    int32_t tamano = 0;
    std::vector<int32_t> elegidas; // conditioned bets in pick order, when Completo
};

// One worker's runner of a variant's cycles; the tables it reads are shared and constant.
class CicloVariante {
public:
    virtual ~CicloVariante() = default;
    virtual void Ciclo(const std::vector<int32_t>& orden, ContextoCiclo& ctx, SalidaCiclo& s) = 0;
};

// Runs the cycles on the threads the options ask for (0: every core). Each cycle's scan order is
// the previous one shuffled with a seed that depends only on the cycle's number; the results are
// committed in cycle order, so the run is the one-thread run whatever the number of threads.
using FabricaCiclos = std::function<std::unique_ptr<CicloVariante>()>;
void EjecutarCiclos(Ejecucion& x, VarianteReduccion variante, const FabricaCiclos& fabrica);

// Integer part of cubiertas / total x 100, exactly.
inline int PorcentajeEntero(int64_t cubiertas, int64_t total) {
    return total <= 0 ? 0 : static_cast<int>(cubiertas * 100 / total);
}

void ReducirPorCobertura(Ejecucion& x, int radio);
void ReducirPorOrden(Ejecucion& x, int tipo);
void ReducirPorPorcentaje(Ejecucion& x, int tipo);

} // namespace praxi::reduccion
