// The design search with a prescribed symmetry: the design is the orbits of a few representative
// blocks under a permutation of order k, and the draws fall into orbits too. A draw's coverage is
// the same all over its orbit, so the search keeps one count per orbit of t-subsets,
//   c(O) = number of (representative R, subset D in O) with R covering D,
// which is zero exactly when the orbit is uncovered (|O| * coverage = k * c(O)), and a move
// changes one representative instead of k blocks.
#include <cmath>
#include <random>

#include "core/diseno_lotto_interno.h"

namespace praxi::diseno {

namespace {

class BusquedaSimetrica {
public:
    explicit BusquedaSimetrica(const BusquedaDiseno& b) : b_(b), k_(b.simetria), rng_(b.semilla) {
        if (k_ > kMaxSimetria || k_ > b.v || b.bloques % k_ != 0)
            throw std::invalid_argument("simetría de diseño no válida");
        PrepararGiros();
        PrepararOrbitas();
        for (int32_t o = 0; o < static_cast<int32_t>(tamano_.size()); ++o) {
            sinCubrir_.Poner(o);
            peso_ += tamano_[static_cast<size_t>(o)];
        }
        representantes_ = Iniciales();
        for (uint32_t r : representantes_)
            ParaCadaCubierto(b_.v, b_.t, b_.g, r, [&](int64_t s) { Sumar(orbita_[static_cast<size_t>(s)]); });
    }

    std::vector<uint32_t> Ejecutar(const std::atomic<bool>& detener) {
        constexpr int64_t kRonda = 1000000; // moves from hot to cold, then hot again
        for (int64_t mov = 0; mov < b_.maxMovimientos && !sinCubrir_.empty(); ++mov) {
            if ((mov & 1023) == 0 && detener.load(std::memory_order_relaxed))
                break;
            const double avance = static_cast<double>(mov % kRonda) / kRonda;
            Mover(2.0 * k_ * std::pow(0.025, avance));
        }
        if (!sinCubrir_.empty())
            return {};
        std::vector<uint32_t> r;
        for (uint32_t rep : representantes_)
            for (int i = 0; i < k_; ++i)
                r.push_back(Girar(rep, i));
        return r;
    }

private:
    static constexpr int kMaxSimetria = 8;

    // giro_[i][p]: where i turns take point p (every run of k points turns; the last v % k stay).
    void PrepararGiros() {
        const int girados = b_.v - b_.v % k_;
        for (int i = 0; i < k_; ++i)
            for (int p = 0; p < b_.v; ++p)
                giro_[static_cast<size_t>(i)][static_cast<size_t>(p)] =
                    p < girados ? p - p % k_ + (p % k_ + i) % k_ : p;
    }
    uint32_t Girar(uint32_t m, int i) const {
        uint32_t r = 0;
        for (; m != 0; m &= m - 1)
            r |= uint32_t{1} << giro_[static_cast<size_t>(i)][static_cast<size_t>(std::countr_zero(m))];
        return r;
    }

    // Every t-subset gets its orbit's number; each orbit keeps its first subset and its size.
    void PrepararOrbitas() {
        orbita_.assign(static_cast<size_t>(Binom()(b_.v, b_.t)), -1);
        ParaCadaSubconjunto(Todos(b_.v), b_.t, [&](uint32_t s) {
            if (orbita_[static_cast<size_t>(Rango(s))] >= 0)
                return;
            const auto o = static_cast<int32_t>(tamano_.size());
            int tam = 0;
            for (int i = 0; i < k_; ++i) {
                int32_t& destino = orbita_[static_cast<size_t>(Rango(Girar(s, i)))];
                tam += destino < 0 ? 1 : 0;
                destino = o;
            }
            mascara_.push_back(s);
            tamano_.push_back(tam);
        });
        cuenta_.assign(tamano_.size(), 0);
        sinCubrir_ = Pendientes(tamano_.size());
    }

    std::vector<uint32_t> Iniciales() {
        std::vector<uint32_t> r;
        const size_t n = static_cast<size_t>(b_.bloques / k_);
        if (b_.inicio.size() == static_cast<size_t>(b_.bloques)) {
            for (size_t j = 0; j < n; ++j)
                r.push_back(b_.inicio[j * static_cast<size_t>(k_)]);
            return r;
        }
        std::vector<int> p(static_cast<size_t>(b_.v));
        for (int i = 0; i < b_.v; ++i)
            p[static_cast<size_t>(i)] = i;
        for (size_t j = 0; j < n; ++j) {
            std::shuffle(p.begin(), p.end(), rng_);
            uint32_t m = 0;
            for (int i = 0; i < 6; ++i)
                m |= uint32_t{1} << p[static_cast<size_t>(i)];
            r.push_back(m);
        }
        return r;
    }

    void Sumar(int32_t o) {
        if (cuenta_[static_cast<size_t>(o)]++ == 0) {
            sinCubrir_.Quitar(o);
            peso_ -= tamano_[static_cast<size_t>(o)];
        }
    }
    void Restar(int32_t o) {
        if (--cuenta_[static_cast<size_t>(o)] == 0) {
            sinCubrir_.Poner(o);
            peso_ += tamano_[static_cast<size_t>(o)];
        }
    }

    // Representative j swaps x for y: only subsets with g - 1 other points of the block and t - g
    // outside it change hands.
    void Cambiar(size_t j, uint32_t x, uint32_t y) {
        const uint32_t bloque = representantes_[j];
        const uint32_t fuera = Todos(b_.v) & ~(bloque | y);
        ParaCadaSubconjunto(bloque & ~x, b_.g - 1, [&](uint32_t a) {
            ParaCadaSubconjunto(fuera, b_.t - b_.g, [&](uint32_t c) {
                Restar(orbita_[static_cast<size_t>(Rango(x | a | c))]);
                Sumar(orbita_[static_cast<size_t>(Rango(y | a | c))]);
            });
        });
        representantes_[j] = (bloque & ~x) | y;
    }

    // A random uncovered orbit, a block of the design one point short of its first subset, and
    // the swap in that block's representative that covers it; kept by the annealing rule on the
    // change in uncovered subsets (measured by making it: several subsets of one orbit may move).
    void Mover(double temperatura) {
        const int32_t objetivo = sinCubrir_.AlAzar(rng_);
        const uint32_t s = mascara_[static_cast<size_t>(objetivo)];
        // Block j turned i times meets s as j meets s turned back i times (k - i forward).
        std::array<uint32_t, kMaxSimetria> atras{};
        for (int i = 0; i < k_; ++i)
            atras[static_cast<size_t>(i)] = Girar(s, (k_ - i) % k_);
        size_t jm = 0;
        uint32_t sm = 0;
        int candidatos = 0;
        for (size_t j = 0; j < representantes_.size(); ++j)
            for (int i = 0; i < k_; ++i)
                if (std::popcount(representantes_[j] & atras[static_cast<size_t>(i)]) == b_.g - 1 &&
                    std::uniform_int_distribution<int>(0, candidatos++)(rng_) == 0) {
                    jm = j;
                    sm = atras[static_cast<size_t>(i)];
                }
        if (candidatos == 0)
            return Acercar(atras[static_cast<size_t>(std::uniform_int_distribution<int>(0, k_ - 1)(rng_))]);
        const uint32_t r = representantes_[jm];
        const uint32_t x = PuntoAlAzar(r & ~sm, rng_);
        const uint32_t y = PuntoAlAzar(sm & ~r, rng_);
        const int64_t antes = peso_;
        Cambiar(jm, x, y);
        const int64_t d = peso_ - antes;
        if (d > 0 &&
            std::uniform_real_distribution<double>(0, 1)(rng_) >= std::exp(-static_cast<double>(d) / temperatura))
            Cambiar(jm, y, x);
    }

    // No block is one point short: a random representative moves one point towards the subset.
    void Acercar(uint32_t s) {
        const size_t j = std::uniform_int_distribution<size_t>(0, representantes_.size() - 1)(rng_);
        const uint32_t r = representantes_[j];
        if ((s & ~r) == 0 || (r & ~s) == 0)
            return;
        Cambiar(j, PuntoAlAzar(r & ~s, rng_), PuntoAlAzar(s & ~r, rng_));
    }

    const BusquedaDiseno& b_;
    int k_;
    std::array<std::array<int, kMaxPuntosDiseno>, kMaxSimetria> giro_{};
    std::vector<int32_t> orbita_;   // by subset rank
    std::vector<uint32_t> mascara_; // by orbit: its first subset
    std::vector<int32_t> tamano_;   // by orbit: how many subsets
    std::vector<int32_t> cuenta_;   // by orbit: c(O) above
    Pendientes sinCubrir_;
    int64_t peso_ = 0; // uncovered subsets (not orbits): what the annealing weighs
    std::vector<uint32_t> representantes_;
    std::mt19937_64 rng_;
};

} // namespace

std::vector<uint32_t> BuscarDisenoSimetrico(const BusquedaDiseno& b, const std::atomic<bool>& detener) {
    BusquedaSimetrica busqueda(b);
    return busqueda.Ejecutar(detener);
}

} // namespace praxi::diseno
