// The optimizer after the reduction: full systems (numbers 1..v, no filter, 100 %) and a few
// filtered cases. Each case reduces first (100 cycles, random off) and then optimizes on
// PRAXI_OPTIMIZAR_HILOS threads (1 unless set) for PRAXI_OPTIMIZAR_SEGUNDOS seconds (60 unless
// set; the filtered cases a third of it). Counters: the greedy's
// size, the optimized size, the target, the seconds it took to reach the optimized size, the moves tried and the peak
// memory of the process so far (MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "core/calculo.h"
#include "core/optimizacion.h"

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

double Segundos() {
    const char* s = std::getenv("PRAXI_OPTIMIZAR_SEGUNDOS");
    return s != nullptr && std::atof(s) > 0 ? std::atof(s) : 60.0;
}

int Hilos() {
    const char* s = std::getenv("PRAXI_OPTIMIZAR_HILOS");
    return s != nullptr && std::atoi(s) > 0 ? std::atoi(s) : 1;
}

double MemoriaPicoMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// A group-of-numbers filter: two to four odd numbers per bet.
void Filtrar(EspacioCalculo& e, int numeros) {
    e.cfg.chkFiltros[kGrupos] = true;
    auto& g = e.cfg.filtros;
    for (int x = 1; x <= numeros; x += 2)
        g.GruposNumeros[1][static_cast<size_t>(x)] = 1;
    for (int a = 2; a <= 4; ++a)
        g.GruposAciertos[1][static_cast<size_t>(a)] = 1;
}

void Optimizar(benchmark::State& st, int numeros, int tipo, int objetivo, bool filtrado) {
    EspacioCalculo e;
    for (int x = 1; x <= numeros; ++x)
        e.cfg.seleccion.NumeroMarcado[x] = true;
    e.cfg.seleccion.CaballoMarcado[1] = true;
    e.cfg.reduccion.tipo = tipo;
    if (filtrado)
        Filtrar(e, numeros);
    GenerarYFiltrar(e);
    ConstruirCondicionadas(e);
    EntradaReduccion entrada = PrepararReduccion(e);
    std::atomic<bool> detener{false};
    Limitador limite(detener, 100);
    const ResultadoReduccion red = IniciarReduccion(entrada, limite, detener);
    entrada.opciones.hilos = Hilos();
    ResultadoOptimizacion r;
    for (auto _ : st) {
        std::atomic<bool> parar{false};
        ObservadorOptimizacion nadie;
        r = OptimizarReduccion(EntradaOptimizacion{e.jugados, e.TablaCondicionadas, entrada.opciones,
                                                   red.TablaReducidas, filtrado ? Segundos() / 3 : Segundos()},
                               nadie, parar);
    }
    st.counters["condicionadas"] = static_cast<double>(e.TablaCondicionadas.size());
    st.counters["reducidas"] = static_cast<double>(red.TablaReducidas.size());
    st.counters["optimizadas"] = static_cast<double>(r.TablaReducidas.size());
    if (objetivo > 0)
        st.counters["objetivo"] = objetivo;
    st.counters["segundos_hasta"] = r.segundosMejor;
    st.counters["movimientos"] = static_cast<double>(r.movimientos);
    st.counters["hilos"] = entrada.opciones.hilos;
    st.counters["memoria_MB"] = MemoriaPicoMB();
}

} // namespace

BENCHMARK_CAPTURE(Optimizar, n12_tipo1, 12, 1, 39, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Optimizar, n14_tipo2, 14, 2, 15, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Optimizar, n16_tipo3, 16, 3, 5, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Optimizar, n18_tipo2, 18, 2, 48, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Optimizar, n20_tipo3, 20, 3, 12, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Optimizar, n22_tipo3, 22, 3, 16, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Optimizar, filtrado_n16_tipo2, 16, 2, 0, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Optimizar, filtrado_n20_tipo3, 20, 3, 0, true)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(Optimizar, filtrado_n24_tipo1, 24, 1, 0, true)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
