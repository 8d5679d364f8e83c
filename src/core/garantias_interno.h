#pragma once
// Internals of the guarantees: the table of subset counts and the progress of a run.

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "core/garantias.h"

namespace praxi::garantias {

inline constexpr int kMaxN = kNumerosPorApuesta;
inline constexpr int kSubconjuntos = 1 << kMaxN;

// Sums over the subsets of one combination: s[k] = sum over its k-subsets T of the bets that
// contain T, that is, the sum over the bets of C(shared numbers, k).
using Sumas = std::array<int64_t, kMaxN + 1>;

// For every subset of up to six numbers of a universe (at most 31 numbers, ascending), how
// many bets contain it. Subsets of size k are ranked by sum_t C(w - 1 - a_t, e_t), where a_t
// are their indexes in the universe and e_t counts the members >= a_t: a bijection onto
// 0..C(w, k) - 1 in which the largest member weighs w - 1 - a, so the subsets that differ only
// in their largest member sit side by side.
class ConteoSubconjuntos {
public:
    ConteoSubconjuntos(std::span<const uint8_t> universo, std::span<const Combinacion> apuestas);

    int Tamano() const { return w_; }
    // The indexes of the distinct numbers of `c` that lie in the universe, ascending, into
    // idx; returns how many there are.
    int IndicesDe(const Combinacion& c, std::array<uint8_t, kMaxN>& idx) const;
    // C(w - 1 - a, e): the weight of index a when e members are >= it.
    int32_t Peso(int a, int e) const;
    // Where the subsets of size k begin in the flat table.
    int32_t Inicio(int k) const { return inicio_[k]; }
    int32_t Cuenta(int32_t posicion) const { return cuenta_[posicion]; }
    // The sums of the combination with ascending indexes idx[0..n-1].
    Sumas SumasDe(const uint8_t* idx, int n) const;

private:
    // Flat positions of the 2^n subsets of idx[0..n-1], by bit mask.
    void Posiciones(const uint8_t* idx, int n, std::array<int32_t, kSubconjuntos>& pos) const;

    int w_ = 0;
    std::array<int8_t, kMaxNumero + 1> indice_{};
    std::array<int32_t, kMaxN + 2> inicio_{};
    std::vector<int32_t> cuenta_;
};

// Turns the sums of a combination of n numbers into the bets sharing exactly j numbers with it
// (binomial inversion) and adds the combination to its row of the table. Returns the row.
int Anotar(const Sumas& s, int n, TablaGarantias& t);

// Progress and stop of one run over `total` combinations.
class Avance {
public:
    Avance(int64_t total, const ProgresoGarantias& progreso, const std::atomic<bool>* detener)
        : total_(total), progreso_(progreso), detener_(detener) {}
    // Counts `k` more combinations; false once the stop flag is seen.
    bool Sumar(int64_t k);
    bool Detenido() const { return detenido_; }

private:
    static constexpr int64_t kIntervalo = 4096;
    int64_t total_;
    int64_t hechas_ = 0;
    int64_t proxima_ = 0;
    int porcentaje_ = -1;
    bool detenido_ = false;
    const ProgresoGarantias& progreso_;
    const std::atomic<bool>* detener_;
};

// TOTAL: every n-subset of the universe in ascending lexicographic order.
void RecorrerTotal(const ConteoSubconjuntos& c, int n, TablaGarantias& t, Avance& avance);

} // namespace praxi::garantias
