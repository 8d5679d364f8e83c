#pragma once
// The main window's imported system: the distinct bets of a bet file, in ascending
// lexicographic order, found with a presence table indexed by rank (no comparison sort).

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/juego.h"

namespace praxi {

// A bet as a bet file holds it: six ascending numbers in slots 0..5, the horse in slot 6.
using ApuestaConCaballo = std::array<uint8_t, kNumerosPorApuesta + 1>;

// How many bets carry each horse [1..12]; [0] unused.
using ContadorCaballos = std::array<int32_t, kMaxCaballo + 1>;

struct SistemaImportado {
    std::vector<Combinacion> apuestas; // distinct bets, numbers ascending, rows in rank order
    int32_t repetidas = 0;             // rows whose bet had already been seen
    int32_t descartadas = 0;           // rows that are not six ascending numbers 1..31 (ignored)
    bool detenido = false;             // the stop flag was seen: nothing is returned
};

// Called with the rows or ranks done so far, every 10000 of them.
using ProgresoSistema = std::function<void(int32_t hechas)>;

// Removes the repeated bets (whatever their horses) and puts the rest in ascending order.
SistemaImportado ConstruirSistemaImportado(std::span<const ApuestaConCaballo> filas,
                                           const ProgresoSistema& progreso = {},
                                           const std::atomic<bool>* detener = nullptr);

// How many different horses the bets carry (the horses whose count is above 0).
int ContarCaballosDiferentes(const ContadorCaballos& apariciones);
// What answering Yes to the several-horses question does: every bet counts as horse 1.
void UnificarCaballos(ContadorCaballos& apariciones);

// The question asked when the imported bets carry `diferentes` (> 1) horses.
std::string PreguntaVariosCaballos(int diferentes);
// The notice shown after the repeats were removed.
std::string AvisoApuestasRepetidas(int32_t repetidas);

} // namespace praxi
