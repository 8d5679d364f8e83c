// Scrutiny of every bet with its summary, the generator drawing every bet of 31 numbers, and an
// own system of every bet moved onto the numbers in reverse.
#include <benchmark/benchmark.h>

#include "core/calculo.h"
#include "core/escrutinio.h"
#include "core/generador_apuestas.h"
#include "core/sistema_propio.h"
#include "files/exportar_ascii.h"
#include "files/informes_herramientas.h"
#include "files/sistema_propio.h"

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

// The reversing map leaves every bet in descending order: each one is sorted again. Then the
// file text the save writes.
void BM_TransferirTodasYTexto(benchmark::State& state) {
    const std::vector<ApuestaConCaballo> origen = TablaEscrutinioDe(Todas(), 5);
    std::vector<ParOrden> pares;
    for (int x = 1; x <= kMaxNumero; ++x)
        pares.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(kMaxNumero + 1 - x)});
    const MapaNumeros mapa = MapaElegido(pares);
    for (auto _ : state) {
        const std::vector<ApuestaConCaballo> finales = TransferirSistema(origen, mapa, 7);
        const ficheros::TextoExportado t = ficheros::TextoExportacion(ficheros::NumerosDe(finales), 7, 0, 0);
        if (finales.front()[0] != 26 || t.texto.size() != kTotalApuestas * 17)
            state.SkipWithError("wrong transfer");
        benchmark::DoNotOptimize(t.texto.data());
    }
    state.SetItemsProcessed(state.iterations() * kTotalApuestas);
}
BENCHMARK(BM_TransferirTodasYTexto)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
