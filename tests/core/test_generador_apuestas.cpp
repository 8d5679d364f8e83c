#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "core/combinatoria.h"
#include "core/generador_apuestas.h"

using namespace praxi;

namespace {

std::vector<uint8_t> Pool(std::initializer_list<int> numeros) {
    return {numeros.begin(), numeros.end()};
}

std::vector<uint8_t> PoolHasta(int n) {
    std::vector<uint8_t> p;
    for (int x = 1; x <= n; ++x)
        p.push_back(static_cast<uint8_t>(x));
    return p;
}

} // namespace

TEST(GeneradorApuestas, ChecksInTheirOrder) {
    struct Caso {
        int numeros;
        std::string txt;
        int caballos;
        std::string mensaje;
    };
    const std::vector<Caso> casos{
        {5, "", 0, "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS"},
        {5, "10", 1, "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS"},
        {6, "0", 2, kErrorApuestasAGenerar},
        {6, "   ", 0, kErrorApuestasAGenerar},
        {6, "", 1, kErrorApuestasAGenerar},
        {6, "00000000", 1, kErrorApuestasAGenerar},
        {6, "1", 0, "AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO"},
        {6, " 12 ", 2, "AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO"},
        {6, "99999999", 1, ""},
        {31, "1", 1, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ComprobarGeneracion(c.numeros, c.txt, c.caballos), c.mensaje) << c.numeros << " '" << c.txt << "'";
}

TEST(GeneradorApuestas, DistinctBetsOfThePoolInRankOrderWithTheHorse) {
    const auto pool = Pool({2, 5, 9, 11, 14, 17, 20, 23, 26, 28, 30, 31});
    Generador gen(7);
    const ApuestasGeneradas r = GenerarApuestas(pool, 4, 500, gen);
    ASSERT_EQ(r.apuestas.size(), 500u);
    EXPECT_EQ(r.caballo, 4);
    EXPECT_EQ(r.maximo, 924);
    EXPECT_FALSE(r.excedido);
    for (size_t i = 0; i < r.apuestas.size(); ++i) {
        const Combinacion& a = r.apuestas[i];
        EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
        for (uint8_t x : a)
            EXPECT_NE(std::find(pool.begin(), pool.end(), x), pool.end()) << int(x);
        if (i > 0) {
            EXPECT_LT(RangoCSN(r.apuestas[i - 1]), RangoCSN(a)) << i;
        }
    }
    Generador otro(7);
    EXPECT_EQ(GenerarApuestas(pool, 4, 500, otro).apuestas, r.apuestas);
}

TEST(GeneradorApuestas, AskingForEveryBetGivesEveryBetOnce) {
    for (int n : {6, 7, 8, 10, 13}) {
        Generador gen(static_cast<uint64_t>(n));
        const int32_t todas = Binomial(n, 6);
        const ApuestasGeneradas r = GenerarApuestas(PoolHasta(n), 1, todas, gen);
        std::vector<Combinacion> esperadas;
        for (int32_t k = 1; k <= todas; ++k) {
            Combinacion c{};
            CombinacionCSN(k, 6, n, c.data());
            esperadas.push_back(c);
        }
        EXPECT_EQ(r.apuestas, esperadas) << n;
    }
}

TEST(GeneradorApuestas, EveryBetEquallyLikely) {
    // 3 of the 7 bets of a 7-number pool, 7000 times: each bet is expected 3000 times.
    Generador gen(12);
    std::map<Combinacion, int> veces;
    for (int i = 0; i < 7000; ++i)
        for (const Combinacion& a : GenerarApuestas(PoolHasta(7), 1, 3, gen).apuestas)
            ++veces[a];
    ASSERT_EQ(veces.size(), 7u);
    for (const auto& [a, v] : veces)
        EXPECT_NEAR(v, 3000, 200) << int(a[0]) << int(a[5]);
    // One bet of 28: each about 1/28 of 28000 draws.
    std::map<Combinacion, int> una;
    for (int i = 0; i < 28000; ++i)
        ++una[GenerarApuestas(PoolHasta(8), 1, 1, gen).apuestas.at(0)];
    ASSERT_EQ(una.size(), 28u);
    for (const auto& [a, v] : una)
        EXPECT_NEAR(v, 1000, 150);
}

TEST(GeneradorApuestas, MoreThanThePoolAllowsGeneratesNone) {
    Generador gen(1);
    const ApuestasGeneradas r = GenerarApuestas(PoolHasta(7), 3, 8, gen);
    EXPECT_TRUE(r.excedido);
    EXPECT_EQ(r.maximo, 7);
    EXPECT_TRUE(r.apuestas.empty());
    const ApuestasGeneradas todas = GenerarApuestas(PoolHasta(31), 3, kTotalApuestas + 1, gen);
    EXPECT_TRUE(todas.excedido);
    EXPECT_EQ(todas.maximo, kTotalApuestas);
}

TEST(GeneradorApuestas, StopFlagReturnsNothing) {
    Generador gen(1);
    std::atomic<bool> detener{true};
    const ApuestasGeneradas r = GenerarApuestas(PoolHasta(31), 3, 100000, gen, {}, &detener);
    EXPECT_TRUE(r.detenido);
    EXPECT_TRUE(r.apuestas.empty());
}

TEST(GeneradorApuestas, RandomNumbersAreDistinctAndAllThirtyOneWhenAskedFor) {
    Generador gen(99);
    const std::vector<int> seis = NumerosAlAzar(gen, 6);
    EXPECT_EQ(seis.size(), 6u);
    EXPECT_EQ(std::set<int>(seis.begin(), seis.end()).size(), 6u);
    std::vector<int> todos = NumerosAlAzar(gen, 31);
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(todos, [] {
        std::vector<int> v(31);
        std::iota(v.begin(), v.end(), 1);
        return v;
    }());
    for (int i = 0; i < 100; ++i) {
        const int h = CaballoAlAzar(gen);
        EXPECT_GE(h, 1);
        EXPECT_LE(h, 12);
    }
}
