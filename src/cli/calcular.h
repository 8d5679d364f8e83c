#pragma once
// The "calcular" command: one calculation from a BASE file and/or options, reported on the
// standard streams.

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

// Builds the effective setup (BASE, selection, groups of bets, imported system, reduction
// options) into `e`. Problems worth a stop throw ErrorUso; reader logs go to `err`.
void PrepararEstado(const OpcionesCalcular& o, Estado& e, std::ostream& err);

int Calcular(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace praxi::cli
