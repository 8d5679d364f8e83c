// Speed of the bet generator and the filter evaluators on every bet of 31 numbers (736,281 bets).
// The argument of the filter cases: 0 = parameters that remove part of the bets, 1 = parameters
// that remove none (every bet goes through every group or block: the slowest case).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/calculo.h"
#include "core/filtros.h"

using namespace praxi;

namespace {

struct Mesa {
    NumerosJugados jugados;
    std::vector<Combinacion> apuestas;
    std::vector<uint8_t> eliminada;

    Mesa() {
        for (int x = 1; x <= kMaxNumero; ++x)
            jugados.numero[++jugados.n] = static_cast<uint8_t>(x);
        apuestas = GenerarCombinaciones(jugados.n);
        eliminada.assign(apuestas.size(), 0);
    }
    ContextoFiltros Contexto() {
        std::fill(eliminada.begin(), eliminada.end(), 0);
        return ContextoFiltros{apuestas, jugados, eliminada};
    }
};

Mesa& Todas() {
    static Mesa m;
    return m;
}

std::vector<int> Algunos(std::mt19937& gen, int cuantos) {
    std::vector<int> v;
    for (int x = 1; x <= kMaxNumero; ++x)
        v.push_back(x);
    std::shuffle(v.begin(), v.end(), gen);
    v.resize(cuantos);
    std::sort(v.begin(), v.end());
    return v;
}

void PonerSimples(ParametrosFiltros& p) {
    p.DistanciaMinima[5] = 12; // spread 12..28
    p.DistanciaMaxima[5] = 28;
    p.DistanciaMaxima[0] = 12; // first gap at most 12
    p.DistanciaMinima[0] = 1;
    p.ParesActivos = {0, 1, 1, 1, 1, 1, 0};
    p.NumerosSeguidos = {0, 1, 1, 1, 0, 0, 0};
    for (int f = 5; f <= 11; ++f)
        p.FigurasSeguidos[f] = 1;
    p.SumaMinima[1] = 60;
    p.SumaMaxima[1] = 130;
    for (int f = 4; f <= 10; ++f)
        p.FigurasTerminaciones[f] = 1;
    p.SumaTerminacionesMinimo = 10;
    p.SumaTerminacionesMaximo = 40;
    p.TerminadosEn[0] = {1, 1, 1, 0, 0, 0, 0};
    p.TerminadosEn[7] = {1, 1, 0, 0, 0, 0, 0};
}

void BM_Generar(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerarCombinaciones(kMaxNumero));
}

void BM_GenerarYSimples(benchmark::State& state) {
    auto p = std::make_unique<ParametrosFiltros>();
    PonerSimples(*p);
    InterruptoresFiltros activos{};
    for (int i : {kDistancias, kParesImpares, kSeguidos, kSumas, kTerminaciones})
        activos[i] = true;
    auto grupos = std::make_unique<ApuestasDeGrupos>(); // not read: GRUPOS DE APUESTAS is off
    Mesa& m = Todas();
    int32_t quitadas = 0;
    for (auto _ : state) {
        m.apuestas = GenerarCombinaciones(kMaxNumero);
        ContextoFiltros c = m.Contexto();
        EliminadasPorFiltro eliminadas{};
        quitadas = AplicarFiltros(activos, *p, *grupos, c, eliminadas);
    }
    state.counters["quedan"] = static_cast<double>(kTotalApuestas - quitadas);
}

void BM_Grupos150(benchmark::State& state) {
    std::mt19937 gen(150);
    auto p = std::make_unique<ParametrosFiltros>();
    for (int g = 1; g <= kMaxGrupos; ++g) {
        for (int x : Algunos(gen, 8))
            p->GruposNumeros[g][x] = 1;
        p->GruposAciertos[g] = state.range(0) == 0 ? Fila7{1, 1, 1, 1, 0, 0, 0} : Fila7{1, 1, 1, 1, 1, 1, 1};
    }
    Mesa& m = Todas();
    int32_t quitadas = 0;
    for (auto _ : state) {
        ContextoFiltros c = m.Contexto();
        quitadas = FiltrarGrupos(*p, c);
    }
    state.counters["quedan"] = static_cast<double>(kTotalApuestas - quitadas);
}

void BM_Relacionados50(benchmark::State& state) {
    std::mt19937 gen(50);
    auto p = std::make_unique<ParametrosFiltros>();
    for (int b = 1; b <= kBloquesRelacionados; ++b) {
        const int o = (b - 1) * 6;
        const std::vector<int> numeros = Algunos(gen, 30);
        for (int k = 1; k <= 6; ++k) {
            for (int i = 0; i < 5; ++i) // six subgroups of five numbers
                p->SubgruposNumeros[o + k][numeros[(k - 1) * 5 + i]] = 1;
            p->CondicionesAciertos[o + k] =
                state.range(0) == 0 ? Fila7{1, 1, 1, 1, 0, 0, 0} : Fila7{1, 1, 1, 1, 1, 1, 1};
        }
        if (state.range(0) == 0)
            p->CondicionesAciertos[o + 6] = Fila7{0, 0, 1, 1, 0, 0, 0}; // some subgroup with 2 or 3 hits
    }
    Mesa& m = Todas();
    int32_t quitadas = 0;
    for (auto _ : state) {
        ContextoFiltros c = m.Contexto();
        quitadas = FiltrarGruposRelacionados(*p, c);
    }
    state.counters["quedan"] = static_cast<double>(kTotalApuestas - quitadas);
}

void BM_GruposApuestas4x5000(benchmark::State& state) {
    std::mt19937 gen(4);
    auto p = std::make_unique<ParametrosFiltros>();
    auto grupos = std::make_unique<ApuestasDeGrupos>();
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        p->NombreFicheroGrupo[g] = "grupo" + std::to_string(g) + ".txt";
        p->NumeroApuestasGrupo[g] = kMaxApuestasGrupo;
        for (int k = 1; k <= kMaxApuestasGrupo; ++k) {
            ApuestaReferencia& r = grupos->grupo[g][k];
            const std::vector<int> v = Algunos(gen, 6);
            for (int l = 0; l < 6; ++l)
                r.campo[l] = static_cast<uint8_t>(v[l]);
            r.minimo = 1; // at least one number in its place
            r.maximo = 6;
        }
        p->AciertosMinimoGrupo[g] = state.range(0) == 0 ? 1400 : 0;
        p->AciertosMaximoGrupo[g] = state.range(0) == 0 ? 2600 : kMaxApuestasGrupo;
    }
    Mesa& m = Todas();
    int32_t quitadas = 0;
    for (auto _ : state) {
        ContextoFiltros c = m.Contexto();
        quitadas = FiltrarGruposApuestas(*p, *grupos, c);
    }
    state.counters["quedan"] = static_cast<double>(kTotalApuestas - quitadas);
}

} // namespace

BENCHMARK(BM_Generar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerarYSimples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grupos150)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Relacionados50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GruposApuestas4x5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
