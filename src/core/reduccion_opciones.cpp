/*
 * Turns the option texts into ParametrosReduccion, writing corrected text back into the options
 * when a value is unreadable or out of range, and tells whether any reduction is asked for.
 */
#include <charconv>

#include "core/reduccion.h"

namespace praxi {

const std::array<std::string_view, 5> kTiposReduccion{"6 (n)", "5 (n-1)", "4 (n-2)", "3 (n-3)", "2 (n-4)"};

// Only the exact text "100" counts as no percentage reduction, so " 100" or "100.0" still asks for
// one.
bool NecesitaReduccion(const OpcionesReduccion& o) {
    return o.porcentaje != "100" || o.tipo > 0 || o.porNumero;
}

namespace {

// The text as a whole number; nullopt-like -1 for empty or unreadable text.
long long LeerEntero(const std::string& s) {
    // Only spaces are trimmed, at both ends; from_chars must then consume the whole rest, so "12a"
    // or "1 2" gives -1.
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return -1;
    size_t b = s.find_last_not_of(' ');
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data() + a, s.data() + b + 1, v);
    if (ec != std::errc() || p != s.data() + b + 1)
        return -1;
    return v;
}

} // namespace

ParametrosReduccion NormalizarOpciones(OpcionesReduccion& o) {
    long long pct = LeerEntero(o.porcentaje);
    // Unreadable or out-of-range text, such as "150", becomes "100" in the options too.
    if (pct < 0 || pct > 100) {
        o.porcentaje = "100";
        pct = 100;
    }
    long long num = LeerEntero(o.nColumnas);
    if (num < 1) {
        o.nColumnas = "1";
        num = 1;
    }
    ParametrosReduccion p;
    p.tipo = o.tipo < 0 ? 0 : (o.tipo > 4 ? 4 : o.tipo);
    p.porcentaje = static_cast<int>(pct);
    // Counts below 1 become 1; anything above 999999 is capped there.
    p.numeroApuestas = num > 999999 ? 999999 : static_cast<int32_t>(num);
    p.porNumero = o.porNumero;
    p.ciclos = o.ciclos != 0;
    p.aleatorio = o.aleatorio != 0;
    p.hilos = o.hilos < 0 ? 0 : o.hilos;
    return p;
}

} // namespace praxi
