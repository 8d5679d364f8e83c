// Behaviour of the reduction at its edges: dispatch, targets, stops and repeatability.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "core/aleatorio.h"
#include "core/calculo.h"
#include "core/reduccion.h"

using namespace praxi;

namespace {

// Records what the process window would show; stops at a cycle limit, or when told to stop at
// the counting status.
class Observador : public ObservadorReduccion {
public:
    // Holds the caller's stop flag by reference, so that flag must outlive the observer. A limite
    // of 0 turns off the cycle-limit stop, because CicloTerminado only raises the flag when
    // limite_ is positive.
    explicit Observador(std::atomic<bool>& d, double limite = 0) : detener_(d), limite_(limite) {}

    // Keeps every status in the order it arrives, so tests can check whether a status appeared and
    // which one came last. With pararAlContar set, the "Analizando ..." status raises the stop
    // flag at once, which stops the run while its counters are being counted.
    void Estado(std::string_view t) override {
        estados.emplace_back(t);
        if (pararAlContar && t == "Analizando ...")
            detener_ = true;
    }
    // Keeps only the extremes of the progress values. With minimo starting at 100 and maximo at 0,
    // the first report in 0..100 moves at least one of them.
    void Progreso(int p) override {
        minimo = std::min(minimo, p);
        maximo = std::max(maximo, p);
    }
    // The count is stored atomically because StopFromAnotherThread polls it from the main thread
    // while the run goes on in another. With limite 50, the flag is raised when n reaches 50.
    void CicloTerminado(double n) override {
        ciclos = n;
        if (limite_ > 0 && n >= limite_)
            detener_ = true;
    }
    // Only the latest reported result and its cycle are kept. resultados counts every report, so a
    // test can assert that none was made.
    void MejorResultado(const std::vector<Combinacion>& numeros, int64_t ciclo) override {
        ultimo = numeros;
        ultimoCiclo = ciclo;
        resultados.fetch_add(1);
    }

    bool pararAlContar = false;
    std::vector<std::string> estados;
    // If Progreso is never called, minimo stays above maximo.
    int minimo = 100, maximo = 0;
    std::atomic<double> ciclos{0};
    std::atomic<int> resultados{0};
    std::vector<Combinacion> ultimo;
    int64_t ultimoCiclo = 0;

private:
    std::atomic<bool>& detener_;
    double limite_;
};

// A selection of numbers 1..n with every bet, or every `paso`-th bet (then not all present).
struct Entrada {
    // Positions 1..n carry the selected numbers. cond holds bets as positions, and Numeros
    // translates them into numbers.
    NumerosJugados jugados;
    std::vector<Combinacion> cond;
    bool todas = true;
    ParametrosReduccion op;

    // Position p gets number p+31-n, so 12 numbers become 20..31; any code that confuses positions
    // with numbers then fails the row checks. With paso 2 over 12 numbers, every second bet of the
    // generated 924 is kept, which gives 462 bets and clears todas. Cycles are off unless a test
    // turns them on.
    Entrada(int n, int tipo, int paso = 1) {
        jugados.n = n;
        for (int p = 1; p <= n; ++p)
            jugados.numero[p] = static_cast<uint8_t>(p + 31 - n); // the highest numbers: positions differ
        const auto todasLas = GenerarCombinaciones(n);
        for (size_t i = 0; i < todasLas.size(); i += static_cast<size_t>(paso))
            cond.push_back(todasLas[i]);
        todas = paso == 1;
        op.tipo = tipo;
        op.ciclos = false;
    }
    // The engine runs until it finishes or until detener becomes true, reporting through obs.
    ResultadoReduccion Reducir(Observador& obs, std::atomic<bool>& detener) const {
        return IniciarReduccion(EntradaReduccion{jugados, cond, todas, op}, obs, detener);
    }
    // Runs with a local flag and an observer that stops at cycle 50. A run with cycles on
    // therefore ends with nCiclos 50, as RandomOffRepeatsRandomOnStillCovers expects.
    ResultadoReduccion Reducir() const {
        std::atomic<bool> detener{false};
        Observador obs(detener, 50);
        return Reducir(obs, detener);
    }
    // Numbers rise with position here, so a bet given as ascending positions maps to an ascending
    // bet of numbers.
    Combinacion Numeros(const Combinacion& posiciones) const {
        Combinacion c{};
        for (int s = 0; s < 6; ++s)
            c[s] = jugados.numero[posiciones[s]];
        return c;
    }
};

// Reduced bets are the numbers of conditioned bets, ascending within each bet.
void ComprobarFilas(const Entrada& e, const std::vector<Combinacion>& filas) {
    // Each reduced row must be ascending and equal to the translated numbers of some conditioned
    // bet. A row returned as positions, or one not among the conditioned bets, fails this check.
    for (const Combinacion& f : filas) {
        EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
        EXPECT_TRUE(std::any_of(e.cond.begin(), e.cond.end(), [&](const Combinacion& c) { return e.Numeros(c) == f; }));
    }
}

} // namespace

// Seven marked numbers, 3..9, give C(7,6) = 7 bets, and any two 6-subsets of a 7-number set share
// exactly 5 numbers. At type 1, which guarantees 6-1 = 5 shared numbers, the first pick therefore
// covers everything.
TEST(Reduccion, FiveOfSevenNumbersIsOneBetFoundInTheFirstCycle) {
    praxi::Estado e;
    for (int x = 3; x <= 9; ++x)
        e.cfg.seleccion.NumeroMarcado[x] = true;
    e.cfg.seleccion.CaballoMarcado[4] = true;
    e.cfg.reduccion.tipo = 1;
    std::atomic<bool> detener{false};
    Observador obs(detener);
    const ResultadoCalculo r = CalcularCombinacion(e, obs, detener);
    EXPECT_EQ(r.fin, ResultadoCalculo::Fin::Reducido);
    EXPECT_EQ(r.reducidas, 1);
    EXPECT_EQ(r.ciclo, 1);
    EXPECT_EQ(r.ciclos, 1);
    ASSERT_EQ(e.calculo->TablaReducidas.size(), 1u);
    EXPECT_TRUE(std::is_sorted(e.calculo->TablaReducidas[0].begin(), e.calculo->TablaReducidas[0].end()));
}

// The variant depends on n, type and mode. Up to 24 numbers, types 0..2 use coverage; from 25
// numbers only types 0..1 do. Otherwise the order variant is used in number mode or at 100 %, and
// the percentage variant elsewhere. For example, 25 numbers at type 2 and 90 % give PorPorcentaje,
// but switching porNumero on gives PorOrden. At 31 numbers, type 0 stays coverage even in number
// mode.
TEST(Reduccion, VariantFollowsTypeNumbersAndMode) {
    struct Caso {
        int n, tipo, porcentaje;
        bool porNumero;
        VarianteReduccion esperada;
    };
    for (const Caso c :
         {Caso{24, 2, 100, false, VarianteReduccion::Cobertura}, Caso{25, 2, 100, false, VarianteReduccion::PorOrden},
          Caso{25, 2, 90, false, VarianteReduccion::PorPorcentaje}, Caso{25, 2, 90, true, VarianteReduccion::PorOrden},
          Caso{25, 1, 90, false, VarianteReduccion::Cobertura}, Caso{31, 0, 100, true, VarianteReduccion::Cobertura},
          Caso{10, 3, 100, false, VarianteReduccion::PorOrden},
          Caso{10, 4, 50, false, VarianteReduccion::PorPorcentaje}}) {
        ParametrosReduccion p;
        p.tipo = c.tipo;
        p.porcentaje = c.porcentaje;
        p.porNumero = c.porNumero;
        EXPECT_EQ(ElegirVariante(c.n, p), c.esperada) << c.n << " numbers, type " << c.tipo;
    }
}

// Counting (a filtered set) is reported only by the coverage variant: never for "4 (n-2)" from
// 25 numbers on.
TEST(Reduccion, FromTwentyFiveNumbersFourOfSixNeverCounts) {
    // With 25 numbers and paso 60, about 2952 of the 177100 bets remain. Type 1 goes to coverage
    // and must show the counting status; type 2 goes first-fit and must never show it.
    for (const int tipo : {1, 2}) {
        Entrada e(25, tipo, 60);
        std::atomic<bool> detener{false};
        Observador obs(detener);
        const ResultadoReduccion r = e.Reducir(obs, detener);
        const bool conto = std::count(obs.estados.begin(), obs.estados.end(), "Analizando ...") > 0;
        EXPECT_EQ(conto, tipo == 1) << "type " << tipo;
        // With cycles off and no stop, both variants must still record a result.
        EXPECT_TRUE(r.registrado);
    }
}

TEST(Reduccion, SixOfSixAtFullPercentageIsEveryBetInShuffledOrder) {
    // Type 0 needs all 6 numbers shared, so each bet covers only itself. At full percentage, all
    // 924 bets come back, in the order the run scanned them.
    Entrada e(12, 0);
    const ResultadoReduccion r = e.Reducir();
    // The scan order: the bets in table order, shuffled once with the fixed seed.
    std::vector<size_t> orden(e.cond.size());
    // The expected order is rebuilt as the run shuffles it: seed 1234, then for i = 1..N, slot i-1
    // is swapped with the 1-based index drawn by Indice1.
    std::iota(orden.begin(), orden.end(), 0);
    Generador g;
    g.Sembrar(1234);
    const auto cuantos = static_cast<int32_t>(orden.size());
    for (int32_t i = 1; i <= cuantos; ++i)
        std::swap(orden[static_cast<size_t>(i - 1)], orden[static_cast<size_t>(g.Indice1(cuantos) - 1)]);
    // This check needs every bet, not just as many bets as there are in cond. The row-by-row check
    // that follows also fixes their order.
    ASSERT_EQ(r.TablaReducidas.size(), e.cond.size());
    for (size_t i = 0; i < orden.size(); ++i)
        ASSERT_EQ(r.TablaReducidas[i], e.Numeros(e.cond[orden[i]])) << i;
    EXPECT_EQ(r.ciclo, 1);
}

TEST(Reduccion, PercentageStopsAtTheFirstPickReachingIt) {
    // "6 (n)" covers one bet a pick: 924 bets at 50 % need 462 (461 give 49 %).
    Entrada seis(12, 0);
    seis.op.porcentaje = 50;
    EXPECT_EQ(seis.Reducir().TablaReducidas.size(), 462u);
    // Taking all but the last pick must stay below the percentage, whatever the variant.
    for (const int tipo : {1, 3, 4}) {
        Entrada e(12, tipo, 2);
        e.op.porcentaje = 60;
        const ResultadoReduccion r = e.Reducir();
        ASSERT_TRUE(r.registrado);
        // Counts how many conditioned bets share at least 6-tipo numbers with one of the first
        // `filas` rows. Each bet counts once, at its first such row. The result is a truncated
        // integer percentage of cond.
        auto cubiertas = [&](size_t filas) {
            int64_t c = 0;
            for (const Combinacion& x : e.cond)
                for (size_t i = 0; i < filas; ++i) {
                    const Combinacion n = e.Numeros(x);
                    int comunes = 0;
                    for (uint8_t a : n)
                        comunes +=
                            static_cast<int>(std::count(r.TablaReducidas[i].begin(), r.TablaReducidas[i].end(), a));
                    if (comunes >= 6 - tipo) {
                        ++c;
                        break;
                    }
                }
            return c * 100 / static_cast<int64_t>(e.cond.size());
        };
        EXPECT_GE(cubiertas(r.TablaReducidas.size()), 60) << "type " << tipo;
        // Dropping the last row must fall below 60 %, which proves the run did not take any row
        // after reaching the target.
        EXPECT_LT(cubiertas(r.TablaReducidas.size() - 1), 60) << "type " << tipo;
        ComprobarFilas(e, r.TablaReducidas);
    }
}

TEST(Reduccion, NumberModeWithoutCyclesGivesTheRequestedCountUnlessCoveredFirst) {
    struct Caso {
        int n, tipo;
        int32_t pedidas;
        size_t esperadas; // 0: a full cover smaller than asked
    };
    // Cases with 0 expected rows ask for more rows than a cover needs. 10 numbers give C(10,6) =
    // 210 bets, so any cover is smaller than 500 or 5000 rows.
    for (const Caso c : {Caso{12, 0, 7, 7}, Caso{12, 1, 5, 5}, Caso{12, 2, 4, 4}, Caso{12, 3, 2, 2}, Caso{12, 4, 1, 1},
                         Caso{10, 3, 500, 0}, Caso{10, 1, 5000, 0}}) {
        Entrada e(c.n, c.tipo);
        e.op.porNumero = true;
        e.op.numeroApuestas = c.pedidas;
        const ResultadoReduccion r = e.Reducir();
        EXPECT_EQ(r.ciclo, 1);
        EXPECT_LE(r.nCiclos, 1); // first-fit ends the run before counting its first cycle
        if (c.esperadas > 0) {
            EXPECT_EQ(r.TablaReducidas.size(), c.esperadas) << "type " << c.tipo;
        } else {
            EXPECT_LT(r.TablaReducidas.size(), static_cast<size_t>(c.pedidas));
            // Number mode without cycles, when it ends covered, must give exactly the rows of a
            // 100 % percentage run on the same input.
            e.op.porNumero = false; // the same cover is what 100 % gives
            EXPECT_EQ(e.Reducir().TablaReducidas, r.TablaReducidas);
        }
    }
}

TEST(Reduccion, StopBeforeTheFirstResultRecordsNothing) {
    // With the flag set before the call, every type, at both 100 % and 70 %, must end with nothing
    // recorded, nothing reported and cycle 0.
    for (const int tipo : {0, 1, 2, 3, 4}) {
        for (const int porcentaje : {100, 70}) {
            Entrada e(11, tipo, 2);
            e.op.porcentaje = porcentaje;
            std::atomic<bool> detener{true};
            Observador obs(detener);
            const ResultadoReduccion r = e.Reducir(obs, detener);
            EXPECT_FALSE(r.registrado) << "type " << tipo;
            EXPECT_TRUE(r.TablaReducidas.empty());
            EXPECT_EQ(r.ciclo, 0);
            EXPECT_EQ(obs.resultados.load(), 0);
        }
    }
    // A stop while the counters are counted: the status goes back to "0" and no cycle runs.
    Entrada e(14, 2, 2);
    std::atomic<bool> detener{false};
    Observador obs(detener);
    obs.pararAlContar = true;
    const ResultadoReduccion r = e.Reducir(obs, detener);
    EXPECT_FALSE(r.registrado);
    EXPECT_EQ(r.nCiclos, 0);
    ASSERT_FALSE(obs.estados.empty());
    EXPECT_EQ(obs.estados.back(), "0");
    // The driver keeps the previous result when nothing is recorded.
    praxi::Estado est;
    for (int x = 1; x <= 9; ++x)
        est.cfg.seleccion.NumeroMarcado[x] = true;
    est.cfg.seleccion.CaballoMarcado[1] = true;
    est.cfg.reduccion.tipo = 3;
    CambiarCalculo(est, [](Calculo& c) { c.TablaReducidas = {Combinacion{1, 2, 3, 4, 5, 6}}; });
    std::atomic<bool> ya{true};
    Observador o2(ya);
    EXPECT_EQ(CalcularCombinacion(est, o2, ya).reducidas, 0);
    EXPECT_EQ(est.calculo->TablaReducidas.size(), 1u);
}

// With the random option off a run repeats exactly; with it on, results still keep the guarantee.
TEST(Reduccion, RandomOffRepeatsRandomOnStillCovers) {
    // With cycles on and random off, two runs on the same input must give the same rows and the
    // same best cycle. Both must reach the observer's limit of 50 cycles.
    for (const int tipo : {1, 2, 3}) {
        Entrada e(13, tipo, 3);
        e.op.ciclos = true;
        const ResultadoReduccion a = e.Reducir();
        const ResultadoReduccion b = e.Reducir();
        EXPECT_EQ(a.TablaReducidas, b.TablaReducidas);
        EXPECT_EQ(a.ciclo, b.ciclo);
        EXPECT_EQ(a.nCiclos, 50) << "the run ends at the cycle limit";
        EXPECT_EQ(b.nCiclos, 50);

        // With random on, the rows are not compared with another run. Instead, every conditioned
        // bet must share at least 6-tipo numbers with some row.
        e.op.aleatorio = true;
        const ResultadoReduccion c = e.Reducir();
        ASSERT_TRUE(c.registrado);
        for (const Combinacion& x : e.cond) {
            const Combinacion n = e.Numeros(x);
            const bool cubierta =
                std::any_of(c.TablaReducidas.begin(), c.TablaReducidas.end(), [&](const Combinacion& r) {
                    int comunes = 0;
                    for (uint8_t v : n)
                        comunes += static_cast<int>(std::count(r.begin(), r.end(), v));
                    return comunes >= 6 - tipo;
                });
            ASSERT_TRUE(cubierta);
        }
    }
}

// A stop from another thread ends an endless cycling run with the best result found so far.
TEST(Reduccion, StopFromAnotherThreadKeepsTheBestSoFar) {
    // 20 numbers at type 2 run the coverage variant. 31 numbers at type 3 and 27 at type 2 run
    // first-fit, so the stop is exercised on both paths.
    struct Caso {
        int n, tipo;
    };
    for (const Caso c : {Caso{20, 2}, Caso{31, 3}, Caso{27, 2}}) {
        Entrada e(c.n, c.tipo);
        e.op.ciclos = true; // percentage mode with cycles: only a stop ends it
        std::atomic<bool> detener{false};
        Observador obs(detener);
        ResultadoReduccion r;
        // The run happens on its own thread while the main thread polls the observer's atomic
        // cycle count. Only after two cycles is the flag raised, and the time until join is
        // measured.
        std::thread hilo([&] { r = e.Reducir(obs, detener); });
        while (obs.ciclos.load() < 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        detener = true;
        const auto antes = std::chrono::steady_clock::now();
        hilo.join();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - antes).count();
        // The stop time is only recorded as a test property; nothing asserts on it.
        RecordProperty("stop_ms_" + std::to_string(c.n), std::to_string(ms));
        ASSERT_TRUE(r.registrado);
        // The returned result must be the last one reported, with the same cycle. No result may
        // have been lost or altered by the stop.
        EXPECT_EQ(r.TablaReducidas, obs.ultimo);
        EXPECT_EQ(r.ciclo, obs.ultimoCiclo);
        EXPECT_GE(r.nCiclos, 2);
        EXPECT_GE(obs.minimo, 0);
        EXPECT_LE(obs.maximo, 100);
    }
}
