#pragma once
// Game model of LOTOTURF: constants, the user's selection and the shapes of the bet tables.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace praxi {

inline constexpr int kMaxNumero = 31;             // numbers of the game are 1..31
inline constexpr int kMaxCaballo = 12;            // horses are 1..12
inline constexpr int kNumerosPorApuesta = 6;      // six different numbers per bet
inline constexpr int32_t kTotalApuestas = 736281; // C(31, 6)
inline constexpr double kPrecioApuesta = 1.00;    // euros per bet
inline constexpr const char* kVersionPrograma = PRAXI_VERSION_LABEL;

// Six strictly ascending values: positions 1..n into NumerosJugados (initial and conditioned
// bets) or real numbers 1..31 (reduced and imported bets). The horse is never stored here.
using Combinacion = std::array<uint8_t, kNumerosPorApuesta>;

// The BASE combination as the user marks it. Indexes are the game's own: [1..31] and [1..12].
struct Seleccion {
    std::array<bool, kMaxNumero + 1> NumeroMarcado{};
    std::array<bool, kMaxCaballo + 1> CaballoMarcado{};

    int ContarNumeros() const;
    int ContarCaballos() const;
    // The single marked horse, or 0 unless exactly one is marked.
    int CaballoJugado() const;
    void DesmarcarNumeros() { NumeroMarcado.fill(false); }
    void DesmarcarCaballos() { CaballoMarcado.fill(false); }
};

// Winning numbers in slots 1..6 (ascending), winning horse in slot 7; slot 0 is unused.
using CombinacionGanadora = std::array<uint8_t, 8>;
inline constexpr CombinacionGanadora kGanadoraInicial{0, 1, 2, 3, 4, 5, 6, 7};

// Marked numbers in ascending order: NumerosJugados[p] is the number at position p (1..n).
struct NumerosJugados {
    std::array<uint8_t, kMaxNumero + 1> numero{};
    int n = 0;

    static NumerosJugados Desde(const Seleccion& s);
};

} // namespace praxi
