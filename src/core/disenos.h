#pragma once
// The designs the program ships: the best it knows for each cell (v points, every t share g),
// kept as text under data/disenos and built into the program, and the split construction that
// puts small stored parts together into a full system "g if 6" of up to 31 numbers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/diseno_lotto.h"
#include "core/juego.h"

namespace praxi {

// One stored design's text: comment lines start with '#', every other line is a block of six
// 1-based points separated by blanks. Throws std::invalid_argument on anything else.
Diseno LeerDiseno(int v, int t, int g, std::string_view texto);
std::string EscribirDiseno(const Diseno& d, std::string_view comentario);

// The stored design of a cell, if the program ships one.
std::optional<Diseno> DisenoGuardado(int v, int t, int g);

// Every cell the program ships, in a fixed order.
std::vector<Diseno> DisenosGuardados();

// The smallest design of a cell (7..31 points) the program can give: the stored one or the split
// construction from stored parts, whichever has fewer blocks; nothing when neither exists. With
// t = 6 it is the full system "g if 6". Blocks are masks of six of the points 0..v-1.
std::vector<uint32_t> MejorDiseno(int v, int t, int g);

// MejorDiseno(n, 6, g) on the marked numbers, as bets of the marked numbers (ascending within each bet).
std::vector<Combinacion> SistemaCompletoEnNumeros(const NumerosJugados& jugados, int g);

} // namespace praxi
