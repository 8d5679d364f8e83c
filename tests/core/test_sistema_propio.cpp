#include <gtest/gtest.h>

#include "core/sistema_propio.h"

using namespace praxi;

namespace {

ApuestaConCaballo Apuesta(std::initializer_list<int> numeros, int caballo) {
    ApuestaConCaballo a{};
    size_t i = 0;
    for (int x : numeros)
        a[i++] = static_cast<uint8_t>(x);
    a[kNumerosPorApuesta] = static_cast<uint8_t>(caballo);
    return a;
}

std::array<int32_t, kMaxNumero + 1> Apariciones(std::initializer_list<int> numeros) {
    std::array<int32_t, kMaxNumero + 1> a{};
    for (int x : numeros)
        a[static_cast<size_t>(x)] = 1;
    return a;
}

const std::vector<uint8_t> kOrigen{3, 8, 15, 22, 27, 30, 31};
const std::vector<uint8_t> kDestino{1, 2, 4, 9, 10, 20, 25};

} // namespace

TEST(SistemaPropio, LasComprobacionesHablanEnSuOrden) {
    struct Caso {
        int64_t apuestas;
        int origen, destino, caballos;
        const char* mensaje;
    };
    for (const Caso& c : std::vector<Caso>{
             {0, 6, 7, 0, "ERROR: Hay 0 apuestas importadas"},
             {5, 7, 6, 0, "ERROR: Cantidad de números seleccionados del sistema DESTINO distinto del sistema ORIGEN"},
             {5, 7, 7, 0, "AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO"},
             {5, 7, 7, 2, "AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO"},
             {5, 7, 7, 1, ""},
         })
        EXPECT_EQ(ComprobarTransferencia(c.apuestas, c.origen, c.destino, c.caballos), c.mensaje);
}

// The smallest origin number goes to the smallest destination number, and so on.
TEST(SistemaPropio, OrdenAscendente) {
    const MapaNumeros m = MapaAscendente(kOrigen, kDestino);
    for (size_t i = 0; i < kOrigen.size(); ++i)
        EXPECT_EQ(m[kOrigen[i]], kDestino[i]);
    EXPECT_EQ(m[4], 0);
    const std::vector<ApuestaConCaballo> origen{Apuesta({3, 8, 15, 22, 27, 30}, 5),
                                                Apuesta({8, 15, 22, 27, 30, 31}, 2)};
    EXPECT_EQ(TransferirSistema(origen, m, 7),
              (std::vector<ApuestaConCaballo>{Apuesta({1, 2, 4, 9, 10, 20}, 7), Apuesta({2, 4, 9, 10, 20, 25}, 7)}));
    EXPECT_EQ(ComprobarMapa(m, Apariciones({3, 8, 15, 22, 27, 30, 31})), "");
}

// The player's order may reverse the numbers: each final bet is still ascending.
TEST(SistemaPropio, OrdenElegidoDejaCadaApuestaAscendente) {
    std::vector<ParOrden> pares;
    for (size_t i = 0; i < kOrigen.size(); ++i)
        pares.push_back({kOrigen[kOrigen.size() - 1 - i], kDestino[i]});
    const MapaNumeros m = MapaElegido(pares);
    EXPECT_EQ(m[31], 1);
    EXPECT_EQ(m[3], 25);
    const std::vector<ApuestaConCaballo> origen{Apuesta({3, 8, 15, 22, 27, 30}, 1)};
    EXPECT_EQ(TransferirSistema(origen, m, 12).front(), Apuesta({2, 4, 9, 10, 20, 25}, 12));
}

// A map that would drop a number or merge two is refused before any bet is written.
TEST(SistemaPropio, MapaIncompletoOConDestinoRepetido) {
    MapaNumeros m = MapaElegido(std::vector<ParOrden>{{1, 5}, {2, 6}});
    EXPECT_EQ(ComprobarMapa(m, Apariciones({1, 2, 3})),
              "ERROR: El número 3 del sistema ORIGEN no tiene número DESTINO");
    m[3] = 5;
    EXPECT_EQ(ComprobarMapa(m, Apariciones({1, 2, 3})),
              "ERROR: El número 5 del sistema DESTINO tiene asignados dos números ORIGEN");
    EXPECT_EQ(NumerosUsados(Apariciones({1, 2, 3})), (std::vector<uint8_t>{1, 2, 3}));
}
