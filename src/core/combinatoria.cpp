#include "core/combinatoria.h"

#include <array>
#include <cmath>

namespace praxi {

namespace {

double ProductoDecreciente(int n, int factores) {
    return factores <= 0 ? 1.0 : static_cast<double>(n) * ProductoDecreciente(n - 1, factores - 1);
}

struct TablaBinomial {
    std::array<std::array<int32_t, 33>, 33> c{};
    constexpr TablaBinomial() {
        for (int n = 0; n <= 32; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= n; ++k)
                c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
};
constexpr TablaBinomial kBinomial{};

} // namespace

double NumeroCombinaciones(int n, int k) {
    if (k < 0)
        return 0.0;
    return ProductoDecreciente(n, k) / ProductoDecreciente(k, k);
}

double Fact(int x) {
    return x <= 1 ? 1.0 : static_cast<double>(x) * Fact(x - 1);
}

int32_t COMBINAT(int n, int k) {
    if (n - k < 0)
        return 0;
    return static_cast<int32_t>(std::nearbyint(Fact(n) / (Fact(k) * Fact(n - k))));
}

int32_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n || n > 32)
        return 0;
    return kBinomial.c[n][k];
}

int32_t RangoCSN(int k, int n, const uint8_t* c) {
    int32_t r = 0;
    int previo = 0;
    for (int i = 0; i < k - 1; ++i) {
        for (int x = previo + 1; x < c[i]; ++x)
            r += Binomial(n - x, k - i - 1);
        previo = c[i];
    }
    return r + c[k - 1] - previo;
}

void CombinacionCSN(int32_t rango, int k, int n, uint8_t* c) {
    int32_t a = 0;
    int previo = 0;
    for (int i = 0; i < k - 1; ++i) {
        int ci = previo + 1;
        while (a + Binomial(n - ci, k - i - 1) < rango) {
            a += Binomial(n - ci, k - i - 1);
            ++ci;
        }
        c[i] = static_cast<uint8_t>(ci);
        previo = ci;
    }
    c[k - 1] = static_cast<uint8_t>(previo + rango - a);
}

int32_t CombinacionesCSN(int n, int k) {
    if (k > n && n >= 0)
        return 0;
    return static_cast<int32_t>(std::nearbyint(ProductoDecreciente(n, k) / ProductoDecreciente(k, k)));
}

} // namespace praxi
