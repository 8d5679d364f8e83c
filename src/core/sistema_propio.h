#pragma once
// Own systems: a stored system (the bets of a bet file) rewritten onto other numbers. Each
// origin number is given one destination number, every bet is rewritten through that map and
// played with one destination horse.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/juego.h"
#include "core/sistema_importado.h"

namespace praxi {

// [number 1..31] -> its destination number; 0 for a number that is not an origin number.
using MapaNumeros = std::array<uint8_t, kMaxNumero + 1>;

// The checks before the final bets are built, in their order: loaded bets, as many destination
// numbers as origin numbers, exactly one destination horse. The message to show, or "".
std::string ComprobarTransferencia(int64_t apuestas, int numerosOrigen, int numerosDestino, int caballosDestino);

// Asked when the loaded bets carry several horses (Yes: they all count as horse 1).
inline constexpr const char* kPreguntaVariosCaballos =
    "LA COMBINACION IMPORTADA TIENE NUMEROS DE CABALLO DIFERENTES, SERAN CAMBIADOS TODOS AL NUMERO 1, ¿ DESEA "
    "CONTINUAR DE TODAS FORMAS ?";

// The message when the player's own order leaves a selected destination number unassigned.
inline constexpr const char* kFaltaOrden =
    "ERROR: Algún número DESTINO no tiene asignado número ORIGEN (Rellene los Combos)";

// Ascending order: the i-th smallest origin number goes to the i-th smallest destination
// number. Both lists ascending and of the same length.
MapaNumeros MapaAscendente(std::span<const uint8_t> origen, std::span<const uint8_t> destino);

// The player's order: one (origin, destination) pair per destination number.
struct ParOrden {
    uint8_t origen = 0;
    uint8_t destino = 0;
};
MapaNumeros MapaElegido(std::span<const ParOrden> pares);

// Why a map cannot rewrite the system (a used number without a destination, two origin numbers
// on one destination), or "" when every bet becomes six distinct numbers.
std::string ComprobarMapa(const MapaNumeros& mapa, const std::array<int32_t, kMaxNumero + 1>& apariciones);

// The final bets: every bet through the map, in the loaded order, with `caballo`. The numbers
// of a bet are put in ascending order, as a bet file holds them, whatever order the map keeps.
std::vector<ApuestaConCaballo> TransferirSistema(std::span<const ApuestaConCaballo> origen, const MapaNumeros& mapa,
                                                 uint8_t caballo);

// The numbers a set of bets uses, ascending (from the importer's per-number counts).
std::vector<uint8_t> NumerosUsados(const std::array<int32_t, kMaxNumero + 1>& apariciones);

} // namespace praxi
