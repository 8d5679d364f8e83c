#pragma once
// The reduction: turns the conditioned bets into far fewer bets that keep a guarantee
// (coverage variant for "6 (n)", "5 (n-1)" and, up to 24 numbers, "4 (n-2)"; first-fit
// variants otherwise). Synchronous and UI-free: progress and every better result are reported
// through an observer, and the run ends when a stop condition holds or `detener` is seen.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/juego.h"

namespace praxi {

// The reduction options as the main window keeps them (texts of the boxes, list index, ticks).
struct OpcionesReduccion {
    int tipo = 0;                   // cboTipoReduccion list index 0..4
    std::string porcentaje = "100"; // txtPorcentaje
    std::string nColumnas = "1";    // txtNColumnas
    bool porNumero = false;         // optTipo(0) selected (number of bets); otherwise percentage
    int ciclos = 1;                 // chkActivarCiclos value (ticked when not 0)
    int aleatorio = 0;              // chkAleatorio value (ticked when not 0)
    int hilos = 0;                  // threads for the cycles, a program setting (0: every core)
};

// Texts of cboTipoReduccion: "6 (n)", "5 (n-1)", "4 (n-2)", "3 (n-3)", "2 (n-4)".
extern const std::array<std::string_view, 5> kTiposReduccion;

// A reduction is needed unless the type is "6 (n)" in percentage mode with the text "100".
bool NecesitaReduccion(const OpcionesReduccion& o);

// The options once normalised and read as numbers.
struct ParametrosReduccion {
    int tipo = 0;               // j, 0..4: guarantee k = 6 - j
    int porcentaje = 100;       // 0..100
    int32_t numeroApuestas = 1; // target number of bets (number mode)
    bool porNumero = false;
    bool ciclos = true;
    bool aleatorio = false;
    int hilos = 0; // threads of the cycles (their result does not depend on it) and the optimizer; 0: every core
};

// Corrects the texts in place (empty or above 100 -> "100"; empty or below 1 -> "1") and
// reads them. Texts that are not numbers are treated as empty.
ParametrosReduccion NormalizarOpciones(OpcionesReduccion& o);

// What the process window shows while a reduction runs. With one thread every call comes from
// the thread that called IniciarReduccion. With more, Estado and the progress of the counting
// still come from it; during the cycles CicloTerminado and MejorResultado come from whichever
// worker thread commits the cycle, in the one-thread order and with the same arguments, and
// Progreso from the worker of the oldest running cycle. Never two calls at once.
class ObservadorReduccion {
public:
    virtual ~ObservadorReduccion() = default;
    // Status word of the cycle counter ("Analizando ..." while counters are built, "0").
    virtual void Estado(std::string_view /*texto*/) {}
    // Progress bar, 0..100.
    virtual void Progreso(int /*porcentaje*/) {}
    // A cycle has ended (finished or abandoned): nCiclos is the new count.
    virtual void CicloTerminado(double /*nCiclos*/) {}
    // A strictly smaller result was recorded: its bets as numbers, in pick order, and the
    // 1-based cycle that found it.
    virtual void MejorResultado(const std::vector<Combinacion>& /*numeros*/, int64_t /*ciclo*/) {}
};

struct EntradaReduccion {
    const NumerosJugados& jugados;
    const std::vector<Combinacion>& TablaCondicionadas; // positions, rows in ascending order
    bool TodasPresentes = false;
    ParametrosReduccion opciones;
};

struct ResultadoReduccion {
    bool registrado = false;                 // false: stopped before the first recorded result
    std::vector<Combinacion> TablaReducidas; // numbers, in pick order
    int64_t ciclo = 0;                       // cycle that found the recorded result (0 when none)
    double nCiclos = 0;                      // cycles finished when the run ended
};

// The variant IniciarReduccion runs: the coverage variant for "6 (n)", "5 (n-1)" and, up to 24
// numbers, "4 (n-2)"; otherwise first-fit, by order in number mode or at 100 %, else by percentage.
enum class VarianteReduccion { Cobertura, PorOrden, PorPorcentaje };
VarianteReduccion ElegirVariante(int nNumerosJugados, const ParametrosReduccion& p);

// Runs the variant the options and the number of marked numbers call for. `detener` is the
// stop flag (cmdDETENER); the caller creates it false and may set it at any moment.
ResultadoReduccion IniciarReduccion(const EntradaReduccion& e, ObservadorReduccion& obs, std::atomic<bool>& detener);

} // namespace praxi
