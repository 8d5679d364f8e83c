#pragma once
// The commands of the tool windows: scrutiny, analysis, the bet generator and the own systems.

#include <iosfwd>
#include <string>
#include <vector>

#include "core/juego.h"

namespace praxi::cli {

// "escrutar --ganadora N,N,N,N,N,N+C (--fichero FICHERO | [calcular options]) [--json]".
int EscrutarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "analizar [calcular options] [--json]".
int AnalizarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "generar --numeros LISTA --caballo H --apuestas N [--semilla S] --salida FICHERO [--formato F
// --separador S]".
int GenerarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "transferir FICHERO --destino LISTA --caballo H [--orden 3:1,8:2,...] --salida FICHERO
// [--formato F --separador S]": the bets of a bet file rewritten onto the destination numbers.
int TransferirOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "3,7,12,20,25,31+5" as the winning grid would hold it: the numbers before "+" (a list as in
// --numeros), the horse after it; nothing at all is the empty draw. Values outside the game
// throw ErrorUso; `valida` is false for any selection other than 6 numbers and 1 horse, or none.
struct GanadoraLeida {
    CombinacionGanadora ganadora{};
    bool valida = false;
};
GanadoraLeida LeerGanadora(const std::string& texto);

} // namespace praxi::cli
