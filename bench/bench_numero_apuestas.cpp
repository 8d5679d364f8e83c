// Number mode: 20 numbers marked, one horse, no filter, "4 (n-2)" with a fixed number of bets.
// The reduction once (no cycles) gives the greedy's share; the optimizer then searches for the
// same number of bets covering more, for PRAXI_OPTIMIZAR_SEGUNDOS seconds (60 unless set) on
// two threads. Counters: the bets, the conditioned bets, the share (%) of the greedy and of the
// optimizer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "core/calculo.h"
#include "core/optimizacion.h"

using namespace praxi;

namespace {

double Segundos() {
    const char* s = std::getenv("PRAXI_OPTIMIZAR_SEGUNDOS");
    return s != nullptr && std::atof(s) > 0 ? std::atof(s) : 60.0;
}

void Cuota(benchmark::State& st) {
    const auto apuestas = static_cast<int32_t>(st.range(0));
    EspacioCalculo e;
    for (int x = 1; x <= 20; ++x)
        e.cfg.seleccion.NumeroMarcado[static_cast<size_t>(x)] = true;
    e.cfg.seleccion.CaballoMarcado[1] = true;
    e.cfg.reduccion.tipo = 2;
    e.cfg.reduccion.ciclos = 0;
    e.cfg.reduccion.porNumero = true;
    e.cfg.reduccion.nColumnas = std::to_string(apuestas);
    GenerarYFiltrar(e);
    ConstruirCondicionadas(e);
    EntradaReduccion entrada = PrepararReduccion(e);
    std::atomic<bool> detener{false};
    ObservadorReduccion nadie;
    const ResultadoReduccion red = IniciarReduccion(entrada, nadie, detener);
    entrada.opciones.hilos = 2;
    ResultadoOptimizacion r;
    for (auto _ : st) {
        std::atomic<bool> parar{false};
        ObservadorOptimizacion callado;
        r = OptimizarReduccion(
            EntradaOptimizacion{e.jugados, e.TablaCondicionadas, entrada.opciones, red.TablaReducidas, Segundos()},
            callado, parar);
    }
    const auto total = static_cast<double>(e.TablaCondicionadas.size());
    st.counters["apuestas"] = static_cast<double>(r.TablaReducidas.size());
    st.counters["condicionadas"] = total;
    st.counters["voraz_pct"] =
        100.0 * static_cast<double>(ContarCubiertas(e.jugados, e.TablaCondicionadas, red.TablaReducidas, 4)) / total;
    st.counters["optimizado_pct"] = 100.0 * static_cast<double>(r.cubiertas) / total;
    st.counters["segundos_hasta"] = r.segundosMejor;
}

} // namespace

BENCHMARK(Cuota)->Arg(30)->Arg(40)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
