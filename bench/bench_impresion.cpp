// Printing every bet of the game: its slips (one a page) and its paged report, painted onto a PDF
// that is counted and thrown away. Each case paints a slice of the whole job; the counters give
// the time and the bytes of one page, from which the whole job follows (122,714 slip pages and
// 6,136 report pages).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QIODevice>
#include <QPdfWriter>

#include "core/calculo.h"
#include "print/boletos.h"
#include "print/informe.h"
#include "print/pdf.h"

using namespace praxi;
using namespace praxi::impresion;

namespace {

// A device that keeps only the count of what is written to it.
class Contador : public QIODevice {
public:
    Contador() { open(QIODevice::WriteOnly); }
    qint64 bytes = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override {
        bytes += n;
        return n;
    }
};

const std::vector<ApuestaImpresa>& Todas() {
    static const std::vector<ApuestaImpresa> v = [] {
        std::vector<ApuestaImpresa> r;
        for (const Combinacion& c : GenerarCombinaciones(kMaxNumero))
            r.push_back({c, 7});
        return r;
    }();
    return v;
}

// Per page: the seconds (of processor time) and the bytes of PDF.
void Contar(benchmark::State& state, int64_t paginas, qint64 bytes) {
    state.counters["bytes_pagina"] = static_cast<double>(bytes) / static_cast<double>(paginas);
    state.counters["pagina"] = benchmark::Counter(
        static_cast<double>(paginas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BoletosTodasLasApuestas(benchmark::State& state) {
    const auto paginas = static_cast<int32_t>(state.range(0));
    TrabajoBoletos t;
    t.apuestas = &Todas();
    t.opciones.nombreBase = QStringLiteral("Todas las apuestas.xml");
    qint64 bytes = 0;
    for (auto _ : state) {
        Contador salida;
        int64_t p = 0;
        const ficheros::Resultado r =
            PintarPdf(salida, [&](QPagedPaintDevice& d) { return ImprimirBoletos(d, t, p, paginas); });
        if (!r.Correcto())
            state.SkipWithError("printing failed");
        bytes = salida.bytes;
    }
    Contar(state, paginas, bytes);
}
BENCHMARK(BM_BoletosTodasLasApuestas)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_InformeTodasLasApuestas(benchmark::State& state) {
    const auto paginas = static_cast<int32_t>(state.range(0));
    // The first pages of the report of every bet: the header still counts all of them.
    const std::vector<ApuestaImpresa> parte(Todas().begin(),
                                            Todas().begin() + int64_t{paginas} * kCajasPorPagina * kApuestasPorCaja);
    const PaginaEditable edicion{TextoCabecera(static_cast<int64_t>(Todas().size())), {}, LogoPorDefecto()};
    qint64 bytes = 0;
    for (auto _ : state) {
        Contador salida;
        const ficheros::Resultado r =
            PintarPdf(salida, [&](QPagedPaintDevice& d) { return ImprimirInforme(d, parte, edicion); });
        if (!r.Correcto())
            state.SkipWithError("printing failed");
        bytes = salida.bytes;
    }
    Contar(state, paginas, bytes);
}
BENCHMARK(BM_InformeTodasLasApuestas)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Painting text needs a GUI application; the offscreen platform needs no display.
    int qargc = 3;
    char nombre[] = "bench_impresion";
    char opcion[] = "-platform";
    char plataforma[] = "offscreen";
    char* qargv[] = {nombre, opcion, plataforma, nullptr};
    QGuiApplication app(qargc, qargv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
