#include "core/analisis.h"

#include <algorithm>
#include <charconv>

namespace praxi {

Analisis Analizar(std::span<const Combinacion> apuestas, int caballo) {
    Analisis a;
    a.apuestas = static_cast<int32_t>(apuestas.size());
    for (const Combinacion& c : apuestas) {
        for (const uint8_t x : c) {
            if (x >= 1 && x <= kMaxNumero)
                ++a.FrecuenciaNumero[x];
        }
    }
    if (caballo >= 1 && caballo <= kMaxCaballo)
        a.FrecuenciaCaballo[static_cast<size_t>(caballo)] = a.apuestas;
    return a;
}

std::string PorcentajeRedondeado(int64_t cuenta, int64_t total) {
    if (total <= 0)
        return {};
    const double valor = static_cast<double>(cuenta) * 100.0 / static_cast<double>(total);
    // to_chars rounds the exact binary value, ties to even, whatever the C locale.
    std::array<char, 64> b{};
    const auto [fin, ec] = std::to_chars(b.data(), b.data() + b.size(), valor, std::chars_format::fixed, 2);
    if (ec != std::errc())
        return {};
    std::string s(b.data(), fin);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

std::vector<Frecuencia> OrdenarPorFrecuencia(std::span<const int32_t> cuentas, int desde, int hasta) {
    std::vector<Frecuencia> f;
    for (int x = desde; x <= hasta && x < static_cast<int>(cuentas.size()); ++x)
        f.push_back({x, cuentas[static_cast<size_t>(x)]});
    std::stable_sort(f.begin(), f.end(), [](const Frecuencia& a, const Frecuencia& b) { return a.cuenta > b.cuenta; });
    return f;
}

} // namespace praxi
