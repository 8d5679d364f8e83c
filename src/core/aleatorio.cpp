#include "core/aleatorio.h"

#include <chrono>

namespace praxi {

void Generador::SembrarReloj() {
    const auto ahora = std::chrono::system_clock::now().time_since_epoch();
    estado_ = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count());
}

} // namespace praxi
