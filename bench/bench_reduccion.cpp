// Reduction engine speed: one cycle of the big cases (tables and counters included), and the
// size reached by 100 cycles. No filter, random off. Counters: the result size, the cycle that
// found it and the cycles run.
#include <benchmark/benchmark.h>

#include <atomic>

#include "core/calculo.h"

using namespace praxi;

namespace {

// Stops the run when `limite` cycles have ended (0: never).
class Limitador : public ObservadorReduccion {
public:
    Limitador(std::atomic<bool>& d, double limite) : detener_(d), limite_(limite) {}
    void CicloTerminado(double n) override {
        if (limite_ > 0 && n >= limite_)
            detener_ = true;
    }

private:
    std::atomic<bool>& detener_;
    double limite_;
};

EspacioCalculo Preparado(int numeros, int tipo, const char* porcentaje, bool ciclos) {
    EspacioCalculo e;
    for (int x = 1; x <= numeros; ++x)
        e.cfg.seleccion.NumeroMarcado[x] = true;
    e.cfg.seleccion.CaballoMarcado[1] = true;
    e.cfg.reduccion.tipo = tipo;
    e.cfg.reduccion.porcentaje = porcentaje;
    e.cfg.reduccion.ciclos = ciclos ? 1 : 0;
    GenerarYFiltrar(e);
    ConstruirCondicionadas(e);
    return e;
}

// `sinUna`: the last bet removed, as a filter would, so the counters are counted bet by bet.
void Reducir(benchmark::State& st, int numeros, int tipo, const char* porcentaje, double ciclos, bool sinUna = false) {
    EspacioCalculo e = Preparado(numeros, tipo, porcentaje, ciclos > 1);
    if (sinUna) {
        e.TablaCondicionadas.pop_back();
        e.TodasPresentes = false;
    }
    const EntradaReduccion entrada = PrepararReduccion(e);
    ResultadoReduccion r;
    for (auto _ : st) {
        std::atomic<bool> detener{false};
        Limitador obs(detener, ciclos > 1 ? ciclos : 0);
        r = IniciarReduccion(entrada, obs, detener);
        benchmark::DoNotOptimize(r.TablaReducidas.data());
    }
    st.counters["condicionadas"] = static_cast<double>(e.TablaCondicionadas.size());
    st.counters["reducidas"] = static_cast<double>(r.TablaReducidas.size());
    st.counters["ciclo"] = static_cast<double>(r.ciclo);
    st.counters["ciclos"] = r.nCiclos;
}

} // namespace

// One cycle.
BENCHMARK_CAPTURE(Reducir, n24_tipo4_cobertura, 24, 2, "100", 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Reducir, n31_tipo5_cobertura, 31, 1, "100", 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Reducir, n31_tipo4_orden, 31, 2, "100", 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Reducir, n31_tipo3_orden, 31, 3, "100", 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Reducir, n31_tipo2_orden, 31, 4, "100", 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Reducir, n24_tipo4_cobertura_contada, 24, 2, "100", 1, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(Reducir, n31_tipo5_cobertura_contada, 31, 1, "100", 1, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(Reducir, n22_tipo3_porcentaje90, 22, 3, "90", 1)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100 cycles, keeping the best.
BENCHMARK_CAPTURE(Reducir, ciclos100_n24_tipo4_cobertura, 24, 2, "100", 100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Reducir, ciclos100_n31_tipo5_cobertura, 31, 1, "100", 100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Reducir, ciclos100_n31_tipo4_orden, 31, 2, "100", 100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Reducir, ciclos100_n31_tipo3_orden, 31, 3, "100", 100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Reducir, ciclos100_n31_tipo2_orden, 31, 4, "100", 100)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
