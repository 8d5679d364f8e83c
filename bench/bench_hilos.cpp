// Throughput of the reduction's cycles on one thread and on two: the same cases and cycle
// limits (no filter, random off); each run gives the same result whatever the threads. Counters:
// cycles per second on one and two threads and their ratio (meaningful on two idle cores), and
// the processor time per cycle on one thread over that on two (the share of the two-thread work
// that is not overhead, whatever else the machine runs).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>

#include "core/calculo.h"

using namespace praxi;

namespace {

class Limitador : public ObservadorReduccion {
public:
    Limitador(std::atomic<bool>& d, double limite) : detener_(d), limite_(limite) {}
    void CicloTerminado(double n) override {
        if (n >= limite_)
            detener_ = true;
    }

private:
    std::atomic<bool>& detener_;
    double limite_;
};

double SegundosProcesador() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Cycles per second of wall time; `cpuPorCiclo` gets the processor seconds per cycle.
double CiclosPorSegundo(EntradaReduccion entrada, int hilos, double ciclos, ResultadoReduccion& r,
                        double& cpuPorCiclo) {
    entrada.opciones.hilos = hilos;
    std::atomic<bool> detener{false};
    Limitador obs(detener, ciclos);
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = SegundosProcesador();
    r = IniciarReduccion(entrada, obs, detener);
    cpuPorCiclo = (SegundosProcesador() - c0) / r.nCiclos;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r.nCiclos / s;
}

void Hilos(benchmark::State& st, int numeros, int tipo, double ciclos) {
    EspacioCalculo e;
    for (int x = 1; x <= numeros; ++x)
        e.cfg.seleccion.NumeroMarcado[x] = true;
    e.cfg.seleccion.CaballoMarcado[1] = true;
    e.cfg.reduccion.tipo = tipo;
    GenerarYFiltrar(e);
    ConstruirCondicionadas(e);
    const EntradaReduccion entrada = PrepararReduccion(e);
    double uno = 0, dos = 0, cpu1 = 0, cpu2 = 0;
    ResultadoReduccion r1, r2;
    for (auto _ : st) {
        uno = CiclosPorSegundo(entrada, 1, ciclos, r1, cpu1);
        dos = CiclosPorSegundo(entrada, 2, ciclos, r2, cpu2);
    }
    if (r1.TablaReducidas != r2.TablaReducidas || r1.ciclo != r2.ciclo || r1.nCiclos != r2.nCiclos)
        st.SkipWithError("two threads gave another result");
    st.counters["ciclos_s_1hilo"] = uno;
    st.counters["ciclos_s_2hilos"] = dos;
    st.counters["aceleracion"] = dos / uno;
    st.counters["eficiencia_cpu"] = cpu1 / cpu2;
    st.counters["reducidas"] = static_cast<double>(r1.TablaReducidas.size());
}

} // namespace

BENCHMARK_CAPTURE(Hilos, n20_tipo2_cobertura, 20, 2, 300)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Hilos, n24_tipo1_cobertura, 24, 1, 100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Hilos, n28_tipo3_orden, 28, 3, 100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Hilos, n31_tipo4_orden, 31, 4, 100)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
