#pragma once
// What the plain and the symmetric design searches share: t-subsets as ranks in the combinatorial
// number system and the enumeration of a block's covered subsets.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/diseno_lotto.h"

namespace praxi::diseno {

class Binomiales {
public:
    Binomiales() {
        for (int n = 0; n <= kMaxPuntosDiseno + 1; ++n) {
            c_[n][0] = 1;
            for (int k = 1; k <= kMaxT; ++k)
                c_[n][k] = n == 0 ? 0 : c_[n - 1][k - 1] + c_[n - 1][k];
        }
    }
    int64_t operator()(int n, int k) const { return c_[n][k]; }

    static constexpr int kMaxT = 6;

private:
    std::array<std::array<int64_t, kMaxT + 1>, kMaxPuntosDiseno + 2> c_{};
};

inline const Binomiales& Binom() {
    static const Binomiales b;
    return b;
}

inline int64_t Rango(uint32_t mascara) {
    int64_t r = 0;
    int i = 1;
    for (uint32_t m = mascara; m != 0; m &= m - 1, ++i)
        r += Binom()(std::countr_zero(m), i);
    return r;
}

// Calls f(mask) for every r-subset of the points in `puntos`.
template <typename F> void ParaCadaSubconjunto(uint32_t puntos, int r, F&& f) {
    std::array<int, 32> p{};
    int n = 0;
    for (uint32_t m = puntos; m != 0; m &= m - 1)
        p[n++] = std::countr_zero(m);
    if (r > n)
        return;
    std::array<int, 8> idx{};
    for (int i = 0; i < r; ++i)
        idx[i] = i;
    while (true) {
        uint32_t s = 0;
        for (int i = 0; i < r; ++i)
            s |= uint32_t{1} << p[idx[i]];
        f(s);
        int i = r - 1;
        while (i >= 0 && idx[i] == n - r + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < r; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

inline uint32_t Todos(int v) {
    return v >= 32 ? ~uint32_t{0} : (uint32_t{1} << v) - 1;
}

// Every t-subset of the v points sharing at least g with `bloque`, by rank.
template <typename F> void ParaCadaCubierto(int v, int t, int g, uint32_t bloque, F&& f) {
    const uint32_t fuera = Todos(v) & ~bloque;
    const int dentro = std::popcount(bloque);
    for (int i = std::max(g, 0); i <= std::min(t, dentro); ++i)
        ParaCadaSubconjunto(
            bloque, i, [&](uint32_t a) { ParaCadaSubconjunto(fuera, t - i, [&](uint32_t b) { f(Rango(a | b)); }); });
}

inline void Validar(int v, int t, int g) {
    if (v < 1 || v > kMaxPuntosDiseno || t < 1 || t > Binomiales::kMaxT || g < 1 || g > t)
        throw std::invalid_argument("diseño fuera de rango");
}

// The uncovered subsets (or orbits) of a search: insertion, removal and a pick at random in
// constant time. An index's position is kept so it can leave from the middle.
class Pendientes {
public:
    explicit Pendientes(size_t n = 0) : posicion_(n, -1) {}
    void Poner(int32_t i) {
        posicion_[static_cast<size_t>(i)] = static_cast<int32_t>(lista_.size());
        lista_.push_back(i);
    }
    void Quitar(int32_t i) {
        const int32_t p = posicion_[static_cast<size_t>(i)];
        const int32_t ultimo = lista_.back();
        lista_[static_cast<size_t>(p)] = ultimo;
        posicion_[static_cast<size_t>(ultimo)] = p;
        lista_.pop_back();
        posicion_[static_cast<size_t>(i)] = -1;
    }
    bool empty() const { return lista_.empty(); }
    template <typename Rng> int32_t AlAzar(Rng& rng) const {
        return lista_[std::uniform_int_distribution<size_t>(0, lista_.size() - 1)(rng)];
    }

private:
    std::vector<int32_t> posicion_;
    std::vector<int32_t> lista_;
};

// One of the points of `puntos` (a mask), at random, as a mask.
template <typename Rng> uint32_t PuntoAlAzar(uint32_t puntos, Rng& rng) {
    int k = std::uniform_int_distribution<int>(0, std::popcount(puntos) - 1)(rng);
    uint32_t m = puntos;
    for (; k > 0; --k)
        m &= m - 1;
    return m & (~m + 1);
}

// The symmetric search (BusquedaDiseno::simetria > 1).
std::vector<uint32_t> BuscarDisenoSimetrico(const BusquedaDiseno& b, const std::atomic<bool>& detener);

} // namespace praxi::diseno
