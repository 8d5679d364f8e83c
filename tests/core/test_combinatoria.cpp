#include <gtest/gtest.h>

#include "core/calculo.h"
#include "core/combinatoria.h"

using namespace praxi;

TEST(Combinatoria, CountsOfTheGame) {
    struct Caso {
        int n, k;
        double esperado;
    };
    for (const Caso c : {Caso{5, 6, 0}, Caso{0, 6, 0}, Caso{6, 6, 1}, Caso{31, 6, 736281}, Caso{24, 6, 134596}})
        EXPECT_EQ(NumeroCombinaciones(c.n, c.k), c.esperado) << c.n << "," << c.k;
    EXPECT_EQ(COMBINAT(0, 1), 0);
    EXPECT_EQ(COMBINAT(6, 5), 6);
    EXPECT_EQ(COMBINAT(25, 4), 12650);
    EXPECT_EQ(CombinacionesCSN(31, 6), 736281);
    EXPECT_EQ(CombinacionesCSN(5, 6), 0);
}

TEST(Combinatoria, RankAndInverseAgreeOverEveryBet) {
    const auto todas = GenerarCombinaciones(31);
    ASSERT_EQ(todas.size(), 736281u);
    // Generated rows are ascending lexicographically, so their rank is their 1-based row.
    for (size_t i = 0; i < todas.size(); i += 1) {
        const int32_t r = RangoCSN(todas[i]);
        ASSERT_EQ(r, static_cast<int32_t>(i + 1));
        ASSERT_EQ(CombinacionCSN(r), todas[i]);
    }
    EXPECT_EQ(CombinacionCSN(2), (Combinacion{1, 2, 3, 4, 5, 7}));
}

TEST(Generador, FirstAndLastRows) {
    const auto seis = GenerarCombinaciones(6);
    ASSERT_EQ(seis.size(), 1u);
    EXPECT_EQ(seis[0], (Combinacion{1, 2, 3, 4, 5, 6}));
    const auto todas = GenerarCombinaciones(31);
    EXPECT_EQ(todas.front(), (Combinacion{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(todas.back(), (Combinacion{26, 27, 28, 29, 30, 31}));
    EXPECT_TRUE(GenerarCombinaciones(5).empty());
}
