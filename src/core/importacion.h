#pragma once
// What an imported bet system leaves in the program's state ("Desde fichero").

#include <array>
#include <string>
#include <vector>

#include "core/calculo.h"
#include "core/sistema_importado.h"

namespace praxi {

// Marks exactly the numbers and horses the imported bets use (call UnificarCaballos first when
// the user accepted horse 1 for all), records the file's path and makes `distintas` (the
// distinct bets in rank order) the imported system and the current result table.
void AdoptarSistemaImportado(Estado& e, const std::array<int32_t, kMaxNumero + 1>& aparicionesNumero,
                             const ContadorCaballos& aparicionesCaballo, std::vector<Combinacion> distintas,
                             const std::string& ruta);

// Forgets the imported selection after a failed or refused import: no marks, no system.
void DescartarSistemaImportado(Estado& e);

} // namespace praxi
