#include <gtest/gtest.h>

#include "core/campo_estrellas.h"

namespace {

using praxi::CampoEstrellas;
using praxi::Estrella;

TEST(CampoEstrellas, NacenALaIzquierdaDentroDeLaAltura) {
    praxi::Generador azar(7);
    CampoEstrellas campo;
    campo.Iniciar(400, 300, azar);
    for (const Estrella& e : campo.Estrellas()) {
        EXPECT_LE(e.x, 0.f);
        EXPECT_GT(e.x, -400.f);
        EXPECT_GE(e.y, 0.f);
        EXPECT_LT(e.y, 300.f);
        EXPECT_GE(e.r, 0.f);
        EXPECT_LT(e.r, praxi::kRadioMaximoEstrella);
    }
}

// Each round moves a star by r / 4 (plus 10 while it is far left); one that leaves on the right
// is born again at the left, so the field never empties and never leaves the window's height.
TEST(CampoEstrellas, LasGrandesVanMasDeprisaYRenacen) {
    praxi::Generador azar(11);
    CampoEstrellas campo;
    campo.Iniciar(200, 100, azar);
    const auto antes = campo.Estrellas();
    campo.Avanzar(200, 100, azar);
    for (size_t i = 0; i < antes.size(); ++i) {
        const float salto = (antes[i].x < -5 ? 10.f : 0.f) + antes[i].r / 4;
        EXPECT_FLOAT_EQ(campo.Estrellas()[i].x, antes[i].x + salto);
    }
    int renacidas = 0;
    for (int ronda = 0; ronda < 5000; ++ronda) {
        const auto previas = campo.Estrellas();
        campo.Avanzar(200, 100, azar);
        for (size_t i = 0; i < previas.size(); ++i) {
            const Estrella& e = campo.Estrellas()[i];
            ASSERT_LE(e.x, 200.f);
            ASSERT_LT(e.y, 100.f);
            renacidas += e.x < previas[i].x ? 1 : 0;
        }
    }
    EXPECT_GT(renacidas, 0);
}

} // namespace
