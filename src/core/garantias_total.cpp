// The TOTAL system walked as a tree: choosing the members of a combination one by one, the
// sums over the subsets of the chosen prefix are kept per depth, so a leaf only looks up the
// 2^(n-1) subsets that hold its last member, and those lie side by side in the count table as
// the last member runs: one pass over the combinations with short, mostly sequential reads.
#include <bit>

#include "core/garantias_interno.h"

namespace praxi::garantias {

namespace {

class RecorridoTotal {
public:
    RecorridoTotal(const ConteoSubconjuntos& c, int n, TablaGarantias& t, Avance& avance)
        : c_(c), n_(n), w_(c.Tamano()), t_(t), avance_(avance) {
        for (unsigned m = 0; m < kSubconjuntos; ++m)
            tam_[m] = std::popcount(m);
        s_[0][0] = c.Cuenta(c.Inicio(0)); // the empty subset: every bet
    }

    void Recorrer() {
        if (n_ == 1)
            Hojas(0);
        else
            Nivel(0, 0);
    }

private:
    // Chooses member d (d < n - 1) among the indexes from `desde` on.
    void Nivel(int d, int desde) {
        if (d >= kMaxN - 1) // never: the last member is chosen by Hojas
            return;
        const unsigned mitad = 1u << d;
        for (int y = desde; y <= w_ - (n_ - d) && !avance_.Detenido(); ++y) {
            s_[d + 1] = s_[d];
            for (unsigned m = 0; m < mitad; ++m) {
                auto& g = g_[m | mitad];
                for (int u = 0; u < n_ - d; ++u)
                    g[u] = g_[m][u + 1] + c_.Peso(y, u + 1);
                s_[d + 1][tam_[m] + 1] += c_.Cuenta(c_.Inicio(tam_[m] + 1) + g[0]);
            }
            if (d + 1 == n_ - 1)
                Hojas(y + 1);
            else
                Nivel(d + 1, y + 1);
        }
    }

    // Chooses the last member: each choice is one combination of the table.
    void Hojas(int desde) {
        const int d = n_ - 1;
        const unsigned mitad = 1u << d;
        // Position of prefix subset m plus the last member y is base[m] - y.
        std::array<int32_t, kSubconjuntos / 2> base{};
        for (unsigned m = 0; m < mitad; ++m)
            base[m] = c_.Inicio(tam_[m] + 1) + g_[m][1] + (w_ - 1);
        for (int y = desde; y < w_; ++y) {
            Sumas s = s_[d];
            for (unsigned m = 0; m < mitad; ++m)
                s[tam_[m] + 1] += c_.Cuenta(base[m] - y);
            t_.filaDe[indice_++] = static_cast<uint8_t>(Anotar(s, n_, t_));
        }
        avance_.Sumar(w_ - desde);
    }

    const ConteoSubconjuntos& c_;
    const int n_;
    const int w_;
    TablaGarantias& t_;
    Avance& avance_;
    // g_[m][u]: sum of the weights of prefix subset m when u members follow it.
    std::array<std::array<int32_t, kMaxN + 1>, kSubconjuntos> g_{};
    // s_[d]: the sums over the subsets of the first d members.
    std::array<Sumas, kMaxN + 1> s_{};
    std::array<int, kSubconjuntos> tam_{};
    size_t indice_ = 0;
};

} // namespace

void RecorrerTotal(const ConteoSubconjuntos& c, int n, TablaGarantias& t, Avance& avance) {
    if (n < 1 || n > kMaxN || c.Tamano() < n)
        return;
    RecorridoTotal(c, n, t, avance).Recorrer();
}

} // namespace praxi::garantias
