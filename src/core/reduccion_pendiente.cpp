// Placeholder until the reduction engine lands: records nothing.
#include "core/reduccion.h"

namespace praxi {

ResultadoReduccion IniciarReduccion(const EntradaReduccion&, ObservadorReduccion&, std::atomic<bool>&) { return {}; }

} // namespace praxi
