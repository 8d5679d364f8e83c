#include <gtest/gtest.h>

#include <numeric>

#include "core/analisis.h"

using namespace praxi;

TEST(Analisis, CountsNumbersAndTheOneHorse) {
    const std::vector<Combinacion> apuestas{{1, 2, 3, 4, 5, 6}, {5, 7, 8, 9, 10, 11}, {5, 26, 27, 28, 29, 31}};
    const Analisis a = Analizar(apuestas, 2);
    EXPECT_EQ(a.apuestas, 3);
    EXPECT_EQ(a.FrecuenciaNumero[5], 3);
    EXPECT_EQ(a.FrecuenciaNumero[1], 1);
    EXPECT_EQ(a.FrecuenciaNumero[30], 0);
    EXPECT_EQ(std::accumulate(a.FrecuenciaNumero.begin(), a.FrecuenciaNumero.end(), 0), 18);
    for (int h = 1; h <= kMaxCaballo; ++h)
        EXPECT_EQ(a.FrecuenciaCaballo[static_cast<size_t>(h)], h == 2 ? 3 : 0) << h;
}

TEST(Analisis, PercentageRoundsToTwoDecimalsHalfToEvenWithoutTrailingZeros) {
    struct Caso {
        int64_t cuenta, total;
        const char* texto;
    };
    const Caso casos[]{
        {3, 3, "100"},      {1, 3, "33.33"}, {2, 3, "66.67"}, {1, 8, "12.5"},    {1, 4, "25"},
        {1, 32, "3.12"},    // 3.125 exactly: the tie goes to the even digit
        {3, 32, "9.38"},    // 9.375 exactly: up to the even digit
        {5, 32, "15.62"},   // 15.625
        {1, 20000, "0.01"}, // 0.005 is stored a little above the tie
        {1, 1000000, "0"},  {0, 5, "0"},     {7, 0, ""},      {600, 100, "600"}, {736281, 736281, "100"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PorcentajeRedondeado(c.cuenta, c.total), c.texto) << c.cuenta << "/" << c.total;
}

TEST(Analisis, RankingByFrequencyKeepsEqualCountsInNumberOrder) {
    const std::array<int32_t, 6> cuentas{99, 2, 5, 2, 0, 5};
    const auto f = OrdenarPorFrecuencia(cuentas, 1, 5);
    ASSERT_EQ(f.size(), 5u);
    const int valores[]{2, 5, 1, 3, 4};
    for (size_t i = 0; i < f.size(); ++i)
        EXPECT_EQ(f[i].valor, valores[i]) << i;
}
