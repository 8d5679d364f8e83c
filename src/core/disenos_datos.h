#pragma once
// The stored designs' texts, built into the engine from data/disenos (see embeber_disenos.cmake).

#include <span>
#include <string_view>

namespace praxi {

struct TextoDiseno {
    int v;
    int t;
    int g;
    std::string_view texto;
};

std::span<const TextoDiseno> TextosDisenos();

} // namespace praxi
