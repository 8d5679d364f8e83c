// The optimizer on random small cases (filtered sets, every type, percentage and number mode, one
// to three threads): every result it reports keeps the guarantee by a plain recount, is made of
// conditioned bets and never has more bets than the reduction's; a stop ends it promptly with the
// best kept; the same seed, thread count and move limit repeat the run; in number mode it covers
// at least what the greedy covers.
#include <gtest/gtest.h>
#include <utility>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "core/calculo.h"
#include "core/optimizacion.h"
#include "core/reduccion.h"

using namespace praxi;

namespace {

struct Caso {
    NumerosJugados jugados;
    std::vector<Combinacion> cond; // positions
    ParametrosReduccion op;
};

class Limite : public ObservadorReduccion {
public:
    Limite(std::atomic<bool>& d, double n) : d_(d), n_(n) {}
    void CicloTerminado(double n) override {
        if (n >= n_)
            d_ = true;
    }

private:
    std::atomic<bool>& d_;
    double n_;
};

class Reportes : public ObservadorOptimizacion {
public:
    void MejorResultado(const std::vector<Combinacion>& numeros, int64_t cubiertas) override {
        vistos.emplace_back(numeros, cubiertas);
    }
    std::vector<std::pair<std::vector<Combinacion>, int64_t>> vistos;
};

// Marked numbers spread over 1..31 so that positions and numbers differ.
Caso CasoAlAzar(std::mt19937& rng) {
    Caso c;
    const int n = std::uniform_int_distribution<int>(7, 13)(rng);
    std::vector<int> numeros(31);
    for (int i = 0; i < 31; ++i)
        numeros[static_cast<size_t>(i)] = i + 1;
    std::shuffle(numeros.begin(), numeros.end(), rng);
    numeros.resize(static_cast<size_t>(n));
    std::sort(numeros.begin(), numeros.end());
    c.jugados.n = n;
    for (int p = 1; p <= n; ++p)
        c.jugados.numero[p] = static_cast<uint8_t>(numeros[static_cast<size_t>(p - 1)]);
    const double f = std::uniform_real_distribution<double>(0.15, 1.0)(rng);
    for (const Combinacion& x : GenerarCombinaciones(n))
        if (std::uniform_real_distribution<double>(0, 1)(rng) < f)
            c.cond.push_back(x);
    if (c.cond.empty())
        c.cond = GenerarCombinaciones(n);
    c.op.tipo = static_cast<int>(rng() % 5);
    c.op.porNumero = rng() % 3 == 0;
    static constexpr int kPorcentajes[] = {100, 100, 95, 80, 50};
    c.op.porcentaje = kPorcentajes[rng() % 5];
    c.op.numeroApuestas = 1 + static_cast<int32_t>(rng() % std::max<size_t>(1, c.cond.size() / 6));
    c.op.ciclos = true;
    c.op.hilos = 1;
    return c;
}

// Conditioned bets sharing at least k numbers with some bet of `apuestas`, number by number.
int64_t Recuento(const Caso& c, const std::vector<Combinacion>& apuestas) {
    const int k = 6 - c.op.tipo;
    int64_t cubiertas = 0;
    for (const Combinacion& x : c.cond) {
        for (const Combinacion& a : apuestas) {
            int comunes = 0;
            for (uint8_t p : x)
                comunes += std::count(a.begin(), a.end(), c.jugados.numero[p]) > 0 ? 1 : 0;
            if (comunes >= k) {
                ++cubiertas;
                break;
            }
        }
    }
    return cubiertas;
}

std::set<Combinacion> ComoNumeros(const Caso& c) {
    std::set<Combinacion> s;
    for (const Combinacion& x : c.cond) {
        Combinacion y{};
        for (int i = 0; i < 6; ++i)
            y[static_cast<size_t>(i)] = c.jugados.numero[x[static_cast<size_t>(i)]];
        s.insert(y);
    }
    return s;
}

ResultadoReduccion Reducir(const Caso& c) {
    std::atomic<bool> d{false};
    Limite obs(d, 5);
    return IniciarReduccion(EntradaReduccion{c.jugados, c.cond, false, c.op}, obs, d);
}

// A full system of `numeros` reduced once by type `tipo` without cycles; in number mode to
// `apuestas` bets. `e` keeps the tables the returned input points into.
std::pair<EntradaReduccion, ResultadoReduccion> SistemaReducido(EspacioCalculo& e, int numeros, int tipo,
                                                                bool porNumero, int32_t apuestas) {
    for (int x = 1; x <= numeros; ++x)
        e.cfg.seleccion.NumeroMarcado[x] = true;
    e.cfg.seleccion.CaballoMarcado[1] = true;
    e.cfg.reduccion.tipo = tipo;
    e.cfg.reduccion.ciclos = 0;
    e.cfg.reduccion.porNumero = porNumero;
    e.cfg.reduccion.nColumnas = std::to_string(apuestas);
    GenerarYFiltrar(e);
    ConstruirCondicionadas(e);
    EntradaReduccion entrada = PrepararReduccion(e);
    std::atomic<bool> d{false};
    Limite lim(d, 1);
    ResultadoReduccion red = IniciarReduccion(entrada, lim, d);
    return {entrada, std::move(red)};
}

} // namespace

TEST(Optimizacion, EveryReportKeepsTheGuaranteeAndNeverGrows) {
    std::mt19937 rng(16);
    int mejorados = 0;
    for (int caso = 0; caso < 150; ++caso) {
        Caso c = CasoAlAzar(rng);
        const ResultadoReduccion red = Reducir(c);
        ASSERT_TRUE(red.registrado);
        c.op.hilos = 1 + caso % 3; // several searches report through the same checks
        const auto total = static_cast<int64_t>(c.cond.size());
        const int64_t cubiertasVoraz = Recuento(c, red.TablaReducidas);
        const bool tamanoFijo = c.op.porNumero && cubiertasVoraz < total;
        const int64_t exigidas = c.op.porNumero ? total : (c.op.porcentaje * total + 99) / 100;
        SCOPED_TRACE("caso " + std::to_string(caso) + " n=" + std::to_string(c.jugados.n) +
                     " N=" + std::to_string(total) + " tipo=" + std::to_string(c.op.tipo) +
                     " porNumero=" + std::to_string(c.op.porNumero) + " pct=" + std::to_string(c.op.porcentaje) +
                     " hilos=" + std::to_string(c.op.hilos));

        std::atomic<bool> parar{false};
        Reportes obs;
        EntradaOptimizacion e{c.jugados, c.cond, c.op, red.TablaReducidas, 0, 3000, 1234 + static_cast<uint64_t>(caso)};
        const ResultadoOptimizacion r = OptimizarReduccion(e, obs, parar);

        const std::set<Combinacion> condicionadas = ComoNumeros(c);
        size_t tamano = red.TablaReducidas.size();
        int64_t cubiertas = cubiertasVoraz;
        for (const auto& [apuestas, dice] : obs.vistos) {
            ASSERT_FALSE(apuestas.empty());
            for (const Combinacion& a : apuestas)
                ASSERT_TRUE(condicionadas.count(a)) << "a bet outside the conditioned bets";
            const int64_t contadas = Recuento(c, apuestas);
            EXPECT_EQ(contadas, dice);
            if (tamanoFijo) {
                EXPECT_EQ(apuestas.size(), tamano);
                EXPECT_GT(contadas, cubiertas);
            } else {
                EXPECT_LT(apuestas.size(), tamano);
                EXPECT_GE(contadas, exigidas);
            }
            tamano = apuestas.size();
            cubiertas = contadas;
        }
        EXPECT_EQ(r.mejorado, !obs.vistos.empty());
        if (r.mejorado) {
            EXPECT_EQ(r.TablaReducidas, obs.vistos.back().first);
            ++mejorados;
        } else {
            EXPECT_EQ(r.TablaReducidas, red.TablaReducidas);
        }
        EXPECT_LE(r.TablaReducidas.size(), red.TablaReducidas.size());
        EXPECT_EQ(r.cubiertas, Recuento(c, r.TablaReducidas));
    }
    // The cases are meant to give the search something to do.
    EXPECT_GT(mejorados, 10);
}

TEST(Optimizacion, TheSameSeedAndMovesRepeatTheRun) {
    std::mt19937 rng(7);
    for (int caso = 0; caso < 10; ++caso) {
        const Caso c = CasoAlAzar(rng);
        const ResultadoReduccion red = Reducir(c);
        std::atomic<bool> parar{false};
        Reportes a, b;
        EntradaOptimizacion e{c.jugados, c.cond, c.op, red.TablaReducidas, 0, 2000, 99};
        const ResultadoOptimizacion r1 = OptimizarReduccion(e, a, parar);
        const ResultadoOptimizacion r2 = OptimizarReduccion(e, b, parar);
        EXPECT_EQ(r1.TablaReducidas, r2.TablaReducidas);
        EXPECT_EQ(a.vistos, b.vistos);
    }
}

// Full systems large enough for many epochs, so that the searches share their sets many times.
TEST(Optimizacion, TheSameSeedAndThreadsRepeatTheBets) {
    struct Fila {
        int numeros, tipo;
        bool porNumero;
        int32_t apuestas;
        int hilos;
    };
    const Fila filas[] = {{18, 3, false, 0, 2}, {18, 3, false, 0, 3}, {16, 2, true, 20, 2}};
    for (const Fila& f : filas) {
        SCOPED_TRACE(testing::Message() << f.numeros << " números, tipo " << f.tipo << ", hilos " << f.hilos);
        EspacioCalculo e;
        auto reducido = SistemaReducido(e, f.numeros, f.tipo, f.porNumero, f.apuestas);
        EntradaReduccion& entrada = reducido.first;
        const ResultadoReduccion& red = reducido.second;
        ASSERT_TRUE(red.registrado);
        entrada.opciones.hilos = f.hilos;
        auto optimizar = [&](Reportes& obs) {
            std::atomic<bool> parar{false};
            return OptimizarReduccion(
                EntradaOptimizacion{e.jugados, e.TablaCondicionadas, entrada.opciones, red.TablaReducidas, 0, 8000, 5},
                obs, parar);
        };
        Reportes a, b;
        const ResultadoOptimizacion r1 = optimizar(a);
        const ResultadoOptimizacion r2 = optimizar(b);
        EXPECT_EQ(r1.TablaReducidas, r2.TablaReducidas);
        EXPECT_EQ(a.vistos, b.vistos);
        const int k = 6 - f.tipo;
        const int64_t voraz = ContarCubiertas(e.jugados, e.TablaCondicionadas, red.TablaReducidas, k);
        EXPECT_EQ(r1.cubiertas, ContarCubiertas(e.jugados, e.TablaCondicionadas, r1.TablaReducidas, k));
        if (f.porNumero) {
            EXPECT_EQ(r1.TablaReducidas.size(), red.TablaReducidas.size());
            EXPECT_GE(r1.cubiertas, voraz);
        } else {
            EXPECT_LE(r1.TablaReducidas.size(), red.TablaReducidas.size());
            EXPECT_EQ(r1.cubiertas, r1.total);
        }
    }
}

// Number mode short of a full cover: the same number of bets, covering at least as many
// conditioned bets as the greedy did, and more where the greedy left room.
TEST(Optimizacion, NumberModeCoversAtLeastTheGreedysShare) {
    struct Fila {
        int numeros, tipo;
        int32_t apuestas;
        int hilos;
    };
    const Fila filas[] = {{12, 2, 4, 1}, {12, 2, 4, 2}, {14, 3, 2, 2}, {10, 1, 6, 2}};
    for (const Fila& f : filas) {
        SCOPED_TRACE(testing::Message() << f.numeros << " números, tipo " << f.tipo << ", " << f.apuestas
                                        << " apuestas, hilos " << f.hilos);
        EspacioCalculo e;
        auto reducido = SistemaReducido(e, f.numeros, f.tipo, true, f.apuestas);
        EntradaReduccion& entrada = reducido.first;
        const ResultadoReduccion& red = reducido.second;
        ASSERT_TRUE(red.registrado);
        ASSERT_EQ(red.TablaReducidas.size(), static_cast<size_t>(f.apuestas));
        entrada.opciones.hilos = f.hilos;
        std::atomic<bool> parar{false};
        Reportes obs;
        const ResultadoOptimizacion r = OptimizarReduccion(
            EntradaOptimizacion{e.jugados, e.TablaCondicionadas, entrada.opciones, red.TablaReducidas, 0, 20000, 3},
            obs, parar);
        const int k = 6 - f.tipo;
        const int64_t voraz = ContarCubiertas(e.jugados, e.TablaCondicionadas, red.TablaReducidas, k);
        EXPECT_EQ(r.TablaReducidas.size(), red.TablaReducidas.size());
        EXPECT_EQ(r.cubiertas, ContarCubiertas(e.jugados, e.TablaCondicionadas, r.TablaReducidas, k));
        EXPECT_GT(r.cubiertas, voraz);
    }
}

// A search with no limit of its own on a large set: a stop from another thread ends it within a
// generous bound, with a set at least as good as the input.
TEST(Optimizacion, AStopEndsItPromptlyKeepingTheBest) {
    EspacioCalculo e;
    for (int x = 1; x <= 22; ++x)
        e.cfg.seleccion.NumeroMarcado[x] = true;
    e.cfg.seleccion.CaballoMarcado[1] = true;
    e.cfg.reduccion.tipo = 3;
    e.cfg.reduccion.ciclos = 0;
    GenerarYFiltrar(e);
    ConstruirCondicionadas(e);
    const EntradaReduccion entrada = PrepararReduccion(e);
    std::atomic<bool> d{false};
    Limite lim(d, 1);
    const ResultadoReduccion red = IniciarReduccion(entrada, lim, d);
    ASSERT_TRUE(red.registrado);

    std::atomic<bool> parar{false};
    Reportes obs;
    ResultadoOptimizacion r;
    std::chrono::steady_clock::time_point detenido;
    {
        std::jthread busqueda([&] {
            r = OptimizarReduccion(
                EntradaOptimizacion{e.jugados, e.TablaCondicionadas, entrada.opciones, red.TablaReducidas, 0}, obs,
                parar);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        detenido = std::chrono::steady_clock::now();
        parar = true;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - detenido, std::chrono::seconds(2));
    EXPECT_LE(r.TablaReducidas.size(), red.TablaReducidas.size());
    EXPECT_EQ(ContarCubiertas(e.jugados, e.TablaCondicionadas, r.TablaReducidas, 3),
              static_cast<int64_t>(e.TablaCondicionadas.size()));
    if (!obs.vistos.empty()) {
        EXPECT_EQ(r.TablaReducidas, obs.vistos.back().first);
    }
}
