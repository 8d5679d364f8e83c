#pragma once
// Analysis: how often each number and each horse occurs in a set of bets, and the percentage
// display of those counts.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/juego.h"

namespace praxi {

struct Analisis {
    std::array<int32_t, kMaxNumero + 1> FrecuenciaNumero{};   // [1..31]
    std::array<int32_t, kMaxCaballo + 1> FrecuenciaCaballo{}; // [1..12]
    int32_t apuestas = 0;                                     // publicApuestasAnalizar, the divisor
};

// Counts the first `apuestas.size()` bets, every one played with `caballo` (1..12; any other
// value counts no horse).
Analisis Analizar(std::span<const Combinacion> apuestas, int caballo);

// count x 100 / total in floating point, rounded to 2 decimals (half to even on the double's
// exact value), without trailing zeros, "." as the decimal point: 1 of 3 -> "33.33", 3 of 3 ->
// "100", 1 of 8 -> "12.5". Empty when `total` is not positive.
std::string PorcentajeRedondeado(int64_t cuenta, int64_t total);

// One line of a ranking: the value (number or horse) and its count.
struct Frecuencia {
    int valor = 0;
    int32_t cuenta = 0;
};
// Values desde..hasta of `cuentas` by count, highest first; equal counts by ascending value.
std::vector<Frecuencia> OrdenarPorFrecuencia(std::span<const int32_t> cuentas, int desde, int hasta);

} // namespace praxi
