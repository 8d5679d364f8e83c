// Named cases of the filters: figures, order of crediting in the pipeline, parameters that
// remove every bet or none, and the worked examples of the group filters.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/calculo.h"
#include "filtros_prueba.h"

using namespace praxi;
using prueba::Mesa;

namespace {

// The given bets (numbers) over all 31 numbers, so that positions equal numbers.
Mesa MesaDe(const std::vector<Combinacion>& apuestas) {
    Mesa m = Mesa::De({});
    for (int x = 1; x <= kMaxNumero; ++x)
        m.jugados.numero[++m.jugados.n] = static_cast<uint8_t>(x);
    m.TablaApuestas = apuestas;
    m.ApuestaEliminada.assign(apuestas.size(), 0);
    return m;
}

// Which of the bets a filter keeps.
std::vector<bool> Quedan(const std::vector<Combinacion>& apuestas,
                         const std::function<int32_t(ContextoFiltros&)>& filtro) {
    Mesa m = MesaDe(apuestas);
    auto c = m.Contexto();
    filtro(c);
    std::vector<bool> r;
    for (uint8_t e : m.ApuestaEliminada)
        r.push_back(e == 0);
    return r;
}

bool Queda(const Combinacion& x, const ParametrosFiltros& p,
           int32_t (*filtro)(const ParametrosFiltros&, ContextoFiltros&)) {
    return Quedan({x}, [&](ContextoFiltros& c) { return filtro(p, c); })[0];
}

} // namespace

TEST(FiltrosCasos, RunFiguresAndLongestRun) {
    struct Caso {
        Combinacion x;
        int largo, figura;
    };
    for (const Caso& k :
         {Caso{{1, 3, 5, 7, 9, 11}, 1, 11}, Caso{{1, 2, 3, 7, 9, 11}, 3, 7}, Caso{{1, 2, 5, 6, 9, 10}, 2, 8},
          Caso{{1, 2, 3, 4, 5, 6}, 6, 1}, Caso{{4, 5, 6, 20, 21, 22}, 3, 5}}) {
        ParametrosFiltros solo, otras, largo, otrosLargos;
        solo.FigurasSeguidos[k.figura] = 1;
        otras.FigurasSeguidos.fill(1);
        otras.FigurasSeguidos[k.figura] = 0;
        largo.NumerosSeguidos[k.largo] = 1;
        otrosLargos.NumerosSeguidos.fill(1);
        otrosLargos.NumerosSeguidos[k.largo] = 0;
        EXPECT_TRUE(Queda(k.x, solo, FiltrarSeguidos)) << kFigurasSeguidos[k.figura];
        EXPECT_FALSE(Queda(k.x, otras, FiltrarSeguidos)) << kFigurasSeguidos[k.figura];
        EXPECT_TRUE(Queda(k.x, largo, FiltrarSeguidos)) << k.largo;
        EXPECT_FALSE(Queda(k.x, otrosLargos, FiltrarSeguidos)) << k.largo;
    }
    // Both conditions on: the figure is allowed but the longest run is not.
    ParametrosFiltros ambas;
    ambas.FigurasSeguidos[7] = 1;
    ambas.NumerosSeguidos[2] = 1;
    EXPECT_FALSE(Queda({1, 2, 3, 7, 9, 11}, ambas, FiltrarSeguidos));
}

TEST(FiltrosCasos, EndingsFigureSumAndDigits) {
    const Combinacion x{1, 2, 3, 11, 12, 21}; // digits 1, 2, 3 three, two and one times; sum 10
    ParametrosFiltros p;
    p.FigurasTerminaciones[5] = 1; // "3-2-1"
    EXPECT_TRUE(Queda(x, p, FiltrarTerminaciones));
    p.FigurasTerminaciones.fill(1);
    p.FigurasTerminaciones[5] = 0;
    EXPECT_FALSE(Queda(x, p, FiltrarTerminaciones));

    ParametrosFiltros suma;
    suma.SumaTerminacionesMinimo = suma.SumaTerminacionesMaximo = 10;
    EXPECT_TRUE(Queda(x, suma, FiltrarTerminaciones));
    suma.SumaTerminacionesMinimo = 11;
    EXPECT_FALSE(Queda(x, suma, FiltrarTerminaciones));

    ParametrosFiltros digito;
    digito.TerminadosEn[1][3] = 1;
    EXPECT_TRUE(Queda(x, digito, FiltrarTerminaciones));
    digito.TerminadosEn[1] = {1, 1, 1, 0, 1, 1, 1};
    EXPECT_FALSE(Queda(x, digito, FiltrarTerminaciones));

    // TerminadosEn(0, 0) alone removes every bet holding 10, 20 or 30: all but C(28, 6).
    Mesa todas = Mesa::Todas();
    ParametrosFiltros cero;
    cero.TerminadosEn[0][0] = 1;
    auto c = todas.Contexto();
    EXPECT_EQ(FiltrarTerminaciones(cero, c), kTotalApuestas - 376740);
}

TEST(FiltrosCasos, PipelineCreditsTheFirstFilterThatRemovesABet) {
    Mesa m = Mesa::Todas();
    auto p = std::make_unique<ParametrosFiltros>();
    auto grupos = std::make_unique<ApuestasDeGrupos>();
    p->DistanciaMaxima[5] = 10; // spread at most 10
    p->SumaMinima[1] = 21;
    p->SumaMaxima[1] = 60;
    InterruptoresFiltros activos{};
    activos[kDistancias] = activos[kSumas] = activos[kParesImpares] = true; // PARES E IMPARES: nothing marked
    int32_t anchas = 0, sumanMas = 0;
    for (size_t i = 0; i < m.TablaApuestas.size(); ++i) {
        const Combinacion x = m.Numeros(i);
        const bool ancha = x[5] - x[0] > 10;
        anchas += ancha;
        sumanMas += !ancha && x[0] + x[1] + x[2] + x[3] + x[4] + x[5] > 60;
    }
    auto c = m.Contexto();
    EliminadasPorFiltro eliminadas;
    eliminadas.fill(-1);
    const int32_t total = AplicarFiltros(activos, *p, *grupos, c, eliminadas);
    EXPECT_EQ(eliminadas[kDistancias], anchas);
    EXPECT_EQ(eliminadas[kSumas], sumanMas);
    EXPECT_EQ(eliminadas[kParesImpares], 0);
    EXPECT_EQ(total, anchas + sumanMas);
    EXPECT_EQ(m.Quedan(), static_cast<size_t>(kTotalApuestas - total));
}

TEST(FiltrosCasos, ParametersThatRemoveEveryBetOrNone) {
    auto grupos = std::make_unique<ApuestasDeGrupos>();
    grupos->grupo[1][1].campo = {1, 2, 3, 4, 5, 6}; // range 0-6
    struct Caso {
        const char* que;
        std::function<void(ParametrosFiltros&)> poner;
        int filtro;
        bool todas; // removes every bet (otherwise none)
    };
    const Caso casos[] = {
        {"pair with minimum and no maximum", [](auto& p) { p.DistanciaMinima[2] = 3; }, kDistancias, true},
        {"sum interval upside down", [](auto& p) { p.SumaMinima[4] = 100, p.SumaMaxima[4] = 50; }, kSumas, true},
        {"ending sum bounds upside down",
         [](auto& p) { p.SumaTerminacionesMinimo = 40, p.SumaTerminacionesMaximo = 20; }, kTerminaciones, true},
        {"second ball only 1", [](auto& p) { p.NumerosPosicion[2][1] = 1; }, kPosiciones, true},
        {"group with numbers and no hits", [](auto& p) { p.GruposNumeros[9][4] = 1; }, kGrupos, true},
        {"block with subgroups and no condition", [](auto& p) { p.SubgruposNumeros[1][4] = 1; }, kGruposRelacionados,
         true},
        {"group of bets hit at most 0 times",
         [](auto& p) { p.NombreFicheroGrupo[1] = "g.txt", p.NumeroApuestasGrupo[1] = 1; }, kGruposApuestas, true},
        {"every filter at its initial values", [](auto&) {}, -1, false},
        {"first block empty ends the blocks",
         [](auto& p) { p.SubgruposNumeros[7][4] = 1, p.CondicionesAciertos[7][6] = 1; }, kGruposRelacionados, false},
        {"all hit counts allowed", [](auto& p) { p.GruposNumeros[1][4] = 1, p.GruposAciertos[1].fill(1); }, kGrupos,
         false},
        {"group of bets hit at most N times",
         [](auto& p) { p.NombreFicheroGrupo[1] = "g.txt", p.NumeroApuestasGrupo[1] = 1, p.AciertosMaximoGrupo[1] = 1; },
         kGruposApuestas, false},
        {"group of bets without a name", [](auto& p) { p.NumeroApuestasGrupo[1] = 1, p.AciertosMinimoGrupo[1] = 5; },
         kGruposApuestas, false},
    };
    for (const Caso& k : casos) {
        auto p = std::make_unique<ParametrosFiltros>();
        k.poner(*p);
        InterruptoresFiltros activos{};
        if (k.filtro >= 0)
            activos[k.filtro] = true;
        else
            activos.fill(true);
        Mesa m = Mesa::De({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 31});
        auto c = m.Contexto();
        EliminadasPorFiltro eliminadas;
        const int32_t total = AplicarFiltros(activos, *p, *grupos, c, eliminadas);
        EXPECT_EQ(total, k.todas ? static_cast<int32_t>(m.TablaApuestas.size()) : 0) << k.que;
        EXPECT_EQ(m.Quedan(), k.todas ? 0u : m.TablaApuestas.size()) << k.que;
    }
}

TEST(FiltrosCasos, GroupsOfBetsCompareFieldByField) {
    auto grupos = std::make_unique<ApuestasDeGrupos>();
    grupos->grupo[2][1] = ApuestaReferencia{{1, 2, 3, 4, 5, 6}, 6, 6};
    ParametrosFiltros p;
    p.NombreFicheroGrupo[2] = "una.txt";
    p.NumeroApuestasGrupo[2] = 1;
    p.AciertosMinimoGrupo[2] = p.AciertosMaximoGrupo[2] = 1;
    Mesa m = Mesa::Todas();
    auto c = m.Contexto();
    EXPECT_EQ(FiltrarGruposApuestas(p, *grupos, c), kTotalApuestas - 1);
    EXPECT_EQ(m.ApuestaEliminada[0], 0); // 01 02 03 04 05 06 is the first row

    // Range 5-6: the bets equal in at least five places, i.e. the reference bet and the 25 that
    // change only the last number; 02 03 04 05 06 07 shares five numbers but none in place.
    grupos->grupo[2][1].minimo = 5;
    const auto quedan = Quedan({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 31}, {2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 6, 7}},
                               [&](ContextoFiltros& c2) { return FiltrarGruposApuestas(p, *grupos, c2); });
    EXPECT_EQ(quedan, (std::vector<bool>{true, true, false, false}));
    Mesa m2 = Mesa::Todas();
    auto c2 = m2.Contexto();
    EXPECT_EQ(FiltrarGruposApuestas(p, *grupos, c2), kTotalApuestas - 26);
}

TEST(FiltrosCasos, RelatedGroupsNeedADifferentSubgroupPerCondition) {
    const std::vector<Combinacion> apuestas{
        {1, 2, 3, 11, 12, 25},    // 3 and 2 hits in subgroups {1..10}, {11..20}
        {1, 2, 3, 11, 12, 13},    // 3 and 3
        {1, 2, 11, 12, 25, 26},   // 2 and 2
        {1, 2, 3, 25, 26, 27},    // 3 and 0
        {11, 12, 13, 25, 26, 27}, // 0 and 3
    };
    struct Caso {
        std::vector<Fila7> condiciones;
        std::array<int, 2> filas; // rows of the two subgroups within block 1
        std::vector<bool> quedan;
    };
    const Caso casos[] = {
        {{{0, 0, 0, 1, 0, 0, 0}}, {1, 2}, {true, true, false, true, true}},
        {{{0, 0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}}, {1, 2}, {false, false, false, true, true}},
        {{{0, 0, 1, 0, 0, 0, 0}}, {1, 2}, {true, false, true, false, false}},
        // Subgroups left in rows 2 and 5 are read by position: rows 1 and 2 of the block.
        {{{0, 0, 0, 1, 0, 0, 0}}, {2, 5}, {true, true, false, true, false}},
    };
    for (const Caso& k : casos) {
        ParametrosFiltros p;
        for (int x = 1; x <= 10; ++x) {
            p.SubgruposNumeros[k.filas[0]][x] = 1;
            p.SubgruposNumeros[k.filas[1]][x + 10] = 1;
        }
        for (size_t i = 0; i < k.condiciones.size(); ++i)
            p.CondicionesAciertos[3 + i] = k.condiciones[i]; // conditions need not share rows with subgroups
        EXPECT_EQ(Quedan(apuestas, [&](ContextoFiltros& c) { return FiltrarGruposRelacionados(p, c); }), k.quedan);
    }
}

// A BASE can carry a group name of blanks with no bets: the calculation's check does not warn
// about it (the name trims to nothing), so the filter must not treat it as a group either.
TEST(FiltrosCasos, AGroupNamedWithBlanksIsNoGroup) {
    EspacioCalculo e;
    for (int x = 1; x <= 8; ++x)
        e.cfg.seleccion.NumeroMarcado[x] = true;
    e.cfg.seleccion.CaballoMarcado[1] = true;
    e.cfg.chkFiltros[kGruposApuestas] = true;
    e.cfg.filtros.NombreFicheroGrupo[1] = "   ";
    e.cfg.filtros.AciertosMinimoGrupo[1] = 1;
    e.cfg.filtros.AciertosMaximoGrupo[1] = 1;
    ASSERT_TRUE(ComprobarCalculo(e.cfg).aviso.empty());
    EXPECT_EQ(GenerarYFiltrar(e), 28);
}
