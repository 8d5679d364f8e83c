#pragma once
// The "garantias" command: the guarantees and prizes of a calculation's bets.

#include <iosfwd>
#include <string>
#include <vector>

namespace praxi::cli {

// "garantias [calcular options] [--sistema total|importado|condicionado] [--si N | --todas]
// [--json] [--fila I --salida FICHERO]": prints the summary (or the tables as JSON) and writes
// the combinations of row I.
int Garantias(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace praxi::cli
