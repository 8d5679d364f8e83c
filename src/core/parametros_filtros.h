#pragma once
// Parameters of the nine filters. Indexes keep the game's own ranges ([1..31] numbers,
// [0..6] hit counts, [1..150] groups, ...): element 0 of a 1-based table is unused.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/juego.h"

namespace praxi {

inline constexpr int kNumFiltros = 9;
enum Filtro : int {
    kDistancias = 0,
    kGrupos = 1,
    kGruposRelacionados = 2,
    kGruposApuestas = 3,
    kParesImpares = 4,
    kSeguidos = 5,
    kSumas = 6,
    kTerminaciones = 7,
    kPosiciones = 8,
};

inline constexpr int kMaxGrupos = 150;          // GRUPOS DE NUMEROS
inline constexpr int kBloquesGrupos = 50;       // editor blocks of three groups
inline constexpr int kBloquesRelacionados = 50; // GRUPOS RELACIONADOS blocks
inline constexpr int kFilasRelacionados = 300;  // six subgroup rows per block
inline constexpr int kNumGruposApuestas = 4;    // GRUPOS DE APUESTAS groups
inline constexpr int kMaxApuestasGrupo = 5000;  // reference bets per group

// DISTANCIAS pairs in evaluation order: 1-2, 2-3, 3-4, 4-5, 5-6, 1-6.
inline constexpr std::array<const char*, 6> kParesDistancia{"12", "23", "34", "45", "56", "16"};

using Fila7 = std::array<uint8_t, 7>;   // flags for 0..6
using Fila32 = std::array<uint8_t, 32>; // flags for numbers 1..31

struct ParametrosFiltros {
    // DISTANCIAS: index k of kParesDistancia (Distancia12Minima is DistanciaMinima[0], ...).
    std::array<int16_t, 6> DistanciaMinima{};
    std::array<int16_t, 6> DistanciaMaxima{};
    // TERMINACIONES
    std::array<Fila7, 10> TerminadosEn{};           // [digit 0..9][count 0..6]
    std::array<uint8_t, 11> FigurasTerminaciones{}; // [1..10]
    uint8_t SumaTerminacionesMinimo = 2;
    uint8_t SumaTerminacionesMaximo = 53;
    // SUMAS: intervals [1..6]
    std::array<int16_t, 7> SumaMinima{};
    std::array<int16_t, 7> SumaMaxima{};
    // PARES E IMPARES: [even count 0..6]
    Fila7 ParesActivos{};
    // SEGUIDOS
    Fila7 NumerosSeguidos{};                   // [longest run 0..6]
    std::array<uint8_t, 12> FigurasSeguidos{}; // [1..11]
    // GRUPOS DE NUMEROS
    int16_t BloqueGrupos = 1;
    std::array<Fila32, kMaxGrupos + 1> GruposNumeros{}; // [group 1..150][number 1..31]
    std::array<Fila7, kMaxGrupos + 1> GruposAciertos{}; // [group 1..150][hits 0..6]
    // GRUPOS RELACIONADOS: row (b - 1) * 6 + k is subgroup / condition k of block b
    int16_t BloqueGruposRelacionados = 1;
    std::array<Fila32, kFilasRelacionados + 1> SubgruposNumeros{};
    std::array<Fila7, kFilasRelacionados + 1> CondicionesAciertos{};
    // GRUPOS DE APUESTAS: groups [1..4]; the reference bets live in ApuestasDeGrupos
    int16_t BloqueGruposApuestas = 1;
    std::array<std::string, kNumGruposApuestas + 1> NombreFicheroGrupo{};
    std::array<int32_t, kNumGruposApuestas + 1> NumeroApuestasGrupo{};
    std::array<int32_t, kNumGruposApuestas + 1> AciertosMinimoGrupo{};
    std::array<int32_t, kNumGruposApuestas + 1> AciertosMaximoGrupo{};
    // POSICIONES: [position 1..6][number 1..31]
    std::array<Fila32, 7> NumerosPosicion{};
};

// Resets every filter parameter to its initial value. The reference bets of GRUPOS DE
// APUESTAS are kept (they are not consulted while a group has no name and no bets).
void InicializarFiltros(ParametrosFiltros& p);

// Reference bets of GRUPOS DE APUESTAS, as read from their files: six fields per bet, neither
// sorted nor range-checked, and the accepted hit range of each bet.
struct ApuestaReferencia {
    std::array<uint8_t, 6> campo{};
    uint8_t minimo = 0;
    uint8_t maximo = 6;
};
struct ApuestasDeGrupos {
    // grupo[g][k] for g in 1..4 and k in 1..5000; index 0 unused.
    std::array<std::array<ApuestaReferencia, kMaxApuestasGrupo + 1>, kNumGruposApuestas + 1> grupo{};
    // Every per-bet range of group g back to 0-6 (on load and on clear).
    void ReiniciarRangos(int g);
};

// The filters' switches (the check boxes of the main window) and per-filter counts.
using InterruptoresFiltros = std::array<bool, kNumFiltros>;
using EliminadasPorFiltro = std::array<int32_t, kNumFiltros>;

} // namespace praxi
