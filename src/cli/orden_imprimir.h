#pragma once
// "imprimir boletos|informe": the slips or the paged report of the reduced bets, as a PDF.

#include <iosfwd>
#include <string>
#include <vector>

namespace praxi::cli {

// "imprimir boletos|informe [calcular options | --importar FICHERO] --pdf FICHERO [--margenes L,T]
// [--apuestas-por-boleto K] [--sin-cabecera] [--sin-marcas] [--sin-caballo] [--sin-info]".
int ImprimirOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace praxi::cli
