#include <algorithm>
#include <bit>

#include "core/combinatoria.h"
#include "core/garantias_interno.h"

namespace praxi::garantias {

ConteoSubconjuntos::ConteoSubconjuntos(std::span<const uint8_t> universo, std::span<const Combinacion> apuestas)
    : w_(static_cast<int>(std::min<size_t>(universo.size(), kMaxNumero))) {
    indice_.fill(-1);
    for (int a = 0; a < w_; ++a)
        if (universo[a] <= kMaxNumero)
            indice_[universo[a]] = static_cast<int8_t>(a);
    for (int k = 0; k <= kMaxN; ++k)
        inicio_[k + 1] = inicio_[k] + Binomial(w_, k);
    cuenta_.assign(static_cast<size_t>(inicio_[kMaxN + 1]), 0);

    // Each bet adds one to every subset of its numbers that lie in the universe.
    std::array<int32_t, kSubconjuntos> pos{};
    std::array<uint8_t, kMaxN> idx{};
    for (const Combinacion& b : apuestas) {
        const int n = IndicesDe(b, idx);
        Posiciones(idx.data(), n, pos);
        for (int m = 0; m < (1 << n); ++m)
            ++cuenta_[pos[m]];
    }
}

// Rows are ascending already; sorting and dropping repeats keeps every rank in range whatever
// a row holds.
int ConteoSubconjuntos::IndicesDe(const Combinacion& c, std::array<uint8_t, kMaxN>& idx) const {
    int n = 0;
    for (const uint8_t x : c) {
        if (x > kMaxNumero || indice_[x] < 0)
            continue;
        const auto a = static_cast<uint8_t>(indice_[x]);
        int k = n;
        while (k > 0 && idx[k - 1] > a)
            --k;
        if (k > 0 && idx[k - 1] == a)
            continue;
        std::copy_backward(idx.begin() + k, idx.begin() + n, idx.begin() + n + 1);
        idx[k] = a;
        ++n;
    }
    return n;
}

int32_t ConteoSubconjuntos::Peso(int a, int e) const {
    return Binomial(w_ - 1 - a, e);
}

// Removing the smallest member leaves the others' weights unchanged, so each subset's rank is
// the rank of the subset without its lowest bit plus one weight.
void ConteoSubconjuntos::Posiciones(const uint8_t* idx, int n, std::array<int32_t, kSubconjuntos>& pos) const {
    std::array<int32_t, kSubconjuntos> rango{};
    pos[0] = inicio_[0];
    for (unsigned m = 1; m < (1u << n); ++m) {
        const int k = std::popcount(m);
        rango[m] = rango[m & (m - 1)] + Peso(idx[std::countr_zero(m)], k);
        pos[m] = inicio_[k] + rango[m];
    }
}

Sumas ConteoSubconjuntos::SumasDe(const uint8_t* idx, int n) const {
    std::array<int32_t, kSubconjuntos> pos{};
    Posiciones(idx, n, pos);
    Sumas s{};
    for (unsigned m = 0; m < (1u << n); ++m)
        s[std::popcount(m)] += cuenta_[pos[m]];
    return s;
}

// s[k] = sum_j C(j, k) m_j, hence m_j = sum_{k >= j} (-1)^(k - j) C(k, j) s[k].
int Anotar(const Sumas& s, int n, TablaGarantias& t) {
    std::array<int64_t, kMaxN + 1> m{};
    int fila = -1;
    for (int j = n; j >= 0; --j) {
        int64_t v = 0;
        for (int k = j; k <= n; ++k)
            v += ((k - j) % 2 == 0 ? 1 : -1) * static_cast<int64_t>(Binomial(k, j)) * s[k];
        m[j] = v;
        if (fila < 0 && v > 0)
            fila = j;
    }
    fila = std::max(fila, 0); // no bets: every combination is in row 0
    ++t.ContadorFila[fila];
    for (int j = 0; j <= fila; ++j) {
        Acumulado& a = t.AcumuladoCelda[fila][j];
        const auto v = static_cast<int32_t>(m[j]);
        a.maximo = std::max(a.maximo, v);
        a.minimo = std::min(a.minimo, v);
    }
    return fila;
}

bool Avance::Sumar(int64_t k) {
    hechas_ += k;
    if (hechas_ < proxima_)
        return true;
    proxima_ = hechas_ + kIntervalo;
    if (detener_ != nullptr && detener_->load(std::memory_order_relaxed)) {
        detenido_ = true;
        return false;
    }
    const int p = total_ > 0 ? static_cast<int>(std::min<int64_t>(hechas_ * 100 / total_, 100)) : 100;
    if (p > porcentaje_ && progreso_) {
        porcentaje_ = p;
        progreso_(p);
    }
    return true;
}

} // namespace praxi::garantias
