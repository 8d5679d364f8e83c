#pragma once
// The "calcular" command: one calculation from a BASE file and/or options, reported on the
// standard streams.

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/opciones.h"
#include "core/calculo.h"

namespace praxi::cli {

// Exit codes of the command line.
inline constexpr int kSalidaBien = 0;
inline constexpr int kSalidaRechazo = 1;
inline constexpr int kSalidaUso = 2;
inline constexpr int kSalidaInterrumpida = 130; // as a shell reports a program ended by Ctrl-C

// While alive, Ctrl-C sets `detener` instead of ending the program (one at a time).
class CapturaCtrlC {
public:
    explicit CapturaCtrlC(std::atomic<bool>& detener);
    ~CapturaCtrlC();
    CapturaCtrlC(const CapturaCtrlC&) = delete;
    CapturaCtrlC& operator=(const CapturaCtrlC&) = delete;

private:
    void (*anterior_)(int) = nullptr;
};

// Builds the effective setup (BASE, selection, groups of bets, imported system, reduction
// options) into `e`. Problems worth a stop throw ErrorUso; reader logs go to `err`.
void PrepararEstado(const OpcionesCalcular& o, Estado& e, std::ostream& err);

// Runs the calculation with the limits of the options (--max-ciclos, --max-segundos) and
// Ctrl-C as the stop request; better results are reported on `err`. Cycles without either
// limit stop after a default time, which `err` is told about.
ResultadoCalculo EjecutarCalculo(const OpcionesCalcular& o, Estado& e, std::ostream& err);

// The calculation a tool command works on: prints its warning, and its refusal or error, and
// returns kSalidaBien when it left result bets to work on (kSalidaRechazo otherwise).
int CalcularParaHerramienta(const OpcionesCalcular& o, Estado& e, std::ostream& err);

// --salida after a finished calculation ("-": on `out`): 0 when written (or not asked for), 1 when
// the run left no bets, 2 when the file cannot be written.
int EscribirSalida(const OpcionesCalcular& o, const ResultadoCalculo& r, const Estado& e, std::ostream& out,
                   std::ostream& err);

int Calcular(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace praxi::cli

namespace praxi::cli {

// "importar FICHERO": reads a bet file and prints what it holds, or the importer's message.
int ImportarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "informe resumen|eliminadas [calcular options]": the report text on standard output.
int Informe(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace praxi::cli
