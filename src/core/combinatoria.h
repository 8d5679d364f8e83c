#pragma once
// Counting and ranking of combinations.

#include <cstdint>

#include "core/juego.h"

namespace praxi {

// Count of k-subsets of n items as an exact double; 0 when 0 <= n < k.
double NumeroCombinaciones(int n, int k);
// x! in double precision.
double Fact(int x);
// C(n, k) through factorials, rounded to the nearest 32-bit integer; 0 when n - k < 0.
int32_t COMBINAT(int n, int k);
// C(n, k) for small arguments from a table (n <= 31): the engine's hot paths use this one.
int32_t Binomial(int n, int k);

// 1-based lexicographic rank of the ascending combination c[0..k-1] of numbers 1..n.
int32_t RangoCSN(int k, int n, const uint8_t* c);
inline int32_t RangoCSN(const Combinacion& c) {
    return RangoCSN(6, kMaxNumero, c.data());
}
// Inverse of RangoCSN: writes k ascending numbers into c.
void CombinacionCSN(int32_t rango, int k, int n, uint8_t* c);
inline Combinacion CombinacionCSN(int32_t rango) {
    Combinacion c{};
    CombinacionCSN(rango, 6, kMaxNumero, c.data());
    return c;
}
// C(n, k) computed as a falling product over k!, rounded; 0 when k > n >= 0.
int32_t CombinacionesCSN(int n, int k);

} // namespace praxi
