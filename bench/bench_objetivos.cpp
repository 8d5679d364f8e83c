// The table of targets for full systems: numbers 1..v marked, one horse, no filter, 100 %, the
// reduction once (no cycles) and then the optimizer on two threads, as `calcular --sin-ciclos
// --optimizar S --hilos 2` runs it. S is PRAXI_OPTIMIZAR_SEGUNDOS (60 unless set). Counters: the
// bets of the result, the target and whether it holds (1) or not (0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "core/trabajo_calculo.h"

using namespace praxi;

namespace {

double Segundos() {
    const char* s = std::getenv("PRAXI_OPTIMIZAR_SEGUNDOS");
    return s != nullptr && std::atof(s) > 0 ? std::atof(s) : 60.0;
}

class ConOptimizador : public ObservadorCalculo {
public:
    bool Optimizar(bool) override { return true; }
};

// tipo: "5 (n-1)" is 1, "4 (n-2)" 2, "3 (n-3)" 3.
void Objetivo(benchmark::State& st, int numeros, int tipo, int objetivo) {
    size_t apuestas = 0;
    for (auto _ : st) {
        ParametrosCalculo p;
        for (int x = 1; x <= numeros; ++x)
            p.cfg.seleccion.NumeroMarcado[static_cast<size_t>(x)] = true;
        p.cfg.seleccion.CaballoMarcado[1] = true;
        p.cfg.reduccion.tipo = tipo;
        p.cfg.reduccion.ciclos = 0;
        p.hilos = 2;
        p.segundosOptimizar = Segundos();
        ConOptimizador obs;
        std::atomic<bool> detener{false};
        apuestas = EjecutarCalculo(p, obs, detener)->TablaReducidas.size();
    }
    st.counters["apuestas"] = static_cast<double>(apuestas);
    st.counters["objetivo"] = objetivo;
    st.counters["cumple"] = apuestas <= static_cast<size_t>(objetivo) ? 1 : 0;
}

} // namespace

BENCHMARK_CAPTURE(Objetivo, n12_5si6, 12, 1, 38)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n14_4si6, 14, 2, 14)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n14_3si6, 14, 3, 4)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n16_3si6, 16, 3, 5)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n18_4si6, 18, 2, 42)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n18_3si6, 18, 3, 7)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n20_3si6, 20, 3, 10)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n22_3si6, 22, 3, 15)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n24_3si6, 24, 3, 20)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Objetivo, n25_3si6, 25, 3, 22)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
