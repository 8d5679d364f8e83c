#pragma once
// The bet generator: a requested number of distinct bets drawn uniformly from the bets of six
// numbers of a pool, and the random picks of numbers and horses the tool windows share.

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/aleatorio.h"
#include "core/juego.h"

namespace praxi {

inline constexpr const char* kErrorApuestasAGenerar = "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0";
// Followed by the number of distinct bets of the pool in the "#,#,0" format.
inline constexpr const char* kAvisoMaximoApuestas =
    "AVISO: EL NUMERO MAXIMO DE APUESTAS DISTINTAS CON ESTOS NUMEROS ES ";

// The checks of "&Generar", in their order: fewer than 6 numbers in the pool; the count box
// empty after trimming, not a number, or 0 or less; not exactly one horse. Returns the message
// to show, or an empty string when the generation may run.
std::string ComprobarGeneracion(int numerosPool, const std::string& txtApuestas, int caballosMarcados);

// The count typed in the box (digits, blanks around them allowed); 0 when it holds no number.
int64_t LeerApuestasAGenerar(const std::string& txtApuestas);

struct ApuestasGeneradas {
    std::vector<Combinacion> apuestas; // distinct bets, numbers ascending, rows in rank order
    int caballo = 0;                   // the horse of every bet
    int64_t maximo = 0;                // C(pool, 6): how many distinct bets the pool allows
    bool excedido = false;             // more were asked than the pool allows: none generated
    bool detenido = false;             // the stop flag was seen: none returned
};

// Called with the ranks of the pool gone through so far and their total.
using ProgresoGenerador = std::function<void(int64_t hechas, int64_t total)>;
inline constexpr int64_t kIntervaloGenerador = 8192;

// Draws `cantidad` distinct bets of six numbers of `pool` (ascending numbers 1..31), every
// subset of that size equally likely (selection sampling over the ranks of the pool: one
// pass, no repeats, already in rank order), each played with `caballo`.
ApuestasGeneradas GenerarApuestas(std::span<const uint8_t> pool, int caballo, int64_t cantidad, Generador& gen,
                                  const ProgresoGenerador& progreso = {}, const std::atomic<bool>* detener = nullptr);

// "Azar": `cuantos` (1..31) different numbers, as the windows draw them: the list 1..31 with
// list[k] swapped for list[r], r = Indice1(31), for k = 1..cuantos; returns list[1..cuantos].
std::vector<int> NumerosAlAzar(Generador& gen, int cuantos);
// A random horse 1..12.
int CaballoAlAzar(Generador& gen);

} // namespace praxi
