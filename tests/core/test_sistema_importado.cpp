#include <gtest/gtest.h>

#include <algorithm>

#include "core/calculo.h"
#include "core/combinatoria.h"
#include "core/sistema_importado.h"

using namespace praxi;

namespace {

ApuestaConCaballo Fila(const Combinacion& c, int caballo) {
    ApuestaConCaballo a{};
    std::copy(c.begin(), c.end(), a.begin());
    a[6] = static_cast<uint8_t>(caballo);
    return a;
}

} // namespace

TEST(SistemaImportado, RepeatsRemovedWhateverTheHorseAndRowsInRankOrder) {
    const std::vector<ApuestaConCaballo> filas{Fila({1, 2, 3, 4, 5, 7}, 3), Fila({26, 27, 28, 29, 30, 31}, 1),
                                               Fila({1, 2, 3, 4, 5, 6}, 5), Fila({1, 2, 3, 4, 5, 7}, 9),
                                               Fila({1, 2, 3, 4, 5, 7}, 3), Fila({2, 3, 4, 5, 6, 7}, 1)};
    const SistemaImportado s = ConstruirSistemaImportado(filas);
    EXPECT_EQ(s.repetidas, 2);
    EXPECT_EQ(s.descartadas, 0);
    EXPECT_EQ(s.apuestas, (std::vector<Combinacion>{
                              {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7}, {26, 27, 28, 29, 30, 31}}));
}

TEST(SistemaImportado, EveryBetInReverseOrderComesOutAscending) {
    std::vector<Combinacion> todas = GenerarCombinaciones(31); // positions 1..31 are the numbers
    std::vector<ApuestaConCaballo> filas;
    for (auto it = todas.rbegin(); it != todas.rend(); ++it)
        filas.push_back(Fila(*it, 1));
    filas.push_back(Fila(todas[1000], 2));
    std::vector<int32_t> avisos;
    const SistemaImportado s = ConstruirSistemaImportado(filas, [&](int32_t n) { avisos.push_back(n); });
    EXPECT_EQ(s.repetidas, 1);
    EXPECT_EQ(s.apuestas, todas);
    // Rows read, then ranks scanned, each reported every 10000.
    EXPECT_EQ(avisos.size(), filas.size() / 10000 + kTotalApuestas / 10000);
}

TEST(SistemaImportado, RowsThatAreNotBetsAreIgnoredAndStopReturnsNothing) {
    const std::vector<ApuestaConCaballo> filas{Fila({1, 2, 3, 4, 5, 6}, 1), Fila({3, 3, 4, 5, 6, 7}, 1),
                                               Fila({1, 2, 3, 4, 5, 32}, 1), Fila({0, 2, 3, 4, 5, 6}, 1)};
    const SistemaImportado s = ConstruirSistemaImportado(filas);
    EXPECT_EQ(s.descartadas, 3);
    EXPECT_EQ(s.apuestas.size(), 1u);

    std::atomic<bool> detener{true};
    const SistemaImportado d = ConstruirSistemaImportado(filas, {}, &detener);
    EXPECT_TRUE(d.detenido);
    EXPECT_TRUE(d.apuestas.empty());
}

TEST(SistemaImportado, HorsesAndMessages) {
    ContadorCaballos c{};
    EXPECT_EQ(ContarCaballosDiferentes(c), 0);
    c[3] = 1;
    c[5] = 4;
    EXPECT_EQ(ContarCaballosDiferentes(c), 2);
    UnificarCaballos(c);
    EXPECT_EQ(ContarCaballosDiferentes(c), 1);
    EXPECT_EQ(c[1], 1);
    EXPECT_EQ(PreguntaVariosCaballos(2),
              "SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.\r\nLa combinación "
              "importada tiene 2 números de caballo diferentes y serán cambiados todos al número 1, ¿ DESEA CONTINUAR "
              "DE TODAS FORMAS ?");
    EXPECT_EQ(AvisoApuestasRepetidas(1), "AVISO: El sistema importado tiene apuestas repetidas y estas han sido "
                                         "eliminadas\r\nTOTAL apuestas repetidas: 1");
}
