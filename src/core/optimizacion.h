#pragma once
// The optimizer: from a recorded reduction result, searches for fewer conditioned bets that keep the same
// guarantee (or, in number mode when the result does not cover everything, for the same number of bets covering
// more). Local searches in the spirit of simulated annealing on the (weighted) uncovered bets, one per thread
// (`opciones.hilos`), sharing the best set. Synchronous and UI-free: every better result is re-checked by a plain
// count before the observer hears of it.

#include <atomic>
#include <cstdint>
#include <vector>

#include "core/juego.h"
#include "core/reduccion.h"

namespace praxi {

struct EntradaOptimizacion {
    const NumerosJugados& jugados;
    const std::vector<Combinacion>& TablaCondicionadas; // positions, rows in ascending order
    ParametrosReduccion opciones;                       // type, mode, percentage, number, random
    const std::vector<Combinacion>& TablaReducidas;     // numbers: the recorded result to improve
    double segundos = 60;                               // time limit; 0 or less: none
    int64_t maxMovimientos = 0;                         // move limit of each search; 0: none
    uint64_t semilla = 1234;                            // ignored when opciones.aleatorio (clock)
};

// Called on the thread that called OptimizarReduccion, never on a search's own thread.
class ObservadorOptimizacion {
public:
    virtual ~ObservadorOptimizacion() = default;
    // A few times a second: the number of bets being tried and how many bets they leave uncovered.
    virtual void Progreso(int32_t /*apuestas*/, int64_t /*sinCubrir*/) {}
    // A better result, already re-checked: its bets as numbers and the conditioned bets it covers.
    virtual void MejorResultado(const std::vector<Combinacion>& /*numeros*/, int64_t /*cubiertas*/) {}
};

struct ResultadoOptimizacion {
    bool mejorado = false;                   // false: the input is still the best
    std::vector<Combinacion> TablaReducidas; // numbers: the best set (the input when not improved)
    int64_t cubiertas = 0;                   // conditioned bets it covers
    int64_t total = 0;                       // conditioned bets
    double segundosMejor = 0;                // seconds into the run when the best was found
    int64_t movimientos = 0;                 // moves tried, every search together
};

// Runs until the time or move limit (moves per search), `detener`, or a single bet keeping the
// guarantee. The same seed, thread count and move limit give the same result on every machine;
// with a time limit the search follows the same path and ends wherever the time runs out. An
// input that is not a set of conditioned bets is returned unchanged.
ResultadoOptimizacion OptimizarReduccion(const EntradaOptimizacion& e, ObservadorOptimizacion& obs,
                                         std::atomic<bool>& detener);

// The plain count behind every report: how many conditioned bets (positions) share at least
// `garantia` numbers with some bet of `apuestas` (numbers).
int64_t ContarCubiertas(const NumerosJugados& jugados, const std::vector<Combinacion>& condicionadas,
                        const std::vector<Combinacion>& apuestas, int garantia);

} // namespace praxi
