// Stored designs and the split construction: every design the program ships keeps its guarantee
// by a plain count, every full system it builds does too and is as small as the published
// values it must reach, and a full system asked to optimize starts from the design.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <bit>

#include "core/calculo.h"
#include "core/diseno_lotto.h"
#include "core/disenos.h"
#include "core/optimizacion.h"
#include "core/trabajo_calculo.h"

using namespace praxi;

TEST(Disenos, CadaDisenoGuardadoCumpleSuGarantia) {
    for (const Diseno& d : DisenosGuardados()) {
        SCOPED_TRACE(testing::Message() << "v=" << d.v << " t=" << d.t << " g=" << d.g);
        EXPECT_EQ(ContarSinCubrir(d), 0);
        for (uint32_t b : d.bloques)
            EXPECT_EQ(std::popcount(b), 6);
    }
}

TEST(Disenos, CadaSistemaCompletoConstruidoCumpleSuGarantia) {
    for (int g : {2, 3})
        for (int n = 7; n <= kMaxPuntosDiseno; ++n) {
            SCOPED_TRACE(testing::Message() << n << " números, " << g << " si 6");
            Diseno d{n, 6, g, MejorDiseno(n, 6, g)};
            ASSERT_FALSE(d.bloques.empty());
            EXPECT_EQ(ContarSinCubrir(d), 0);
            for (uint32_t b : d.bloques)
                EXPECT_EQ(std::popcount(b), 6);
        }
}

// The published sizes of "3 if 6" the construction must reach.
TEST(Disenos, TresSiSeisAlcanzaLosValoresPublicados) {
    const std::pair<int, size_t> casos[] = {{14, 4},  {16, 5},  {18, 7},  {20, 10}, {22, 15}, {24, 20}, {25, 22},
                                            {26, 25}, {27, 27}, {28, 31}, {29, 35}, {30, 39}, {31, 45}};
    for (auto [n, maximo] : casos)
        EXPECT_LE(MejorDiseno(n, 6, 3).size(), maximo) << n << " números";
}

TEST(Disenos, LeerRechazaBloquesMalFormados) {
    EXPECT_EQ(LeerDiseno(9, 4, 3, "# comentario\n1 2 3 4 5 6\n\n4 5 6 7 8 9\r\n").bloques.size(), 2U);
    for (const char* malo :
         {"1 2 3 4 5\n", "1 2 3 4 5 6 7\n", "1 2 3 4 5 10\n", "0 1 2 3 4 5\n", "1 1 2 3 4 5\n", "1 2 3 x 5 6\n"})
        EXPECT_THROW(LeerDiseno(9, 4, 3, malo), std::invalid_argument) << malo;
    const Diseno d{9, 4, 3, {0b111111, 0b111111000}};
    EXPECT_EQ(LeerDiseno(9, 4, 3, EscribirDiseno(d, "prueba")).bloques, d.bloques);
}

TEST(Disenos, LaBusquedaEncuentraUnDisenoPequenoYSeRepite) {
    const std::atomic<bool> nunca{false};
    const BusquedaDiseno b{10, 4, 3, 4, 11, 2'000'000, {}};
    const std::vector<uint32_t> r = BuscarDiseno(b, nunca);
    ASSERT_EQ(r.size(), 4U);
    EXPECT_EQ(ContarSinCubrir({10, 4, 3, r}), 0);
    EXPECT_EQ(BuscarDiseno(b, nunca), r);
    // Two blocks cannot meet every four of ten points in three: the search gives up.
    EXPECT_TRUE(BuscarDiseno({10, 4, 3, 2, 11, 20'000, {}}, nunca).empty());
}

// Point p turned once by the prescribed permutation of order k on v points.
uint32_t GirarUnaVez(uint32_t bloque, int v, int k) {
    uint32_t r = 0;
    for (int p = 0; p < v; ++p)
        if (bloque >> p & 1U)
            r |= uint32_t{1} << (p >= v - v % k ? p : p - p % k + (p % k + 1) % k);
    return r;
}

TEST(Disenos, LaBusquedaConSimetriaDaOrbitasCompletas) {
    const std::atomic<bool> nunca{false};
    for (const auto& [v, t, g, bloques, k] : {std::array<int, 5>{10, 4, 3, 6, 2}, {11, 4, 3, 9, 3}, {12, 6, 4, 8, 4}}) {
        const BusquedaDiseno b{v, t, g, bloques, 5, 2'000'000, {}, k};
        const auto kk = static_cast<size_t>(k);
        const std::vector<uint32_t> r = BuscarDiseno(b, nunca);
        ASSERT_EQ(r.size(), static_cast<size_t>(bloques)) << v << ' ' << k;
        EXPECT_EQ(ContarSinCubrir({v, t, g, r}), 0);
        for (size_t j = 0; j < r.size(); ++j)
            EXPECT_EQ(r[j - j % kk + (j % kk + 1) % kk], GirarUnaVez(r[j], v, k)) << v << ' ' << k << " bloque " << j;
        EXPECT_EQ(BuscarDiseno(b, nunca), r);
    }
    // A block count that is not whole orbits, or a permutation longer than the tables.
    EXPECT_THROW(BuscarDiseno({10, 4, 3, 4, 5, 1000, {}, 3}, nunca), std::invalid_argument);
    EXPECT_THROW(BuscarDiseno({10, 4, 3, 9, 5, 1000, {}, 9}, nunca), std::invalid_argument);
}

namespace {

class SinOptimizar : public ObservadorCalculo {
public:
    bool Optimizar(bool) override { return true; }
};

// n numbers marked from 1, no filter, "3 (n-3)" at 100 %, without cycles; the optimizer runs
// only as many moves as it needs to start.
std::shared_ptr<const Calculo> SistemaCompleto(int n, bool porNumero) {
    ParametrosCalculo p;
    for (int x = 1; x <= n; ++x)
        p.cfg.seleccion.NumeroMarcado[static_cast<size_t>(x)] = true;
    p.cfg.seleccion.CaballoMarcado[1] = true;
    p.cfg.reduccion.tipo = 3;
    p.cfg.reduccion.ciclos = 0;
    p.cfg.reduccion.porNumero = porNumero;
    p.cfg.reduccion.nColumnas = "12";
    p.segundosOptimizar = 0.01;
    SinOptimizar obs;
    std::atomic<bool> detener{false};
    return EjecutarCalculo(p, obs, detener);
}

} // namespace

TEST(Disenos, UnSistemaCompletoOptimizadoEmpiezaEnElDiseno) {
    const auto c = SistemaCompleto(20, false);
    ASSERT_EQ(c->resumen.fin, ResultadoCalculo::Fin::Reducido);
    EXPECT_LE(c->TablaReducidas.size(), 10U);
    EXPECT_TRUE(c->optimizado);
    NumerosJugados j = c->jugados;
    EXPECT_EQ(ContarCubiertas(j, c->TablaCondicionadas, c->TablaReducidas, 3),
              static_cast<int64_t>(c->TablaCondicionadas.size()));
    // In number mode the player fixed the count: the design does not apply.
    EXPECT_EQ(SistemaCompleto(20, true)->TablaReducidas.size(), 12U);
}
