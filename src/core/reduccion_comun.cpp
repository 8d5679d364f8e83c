// Tables and run state shared by every reduction variant.
#include <algorithm>
#include <numeric>
#include <utility>

#include "core/reduccion_interno.h"

namespace praxi::reduccion {

namespace {

// The window repaints at most this often; more progress calls would only queue up.
constexpr auto kIntervaloProgreso = std::chrono::milliseconds(10);

} // namespace

// Each bet's numbers, 1-based, become ascending 0-based positions, a mask and a colex rank. For
// example, positions {0,1,2,3,4,5} rank 0 and {0,1,2,3,4,6} rank C(6,6) = 1. porRango holds the
// bet index per rank; a repeated bet leaves its last copy there.
void TablaReduccion::Construir(const EntradaReduccion& e) {
    n = e.jugados.n;
    const size_t total = e.TablaCondicionadas.size();
    apuestas.resize(total);
    porRango.assign(static_cast<size_t>(kC.v[n][6]), -1);
    for (size_t i = 0; i < total; ++i) {
        ApuestaInterna& a = apuestas[i];
        a.mascara = 0;
        for (int s = 0; s < kNumerosPorApuesta; ++s) {
            a.p[s] = static_cast<uint8_t>(e.TablaCondicionadas[i][s] - 1);
            a.mascara |= 1u << a.p[s];
        }
        a.rango = RangoColex(a.p, kNumerosPorApuesta);
        porRango[static_cast<size_t>(a.rango)] = static_cast<int32_t>(i);
    }
    // One bit per rank, rounded up to whole words: n = 10 gives C(10, 6) = 210 ranks, so 4 words.
    condicionada.assign((porRango.size() + 63) / 64, 0);
    for (const ApuestaInterna& a : apuestas)
        condicionada[static_cast<size_t>(a.rango) >> 6] |= uint64_t{1} << (a.rango & 63);
}

Ejecucion::Ejecucion(const EntradaReduccion& e, const TablaReduccion& t, ObservadorReduccion& o, std::atomic<bool>& d)
    : op(e.opciones), jugados(e.jugados), tabla(t), obs(o), detener(d), todasPresentes(e.TodasPresentes) {
    // The identity order 0..Total-1; nMejor one above Total so that the first complete cycle
    // always beats it.
    orden.resize(static_cast<size_t>(t.Total()));
    std::iota(orden.begin(), orden.end(), 0);
    nMejor = t.Total() + 1;
}

// Without aleatorio the seed depends only on the finished cycles, so a run repeats exactly. Each
// slot i swaps with the slot Indice1 returns, read as 1-based.
void BarajarOrden(std::vector<int32_t>& orden, int32_t cuantos, Generador& g, bool aleatorio,
                  int64_t ciclosTerminados) {
    if (aleatorio)
        g.SembrarReloj();
    else
        g.Sembrar(static_cast<uint64_t>(ciclosTerminados + 1234));
    for (int32_t i = 1; i <= cuantos; ++i) {
        const int32_t x = g.Indice1(cuantos);
        std::swap(orden[static_cast<size_t>(i - 1)], orden[static_cast<size_t>(x - 1)]);
    }
}

// Overwrites the previous best; positions map back to the played numbers through the 1-based
// jugados.numero.
void Ejecucion::Registrar(const std::vector<int32_t>& elegidas, int32_t s, int64_t ciclo) {
    nMejor = s;
    auto& filas = resultado.TablaReducidas;
    filas.resize(static_cast<size_t>(s));
    for (int32_t i = 0; i < s; ++i) {
        const ApuestaInterna& a = tabla.apuestas[static_cast<size_t>(elegidas[static_cast<size_t>(i)])];
        for (int k = 0; k < kNumerosPorApuesta; ++k)
            filas[static_cast<size_t>(i)][k] = jugados.numero[a.p[k] + 1];
    }
    resultado.registrado = true;
    resultado.ciclo = ciclo;
    obs.MejorResultado(filas, ciclo);
}

void Ejecucion::TerminarCiclo() {
    ++nCiclos;
    resultado.nCiclos = static_cast<double>(nCiclos);
    obs.CicloTerminado(static_cast<double>(nCiclos));
}

// Drops a call that repeats the last percentage or comes within 10 ms of the last report; a
// dropped value is not sent later.
void Ejecucion::Progreso(int porcentaje) {
    if (porcentaje == ultimoProgreso_)
        return;
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - momentoProgreso_ < kIntervaloProgreso)
        return;
    momentoProgreso_ = ahora;
    ultimoProgreso_ = porcentaje;
    obs.Progreso(porcentaje);
}

// Always reports and restarts the 10 ms window.
void Ejecucion::ProgresoForzado(int porcentaje) {
    momentoProgreso_ = std::chrono::steady_clock::now();
    ultimoProgreso_ = porcentaje;
    obs.Progreso(porcentaje);
}

} // namespace praxi::reduccion
