// One libFuzzer target per reader: PRAXI_LECTOR names the reader this executable feeds.

#include <cstddef>
#include <cstdint>

#include "lectores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
    static praxi::fuzz::Lectores lectores;
    lectores.Leer(praxi::fuzz::Lector::PRAXI_LECTOR,
                  QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(n)));
    return 0;
}
