#pragma once
// --optimizar S: the optimizer after the reduction of the "calcular" command.

#include <atomic>
#include <iosfwd>

#include "cli/opciones.h"
#include "core/calculo.h"

namespace praxi::cli {

// After a reduction that recorded a result, optimizes it for the seconds the options ask for
// (`detener` is cleared first and stops it early, as Ctrl-C does); the best set replaces
// e.TablaReducidas and its size goes to r.optimizadas. Better sets are reported on `err`.
void OptimizarResultado(const OpcionesCalcular& o, Estado& e, ResultadoCalculo& r, std::atomic<bool>& detener,
                        std::ostream& err);

} // namespace praxi::cli
