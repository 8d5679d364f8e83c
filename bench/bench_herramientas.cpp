// Scrutiny of every bet with its summary, and the generator drawing every bet of 31 numbers.
#include <benchmark/benchmark.h>

#include "core/calculo.h"
#include "core/escrutinio.h"
#include "core/generador_apuestas.h"
#include "files/informes_herramientas.h"

using namespace praxi;

namespace {

constexpr CombinacionGanadora kGanadora{0, 3, 7, 12, 20, 25, 31, 5};

const std::vector<Combinacion>& Todas() {
    static const std::vector<Combinacion> todas = GenerarCombinaciones(kMaxNumero);
    return todas;
}

// File mode: TablaEscrutinio already holds the bets.
void BM_EscrutarTodasConResumen(benchmark::State& state) {
    const std::vector<ApuestaConCaballo> tabla = TablaEscrutinioDe(Todas(), 5);
    for (auto _ : state) {
        const Escrutinio e = Escrutar(tabla, kGanadora);
        const QString resumen = ficheros::ResumenPremios(e);
        if (e.premios[0] != 1 || e.apuestas != kTotalApuestas)
            state.SkipWithError("wrong tallies");
        benchmark::DoNotOptimize(resumen.data());
    }
    state.SetItemsProcessed(state.iterations() * kTotalApuestas);
}
BENCHMARK(BM_EscrutarTodasConResumen)->Unit(benchmark::kMillisecond);

// Current-combination mode: TablaEscrutinio filled from the reduced bets first.
void BM_LlenarYEscrutarTodasConResumen(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<ApuestaConCaballo> tabla = TablaEscrutinioDe(Todas(), 5);
        const Escrutinio e = Escrutar(tabla, kGanadora);
        const QString resumen = ficheros::ResumenPremios(e);
        benchmark::DoNotOptimize(resumen.data());
    }
    state.SetItemsProcessed(state.iterations() * kTotalApuestas);
}
BENCHMARK(BM_LlenarYEscrutarTodasConResumen)->Unit(benchmark::kMillisecond);

// N distinct bets out of the 736281 of 31 numbers: all of them, and a few.
void BM_GenerarDe31(benchmark::State& state) {
    std::vector<uint8_t> pool;
    for (int x = 1; x <= kMaxNumero; ++x)
        pool.push_back(static_cast<uint8_t>(x));
    Generador gen(2026);
    for (auto _ : state) {
        const ApuestasGeneradas r = GenerarApuestas(pool, 7, state.range(0), gen);
        if (static_cast<int64_t>(r.apuestas.size()) != state.range(0))
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(r.apuestas.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerarDe31)->Arg(kTotalApuestas)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
