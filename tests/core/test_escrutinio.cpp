#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "core/aleatorio.h"
#include "core/combinatoria.h"
#include "core/escrutinio.h"

using namespace praxi;

namespace {

constexpr CombinacionGanadora kGanadora{0, 3, 7, 12, 20, 25, 31, 5};

ApuestaConCaballo Apuesta(std::initializer_list<int> numeros, int caballo) {
    ApuestaConCaballo a{};
    size_t i = 0;
    for (int x : numeros)
        a[i++] = static_cast<uint8_t>(x);
    a[kNumerosPorApuesta] = static_cast<uint8_t>(caballo);
    return a;
}

// The definition, slot by slot: hits = slots equal to a winning number; horse = slot 7 equal
// to the winning horse.
int CategoriaContada(const ApuestaConCaballo& a, const CombinacionGanadora& g) {
    int aciertos = 0;
    for (int r = 0; r < kNumerosPorApuesta; ++r)
        for (size_t w = 1; w <= 6; ++w)
            if (a[static_cast<size_t>(r)] == g[w]) {
                ++aciertos;
                break;
            }
    return Categoria(aciertos, g[7] != 0 && a[kNumerosPorApuesta] == g[7]);
}

} // namespace

TEST(Escrutinio, CategoriesWithAndWithoutTheHorse) {
    struct Caso {
        ApuestaConCaballo apuesta;
        std::string categoria;
        int aciertos;
        bool caballo;
    };
    const std::vector<Caso> casos{
        {Apuesta({3, 7, 12, 20, 25, 31}, 5), "6+C", 6, true}, {Apuesta({3, 7, 12, 20, 25, 31}, 6), "6", 6, false},
        {Apuesta({3, 7, 12, 20, 25, 30}, 5), "5+C", 5, true}, {Apuesta({1, 3, 7, 12, 20, 25}, 12), "5", 5, false},
        {Apuesta({1, 2, 7, 12, 20, 31}, 5), "4+C", 4, true},  {Apuesta({1, 2, 7, 12, 20, 31}, 1), "4", 4, false},
        {Apuesta({1, 2, 3, 4, 7, 12}, 5), "3+C", 3, true},    {Apuesta({1, 2, 3, 4, 7, 12}, 9), "3", 3, false},
        {Apuesta({1, 2, 3, 4, 6, 31}, 5), "2+C", 2, true},    {Apuesta({1, 2, 3, 4, 7, 30}, 4), "2", 2, false},
        {Apuesta({1, 2, 4, 5, 6, 31}, 5), "1+C", 1, true},    {Apuesta({1, 2, 4, 5, 6, 25}, 7), "1", 1, false},
        {Apuesta({1, 2, 4, 5, 6, 8}, 5), "0+C", 0, true},     {Apuesta({1, 2, 4, 5, 6, 8}, 1), "0", 0, false},
    };
    std::vector<ApuestaConCaballo> tabla;
    for (const Caso& c : casos)
        tabla.push_back(c.apuesta);
    const Escrutinio e = Escrutar(tabla, kGanadora);
    ASSERT_EQ(e.categoria.size(), casos.size());
    EXPECT_EQ(e.apuestas, 14);
    EXPECT_EQ(e.boletos, 3);
    for (size_t j = 0; j < casos.size(); ++j) {
        EXPECT_EQ(kNombresCategoria[e.categoria[j]], casos[j].categoria) << j;
        EXPECT_EQ(e.Aciertos(static_cast<int32_t>(j)), casos[j].aciertos) << j;
        EXPECT_EQ(e.CaballoAcertado(static_cast<int32_t>(j)), casos[j].caballo) << j;
        EXPECT_EQ(e.premios[j], 1) << kNombresCategoria[j];
    }
}

TEST(Escrutinio, EmptyDrawPutsEveryBetInZeroWhateverItsHorse) {
    const std::vector<ApuestaConCaballo> tabla{Apuesta({1, 2, 3, 4, 5, 6}, 1), Apuesta({26, 27, 28, 29, 30, 31}, 12)};
    const Escrutinio e = Escrutar(tabla, CombinacionGanadora{});
    EXPECT_EQ(e.premios[Categoria(0, false)], 2);
    const Escrutinio ninguna = Escrutar({}, kGanadora);
    EXPECT_EQ(ninguna.apuestas, 0);
    EXPECT_EQ(ninguna.boletos, 0);
    EXPECT_EQ(ninguna.premios, PremiosPorCategoria{});
}

TEST(Escrutinio, AgreesWithASlotBySlotRecountOnRandomBets) {
    Generador gen(2026);
    std::vector<ApuestaConCaballo> tabla;
    for (int i = 0; i < 20000; ++i) {
        const Combinacion c = CombinacionCSN(gen.Indice1(kTotalApuestas));
        ApuestaConCaballo a{};
        std::copy(c.begin(), c.end(), a.begin());
        a[kNumerosPorApuesta] = static_cast<uint8_t>(gen.Indice1(kMaxCaballo));
        tabla.push_back(a);
    }
    for (const CombinacionGanadora& g :
         {kGanadora, CombinacionGanadora{0, 1, 2, 3, 4, 5, 6, 12}, CombinacionGanadora{0, 26, 27, 28, 29, 30, 31, 1}}) {
        const Escrutinio e = Escrutar(tabla, g);
        PremiosPorCategoria esperados{};
        for (size_t j = 0; j < tabla.size(); ++j) {
            const int c = CategoriaContada(tabla[j], g);
            ASSERT_EQ(e.categoria[j], c) << j;
            ++esperados[static_cast<size_t>(c)];
        }
        EXPECT_EQ(e.premios, esperados);
    }
}

TEST(Escrutinio, CurrentCombinationTableCarriesItsHorse) {
    const std::vector<Combinacion> reducidas{{3, 7, 12, 20, 25, 31}, {1, 2, 3, 4, 5, 6}};
    const auto tabla = TablaEscrutinioDe(reducidas, 5);
    ASSERT_EQ(tabla.size(), 2u);
    EXPECT_EQ(tabla[1], Apuesta({1, 2, 3, 4, 5, 6}, 5));
    const Escrutinio e = Escrutar(tabla, kGanadora);
    EXPECT_EQ(kNombresCategoria[e.categoria[0]], std::string("6+C"));
    EXPECT_EQ(kNombresCategoria[e.categoria[1]], std::string("1+C"));
}

TEST(Escrutinio, StopFlagEndsAtAProgressStepAndTalliesOnlyWhatWasDone) {
    const std::vector<ApuestaConCaballo> tabla(20000, Apuesta({3, 7, 12, 20, 25, 31}, 5));
    std::vector<int32_t> pasos;
    std::atomic<bool> detener{false};
    const Escrutinio completo = Escrutar(
        tabla, kGanadora, [&](int32_t hechas) { pasos.push_back(hechas); }, &detener);
    EXPECT_EQ(pasos, (std::vector<int32_t>{8000, 16000}));
    EXPECT_FALSE(completo.detenido);
    EXPECT_EQ(completo.premios[0], 20000);
    detener = true;
    const Escrutinio parado = Escrutar(tabla, kGanadora, {}, &detener);
    EXPECT_TRUE(parado.detenido);
    EXPECT_EQ(parado.categoria.size(), 8000u);
    EXPECT_EQ(parado.premios[0], 8000);
}

TEST(Escrutinio, CollectingAndCheckingTheWinningCombination) {
    struct Caso {
        std::vector<int> numeros;
        std::vector<int> caballos;
        bool valida;
        CombinacionGanadora esperada;
    };
    const std::vector<Caso> casos{
        {{31, 3, 25, 7, 20, 12}, {5}, true, kGanadora},
        {{}, {}, true, CombinacionGanadora{}},
        {{3, 7, 12, 20, 25}, {5}, false, CombinacionGanadora{0, 3, 7, 12, 20, 25, 0, 5}},
        {{3, 7, 12, 20, 25, 31}, {}, false, CombinacionGanadora{0, 3, 7, 12, 20, 25, 31, 0}},
        {{}, {5}, false, CombinacionGanadora{0, 0, 0, 0, 0, 0, 0, 5}},
        {{1, 2, 3, 4, 5, 6, 7}, {1}, false, CombinacionGanadora{0, 1, 2, 3, 4, 5, 6, 1}},
        {{1, 2, 3, 4, 5, 6}, {1, 2}, false, CombinacionGanadora{0, 1, 2, 3, 4, 5, 6, 2}},
    };
    for (const Caso& c : casos) {
        Seleccion s;
        for (int x : c.numeros)
            s.NumeroMarcado[static_cast<size_t>(x)] = true;
        for (int x : c.caballos)
            s.CaballoMarcado[static_cast<size_t>(x)] = true;
        const GanadoraRecogida r = RecogerGanadora(s);
        EXPECT_EQ(r.valida, c.valida) << c.numeros.size();
        EXPECT_EQ(r.ganadora, c.esperada) << c.numeros.size();
    }
    EXPECT_TRUE(GanadoraValida(kGanadora));
    EXPECT_TRUE(GanadoraValida(CombinacionGanadora{}));
    EXPECT_TRUE(GanadoraValida(kGanadoraInicial));
    EXPECT_FALSE(GanadoraValida(CombinacionGanadora{0, 7, 3, 12, 20, 25, 31, 5}));
    EXPECT_FALSE(GanadoraValida(CombinacionGanadora{0, 3, 3, 12, 20, 25, 31, 5}));
    EXPECT_FALSE(GanadoraValida(CombinacionGanadora{0, 3, 7, 12, 20, 25, 32, 5}));
    EXPECT_FALSE(GanadoraValida(CombinacionGanadora{0, 3, 7, 12, 20, 25, 31, 13}));
    EXPECT_FALSE(GanadoraValida(CombinacionGanadora{0, 0, 0, 0, 0, 0, 0, 5}));
    const Seleccion marcas = MarcasDeGanadora(kGanadora);
    EXPECT_EQ(RecogerGanadora(marcas).ganadora, kGanadora);
}

TEST(Escrutinio, SlipsNavigationAndResultColours) {
    struct Caso {
        int32_t s, n;
        int32_t primera;
        int apuestas;
        bool avanzar, retroceder;
    };
    const Caso casos[]{
        {1, 0, 0, 0, false, false},  {1, 6, 0, 6, false, false},
        {1, 14, 0, 6, true, false},  {2, 14, 6, 6, true, true},
        {3, 14, 12, 2, false, true}, {1, 7, 0, 6, true, false},
        {2, 7, 6, 1, false, true},   {122714, 736281, 736278, 3, false, true},
    };
    for (const Caso& c : casos) {
        const VistaBoleto v = Boleto(c.s, c.n);
        EXPECT_EQ(v.primera, c.primera) << c.s << "/" << c.n;
        EXPECT_EQ(v.apuestas, c.apuestas) << c.s << "/" << c.n;
        EXPECT_EQ(v.avanzar, c.avanzar) << c.s << "/" << c.n;
        EXPECT_EQ(v.retroceder, c.retroceder) << c.s << "/" << c.n;
    }
    EXPECT_EQ(BoletosDe(736281), 122714);
    EXPECT_EQ(LeerIrBoleto("3", 3), 3);
    EXPECT_EQ(LeerIrBoleto("003", 3), 3);
    EXPECT_EQ(LeerIrBoleto("4", 3), 0);
    EXPECT_EQ(LeerIrBoleto("0", 3), 0);
    EXPECT_EQ(LeerIrBoleto("", 3), 0);
    EXPECT_EQ(LeerIrBoleto("99999999999999999999", 3), 0);
    EXPECT_EQ(ErrorIrBoleto(3), "ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 3");

    using enum ColorResultado;
    const ColorResultado colores[kCategorias]{VerdeClaro,    VerdeClaro,    VerdeClaro, VerdeClaro, AmarilloClaro,
                                              AmarilloClaro, AmarilloClaro, Gris,       Gris,       Gris,
                                              Gris,          Gris,          Gris,       Gris};
    for (int c = 0; c < kCategorias; ++c)
        EXPECT_EQ(ColorDeCategoria(c), colores[c]) << kNombresCategoria[static_cast<size_t>(c)];
}
