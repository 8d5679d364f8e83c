// Guarantees speed: TOTAL on 31 marked numbers against the bets of one cycle of a "5 (n-1)"
// reduction, for one type and for "Todas" (six tables). Counters: the current bets, the
// combinations compared and the process's peak resident memory while the guarantees ran (the
// high-water mark is reset after the reduction that prepares the bets).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <fstream>

#include "core/calculo.h"
#include "core/garantias.h"

using namespace praxi;

namespace {

// The bets of one cycle of "5 (n-1)" on 31 numbers (fixed seed, no filter).
const std::vector<Combinacion>& Reducidas() {
    static const std::vector<Combinacion> apuestas = [] {
        Estado e;
        for (int x = 1; x <= kMaxNumero; ++x)
            e.cfg.seleccion.NumeroMarcado[x] = true;
        e.cfg.seleccion.CaballoMarcado[1] = true;
        e.cfg.reduccion.tipo = 1;
        e.cfg.reduccion.ciclos = 0;
        ObservadorReduccion obs;
        std::atomic<bool> detener{false};
        CalcularCombinacion(e, obs, detener);
        return e.calculo->TablaReducidas;
    }();
    return apuestas;
}

// Linux: writing 5 to clear_refs resets the peak resident size the kernel reports.
void ReiniciarPico() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PicoMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void Garantias(benchmark::State& st, int tipo) {
    const std::vector<Combinacion>& apuestas = Reducidas();
    EntradaGarantias e;
    e.apuestas = apuestas;
    for (int x = 1; x <= kMaxNumero; ++x)
        e.jugados.numero[++e.jugados.n] = static_cast<uint8_t>(x);
    e.tipo = tipo;
    ReiniciarPico();
    int64_t combinaciones = 0;
    for (auto _ : st) {
        const ResultadoGarantias r = CalcularGarantias(e);
        combinaciones = 0;
        for (const TablaGarantias& t : r.tablas)
            combinaciones += t.combinaciones;
        benchmark::DoNotOptimize(r.tablas.data());
    }
    st.counters["apuestas"] = static_cast<double>(apuestas.size());
    st.counters["combinaciones"] = static_cast<double>(combinaciones);
    st.counters["pico_MB"] = PicoMB();
}

} // namespace

BENCHMARK_CAPTURE(Garantias, n31_reduccion5_todas, kTipoTodas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Garantias, n31_reduccion5_si6, kTipoSeis)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
