// Import of a file holding every bet (with the main window's de-duplication and rebuild) and
// export of every bet.
#include <benchmark/benchmark.h>
#include <cstdlib>

#include <QTemporaryDir>

#include "core/calculo.h"
#include "core/sistema_importado.h"
#include "files/exportar_ascii.h"
#include "files/importar_ascii.h"

using namespace praxi;
using namespace praxi::ficheros;

namespace {

// Every bet in rank order; written once per run of the benchmark program.
struct Datos {
    QTemporaryDir dir;
    std::vector<Combinacion> todas = GenerarCombinaciones(kMaxNumero);
    QString fichero = dir.filePath("todas.TXT");
    Datos() {
        if (!ExportarApuestas(fichero, todas, 7, 0, 0).Correcto())
            std::abort();
    }
};

Datos& ComunesDatos() {
    static Datos d;
    return d;
}

void BM_ImportarTodasYReconstruir(benchmark::State& state) {
    const Datos& d = ComunesDatos();
    for (auto _ : state) {
        const ResultadoImportacion r = ImportarFicheroASCII(d.fichero);
        const SistemaImportado s = ConstruirSistemaImportado(r.apuestas);
        if (r.n != kTotalApuestas || static_cast<int32_t>(s.apuestas.size()) != kTotalApuestas)
            state.SkipWithError("import lost bets");
        benchmark::DoNotOptimize(s.apuestas.data());
    }
    state.SetItemsProcessed(state.iterations() * kTotalApuestas);
}
BENCHMARK(BM_ImportarTodasYReconstruir)->Unit(benchmark::kMillisecond);

void BM_ExportarTodas(benchmark::State& state) {
    const Datos& d = ComunesDatos();
    const QString salida = d.dir.filePath("salida.TXT");
    for (auto _ : state) {
        if (!ExportarApuestas(salida, d.todas, 7, static_cast<int>(state.range(0)), 1).Correcto())
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * kTotalApuestas);
}
BENCHMARK(BM_ExportarTodas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
