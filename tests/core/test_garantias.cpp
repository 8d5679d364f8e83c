#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/combinatoria.h"
#include "core/garantias.h"

using namespace praxi;

namespace {

NumerosJugados Marcados(std::initializer_list<int> numeros) {
    NumerosJugados j;
    for (const int x : numeros)
        j.numero[++j.n] = static_cast<uint8_t>(x);
    return j;
}

NumerosJugados DelUnoAl(int v) {
    NumerosJugados j;
    for (int x = 1; x <= v; ++x)
        j.numero[++j.n] = static_cast<uint8_t>(x);
    return j;
}

// The definition, literally: every reference combination against every bet.
TablaGarantias DobleBucle(const std::vector<Combinacion>& referencia, int n, const std::vector<Combinacion>& apuestas) {
    TablaGarantias t;
    t.si = n;
    t.combinaciones = static_cast<int64_t>(referencia.size());
    for (const Combinacion& c : referencia) {
        std::array<int32_t, 7> m{};
        int mejor = 0;
        for (const Combinacion& b : apuestas) {
            int h = 0;
            for (int i = 0; i < n; ++i)
                h += static_cast<int>(std::count(b.begin(), b.end(), c[i]));
            ++m[h];
            mejor = std::max(mejor, h);
        }
        ++t.ContadorFila[mejor];
        t.filaDe.push_back(static_cast<uint8_t>(mejor));
        for (int j = 0; j <= mejor; ++j) {
            t.AcumuladoCelda[mejor][j].maximo = std::max(t.AcumuladoCelda[mejor][j].maximo, m[j]);
            t.AcumuladoCelda[mejor][j].minimo = std::min(t.AcumuladoCelda[mejor][j].minimo, m[j]);
        }
    }
    return t;
}

// Every n-subset of the marked numbers in lexicographic order, by plain recursion.
void Agregar(const NumerosJugados& j, int n, int desde, Combinacion& c, int k, std::vector<Combinacion>& r) {
    if (k == n) {
        r.push_back(c);
        return;
    }
    for (int p = desde; p <= j.n; ++p) {
        c[k] = j.numero[p];
        Agregar(j, n, p + 1, c, k + 1, r);
    }
    c[k] = 0;
}
std::vector<Combinacion> Subconjuntos(const NumerosJugados& j, int n) {
    std::vector<Combinacion> r;
    Combinacion c{};
    Agregar(j, n, 1, c, 0, r);
    return r;
}

void EsperarIguales(const TablaGarantias& a, const TablaGarantias& b, const std::string& caso) {
    EXPECT_EQ(a.si, b.si) << caso;
    EXPECT_EQ(a.combinaciones, b.combinaciones) << caso;
    EXPECT_EQ(a.ContadorFila, b.ContadorFila) << caso;
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= i; ++j) {
            EXPECT_EQ(a.AcumuladoCelda[i][j].maximo, b.AcumuladoCelda[i][j].maximo) << caso << " " << i << j;
            EXPECT_EQ(a.AcumuladoCelda[i][j].minimo, b.AcumuladoCelda[i][j].minimo) << caso << " " << i << j;
        }
    EXPECT_EQ(a.filaDe, b.filaDe) << caso;
}

// "min-max" of a cell, "-" when its row is empty.
std::string Celda(const TablaGarantias& t, int i, int j) {
    const Acumulado& a = t.AcumuladoCelda[i][j];
    if (a.minimo == kMinimoInicial)
        return "-";
    return std::to_string(a.minimo) + "-" + std::to_string(a.maximo);
}

} // namespace

TEST(Garantias, HandCheckedTables) {
    struct Caso {
        const char* nombre;
        NumerosJugados jugados;
        std::vector<Combinacion> apuestas;
        int tipo;
        std::array<int32_t, 7> filas;    // ContadorFila[0..6]
        std::vector<std::string> celdas; // rows 6..0, cells j = i..0
        int garantia;
        int64_t cota;
    };
    const std::vector<Caso> casos{
        // One bet on seven numbers: the draw of the bet, and six draws of five.
        {"v7 una apuesta",
         DelUnoAl(7),
         {{1, 2, 3, 4, 5, 6}},
         6,
         {0, 0, 0, 0, 0, 6, 1},
         {"1-1 0-0 0-0 0-0 0-0 0-0 0-0", "1-1 0-0 0-0 0-0 0-0 0-0", "- - - - -", "- - - -", "- - -", "- -", "-"},
         5,
         1},
        {"v7 dos apuestas",
         DelUnoAl(7),
         {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}},
         6,
         {0, 0, 0, 0, 0, 5, 2},
         {"1-1 1-1 0-0 0-0 0-0 0-0 0-0", "2-2 0-0 0-0 0-0 0-0 0-0", "- - - - -", "- - - -", "- - -", "- -", "-"},
         5,
         1},
        // si 1 Acierto: the seventh number hits no bet.
        {"v7 si 1",
         DelUnoAl(7),
         {{1, 2, 3, 4, 5, 6}},
         1,
         {1, 6, 0, 0, 0, 0, 0},
         {"- - - - - - -", "- - - - - -", "- - - - -", "- - - -", "- - -", "1-1 0-0", "1-1"},
         0,
         1},
        // Bets {1..6} and {3..8}, draws of three of 1..8 (counted by hand by how many of each
        // draw lie in {1,2}, {3..6} and {7,8}).
        {"v8 si 3",
         DelUnoAl(8),
         {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}},
         3,
         {0, 0, 20, 36, 0, 0, 0},
         {"- - - - - - -", "- - - - - -", "- - - - -", "1-2 0-1 0-1 0-0", "1-2 0-1 0-0", "- -", "-"},
         2,
         2},
        // Marked numbers that are not 1..v, and a bet reaching outside them.
        {"v6 marcados sueltos",
         Marcados({3, 9, 14, 20, 27, 31}),
         {{1, 2, 3, 9, 14, 20}},
         6,
         {0, 0, 0, 0, 1, 0, 0},
         {"- - - - - - -", "- - - - - -", "1-1 0-0 0-0 0-0 0-0", "- - - -", "- - -", "- -", "-"},
         4,
         1},
        {"sin apuestas",
         DelUnoAl(6),
         {},
         6,
         {1, 0, 0, 0, 0, 0, 0},
         {"- - - - - - -", "- - - - - -", "- - - - -", "- - - -", "- - -", "- -", "0-0"},
         0,
         1},
    };
    for (const Caso& c : casos) {
        EntradaGarantias e;
        e.apuestas = c.apuestas;
        e.jugados = c.jugados;
        e.tipo = c.tipo;
        const ResultadoGarantias r = CalcularGarantias(e);
        ASSERT_EQ(r.tablas.size(), 1u) << c.nombre;
        const TablaGarantias& t = r.tablas[0];
        EXPECT_EQ(t.ContadorFila, c.filas) << c.nombre;
        std::vector<std::string> celdas;
        for (int i = 6; i >= 0; --i) {
            std::string fila;
            for (int j = i; j >= 0; --j)
                fila += (j < i ? " " : "") + Celda(t, i, j);
            celdas.push_back(fila);
        }
        // A row without combinations (every row above N among them) reads "-" in all its cells.
        EXPECT_EQ(celdas, c.celdas) << c.nombre;
        EXPECT_EQ(t.Garantia(), c.garantia) << c.nombre;
        EXPECT_EQ(t.cotaInferior.value_or(-1), c.cota) << c.nombre;
    }
}

TEST(Garantias, ImportedAndConditionedSystemsUseTheirOwnBets) {
    const std::vector<Combinacion> referencia{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {10, 11, 12, 13, 14, 15}};
    const std::vector<Combinacion> apuestas{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}};
    for (const SistemaGarantias s : {SistemaGarantias::Importado, SistemaGarantias::Condicionado}) {
        EntradaGarantias e;
        e.sistema = s;
        e.apuestas = apuestas;
        e.referencia = referencia;
        e.tipo = kTipoTodas; // ignored: these systems always use N = 6
        const ResultadoGarantias r = CalcularGarantias(e);
        ASSERT_EQ(r.tablas.size(), 1u);
        const TablaGarantias& t = r.tablas[0];
        EXPECT_EQ(r.tipo, kTipoSeis);
        EXPECT_EQ(t.si, 6);
        EXPECT_EQ(t.combinaciones, 3);
        EXPECT_EQ(t.ContadorFila, (std::array<int32_t, 7>{1, 0, 0, 0, 0, 1, 1}));
        EXPECT_EQ(Celda(t, 6, 6) + " " + Celda(t, 6, 3) + " " + Celda(t, 6, 0), "1-1 1-1 0-0");
        EXPECT_EQ(Celda(t, 5, 5) + " " + Celda(t, 5, 4) + " " + Celda(t, 5, 3), "1-1 1-1 0-0");
        EXPECT_EQ(Celda(t, 0, 0), "2-2");
        EXPECT_FALSE(t.cotaInferior.has_value());
        EXPECT_EQ(CombinacionesDeFila(e, t, 0), (std::vector<Combinacion>{{10, 11, 12, 13, 14, 15}}));
        EXPECT_EQ(CombinacionesDeFila(e, t, 5), (std::vector<Combinacion>{{1, 2, 3, 4, 5, 7}}));
    }
    const NumerosJugados j = Marcados({2, 4, 6, 8, 10, 12, 14});
    EXPECT_EQ(PosicionesANumeros(j, std::vector<Combinacion>{{1, 2, 3, 4, 5, 7}}),
              (std::vector<Combinacion>{{2, 4, 6, 8, 10, 14}}));
}

TEST(Garantias, FastCountEqualsTheDoubleLoop) {
    std::mt19937 rng(20261213);
    for (int caso = 0; caso < 60; ++caso) {
        const int v = 6 + static_cast<int>(rng() % 9); // 6..14 marked numbers
        std::vector<int> todos(31);
        for (int x = 0; x < 31; ++x)
            todos[x] = x + 1;
        std::shuffle(todos.begin(), todos.end(), rng);
        std::vector<int> marcados(todos.begin(), todos.begin() + v);
        std::sort(marcados.begin(), marcados.end());
        NumerosJugados j;
        for (const int x : marcados)
            j.numero[++j.n] = static_cast<uint8_t>(x);
        // Bets mostly on the marked numbers, some reaching outside them, repeats allowed.
        std::vector<Combinacion> apuestas(rng() % 25);
        for (Combinacion& b : apuestas) {
            std::vector<int> fuente = rng() % 4 == 0 ? todos : marcados;
            std::shuffle(fuente.begin(), fuente.end(), rng);
            std::sort(fuente.begin(), fuente.begin() + 6);
            std::copy(fuente.begin(), fuente.begin() + 6, b.begin());
        }
        const std::string nombre = "caso " + std::to_string(caso);

        EntradaGarantias e;
        e.apuestas = apuestas;
        e.jugados = j;
        e.tipo = kTipoTodas;
        const ResultadoGarantias r = CalcularGarantias(e);
        ASSERT_EQ(r.tablas.size(), 6u) << nombre;
        for (int n = 6; n >= 1; --n) {
            const TablaGarantias& t = r.tablas[6 - n];
            EsperarIguales(t, DobleBucle(Subconjuntos(j, n), n, apuestas), nombre + " N=" + std::to_string(n));
            EXPECT_EQ(t.cotaInferior.value_or(-1), CotaInferior(v, n, t.Garantia()));
            for (int fila = 0; fila <= n; ++fila)
                EXPECT_EQ(static_cast<int32_t>(CombinacionesDeFila(e, t, fila).size()), t.ContadorFila[fila]);
        }

        // The same bets against an unordered list of six-number combinations.
        std::vector<Combinacion> referencia = Subconjuntos(j, 6);
        std::shuffle(referencia.begin(), referencia.end(), rng);
        referencia.resize(std::min<size_t>(referencia.size(), 1 + rng() % 200));
        e.sistema = SistemaGarantias::Importado;
        e.referencia = referencia;
        const ResultadoGarantias l = CalcularGarantias(e);
        ASSERT_EQ(l.tablas.size(), 1u);
        EsperarIguales(l.tablas[0], DobleBucle(referencia, 6, apuestas), nombre + " lista");
    }
}

TEST(Garantias, ThirtyOneNumbersAgainstABigSystem) {
    // Every rank of the count table in use, and counts far above one per subset.
    std::mt19937 rng(7);
    std::vector<Combinacion> apuestas(150);
    for (Combinacion& b : apuestas)
        b = CombinacionCSN(static_cast<int32_t>(1 + rng() % kTotalApuestas));
    EntradaGarantias e;
    e.apuestas = apuestas;
    e.jugados = DelUnoAl(31);
    e.tipo = 4;
    const ResultadoGarantias r = CalcularGarantias(e);
    EsperarIguales(r.tablas[0], DobleBucle(Subconjuntos(e.jugados, 4), 4, apuestas), "v31 N=4");

    // The whole tree on 31 numbers (kept to a few bets: the double loop is slow).
    apuestas.resize(8);
    e.apuestas = apuestas;
    e.tipo = kTipoSeis;
    EsperarIguales(CalcularGarantias(e).tablas[0], DobleBucle(Subconjuntos(e.jugados, 6), 6, apuestas), "v31 N=6");
}

TEST(Garantias, RowsWithRepeatsCountTheirDistinctNumbers) {
    // Repeated or out-of-range numbers never reach outside the count table.
    const std::vector<Combinacion> repetidas{{1, 1, 2, 3, 4, 5}, {40, 2, 2, 9, 9, 9}};
    const std::vector<Combinacion> limpias{{0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 2, 9}};
    for (const SistemaGarantias s : {SistemaGarantias::Total, SistemaGarantias::Importado}) {
        EntradaGarantias a;
        a.sistema = s;
        a.jugados = DelUnoAl(9);
        a.apuestas = repetidas;
        a.referencia = repetidas;
        EntradaGarantias b = a;
        b.apuestas = limpias;
        b.referencia = limpias;
        EsperarIguales(CalcularGarantias(a).tablas.at(0), CalcularGarantias(b).tablas.at(0), "repetidas");
    }
}

TEST(Garantias, CountingBound) {
    struct Caso {
        int v, n, t;
        int64_t cota;
    };
    const std::vector<Caso> casos{
        {7, 6, 5, 1},    {8, 3, 2, 2},  {31, 6, 6, 736281}, {31, 6, 5, 4877}, // 736281 / 151
        {31, 6, 0, 1},   {31, 1, 1, 6}, {10, 6, 3, 2},      {6, 6, 6, 1},
        {31, 6, 4, 159}, // 736281 / (15 * 300 + 6 * 25 + 1) = 158.3
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CotaInferior(c.v, c.n, c.t), c.cota) << c.v << " " << c.n << " " << c.t;
}

TEST(Garantias, StopReturnsNoTableAndProgressEndsAtOneHundred) {
    const std::vector<Combinacion> apuestas{{1, 2, 3, 4, 5, 6}};
    EntradaGarantias e;
    e.apuestas = apuestas;
    e.jugados = DelUnoAl(20);
    e.tipo = kTipoTodas;
    std::vector<int> avisos;
    const ResultadoGarantias r = CalcularGarantias(e, [&](int p) { avisos.push_back(p); });
    EXPECT_FALSE(r.detenido);
    EXPECT_EQ(r.tablas.size(), 6u);
    ASSERT_FALSE(avisos.empty());
    EXPECT_TRUE(std::is_sorted(avisos.begin(), avisos.end()));
    EXPECT_EQ(avisos.back(), 100);

    std::atomic<bool> detener{true};
    const ResultadoGarantias d = CalcularGarantias(e, {}, &detener);
    EXPECT_TRUE(d.detenido);
    EXPECT_TRUE(d.tablas.empty());
}

TEST(Garantias, RowsShownAndPercentages) {
    EXPECT_EQ(FilaSuperior(kTipoTodas), 6);
    EXPECT_EQ(FilaSuperior(1), 1);
    EXPECT_EQ(FilaSuperior(6), 6);
    TablaGarantias t;
    t.combinaciones = 7;
    t.ContadorFila = {0, 0, 0, 0, 0, 6, 1};
    EXPECT_EQ(t.CentesimasFila(6), 1429); // 14.2857 %
    EXPECT_EQ(t.CentesimasFila(5), 8571); // 85.7142 %
    t.combinaciones = 8;
    t.ContadorFila = {0, 0, 0, 0, 0, 7, 1};
    EXPECT_EQ(t.CentesimasFila(6), 1250);
    t.combinaciones = 20000;
    t.ContadorFila = {0, 0, 0, 0, 0, 19999, 1};
    EXPECT_EQ(t.CentesimasFila(6), 1);     // 0.005 % rounds half up
    EXPECT_EQ(t.CentesimasFila(5), 10000); // 99.995 %
}
