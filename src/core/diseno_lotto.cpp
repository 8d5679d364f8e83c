// The design check and search. Every t-subset is an index in the combinatorial number system, so
// the coverage counts are one flat array; a block's covered subsets are enumerated on demand (a
// few hundred for the parts the construction uses), never stored.
#include "core/diseno_lotto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

namespace praxi {

namespace {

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

const Binomiales& Binom() {
    static const Binomiales b;
    return b;
}

int64_t Rango(uint32_t mascara) {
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

uint32_t Todos(int v) {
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

void Validar(int v, int t, int g) {
    if (v < 1 || v > kMaxPuntosDiseno || t < 1 || t > Binomiales::kMaxT || g < 1 || g > t)
        throw std::invalid_argument("diseño fuera de rango");
}

class Busqueda {
public:
    explicit Busqueda(const BusquedaDiseno& b)
        : b_(b), cobertura_(static_cast<size_t>(Binom()(b.v, b.t)), 0), posicion_(cobertura_.size(), -1),
          rng_(b.semilla) {
        for (int32_t r = 0; r < static_cast<int32_t>(cobertura_.size()); ++r)
            Descubrir(r);
        PrepararGiros();
        bloques_ = b.inicio.size() == static_cast<size_t>(b.bloques) ? b.inicio : BloquesAlAzar();
        for (uint32_t bl : bloques_)
            Sumar(bl);
        mascaras_.resize(cobertura_.size());
        ParaCadaSubconjunto(Todos(b.v), b.t, [&](uint32_t s) { mascaras_[static_cast<size_t>(Rango(s))] = s; });
    }

    std::vector<uint32_t> Ejecutar(const std::atomic<bool>& detener) {
        constexpr int64_t kRonda = 1000000; // moves from hot to cold, then hot again
        for (int64_t mov = 0; mov < b_.maxMovimientos && !sinCubrir_.empty(); ++mov) {
            if ((mov & 1023) == 0 && detener.load(std::memory_order_relaxed))
                break;
            const double avance = static_cast<double>(mov % kRonda) / kRonda;
            Mover(2.0 * std::pow(0.025, avance));
        }
        if (!sinCubrir_.empty())
            return {};
        return bloques_;
    }

private:
    std::vector<uint32_t> BloquesAlAzar() {
        std::vector<uint32_t> r;
        std::vector<int> p(static_cast<size_t>(b_.v));
        for (int i = 0; i < b_.v; ++i)
            p[static_cast<size_t>(i)] = i;
        for (int j = 0; j < b_.bloques; j += k_) {
            std::shuffle(p.begin(), p.end(), rng_);
            uint32_t m = 0;
            for (int i = 0; i < std::min(6, b_.v); ++i)
                m |= uint32_t{1} << p[static_cast<size_t>(i)];
            for (int i = 0; i < k_; ++i)
                r.push_back(Girar(m, i));
        }
        return r;
    }

    // giro_[i][p]: where i turns of the prescribed permutation take point p.
    void PrepararGiros() {
        k_ = std::max(1, b_.simetria);
        if (k_ > kMaxSimetria || b_.bloques % k_ != 0 || k_ > b_.v)
            throw std::invalid_argument("simetría de diseño no válida");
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

    void Descubrir(int32_t r) {
        posicion_[static_cast<size_t>(r)] = static_cast<int32_t>(sinCubrir_.size());
        sinCubrir_.push_back(r);
    }
    void Cubrir(int32_t r) {
        const int32_t i = posicion_[static_cast<size_t>(r)];
        const int32_t ultimo = sinCubrir_.back();
        sinCubrir_[static_cast<size_t>(i)] = ultimo;
        posicion_[static_cast<size_t>(ultimo)] = i;
        sinCubrir_.pop_back();
        posicion_[static_cast<size_t>(r)] = -1;
    }
    void Sumar(uint32_t bloque) {
        ParaCadaCubierto(b_.v, b_.t, b_.g, bloque, [&](int64_t r) {
            if (cobertura_[static_cast<size_t>(r)]++ == 0)
                Cubrir(static_cast<int32_t>(r));
        });
    }
    void Restar(uint32_t bloque) {
        ParaCadaCubierto(b_.v, b_.t, b_.g, bloque, [&](int64_t r) {
            if (--cobertura_[static_cast<size_t>(r)] == 0)
                Descubrir(static_cast<int32_t>(r));
        });
    }

    // The subsets a swap of x out of a block for y changes: x or y with g - 1 other points of the
    // block and t - g points outside it. Only those with exactly g points in the block lose or
    // gain; f(with x, with y).
    template <typename F> void ParaCadaCambio(uint32_t bloque, uint32_t x, uint32_t y, F&& f) const {
        const uint32_t fuera = Todos(b_.v) & ~(bloque | y);
        ParaCadaSubconjunto(bloque & ~x, b_.g - 1, [&](uint32_t a) {
            ParaCadaSubconjunto(fuera, b_.t - b_.g, [&](uint32_t c) { f(Rango(x | a | c), Rango(y | a | c)); });
        });
    }

    int64_t Delta(uint32_t bloque, uint32_t x, uint32_t y) const {
        int64_t d = 0;
        ParaCadaCambio(bloque, x, y, [&](int64_t pierde, int64_t gana) {
            d += cobertura_[static_cast<size_t>(pierde)] == 1 ? 1 : 0;
            d -= cobertura_[static_cast<size_t>(gana)] == 0 ? 1 : 0;
        });
        return d;
    }

    void Cambiar(size_t j, uint32_t x, uint32_t y) {
        ParaCadaCambio(bloques_[j], x, y, [&](int64_t pierde, int64_t gana) {
            if (--cobertura_[static_cast<size_t>(pierde)] == 0)
                Descubrir(static_cast<int32_t>(pierde));
            if (cobertura_[static_cast<size_t>(gana)]++ == 0)
                Cubrir(static_cast<int32_t>(gana));
        });
        bloques_[j] = (bloques_[j] & ~x) | y;
    }

    // The same swap in every block of j's orbit: block j turned d more times swaps x and y turned
    // d times.
    void CambiarOrbita(size_t j, uint32_t x, uint32_t y) {
        const size_t primero = j - j % static_cast<size_t>(k_);
        const int i = static_cast<int>(j % static_cast<size_t>(k_));
        for (int d = 0; d < k_; ++d)
            Cambiar(primero + static_cast<size_t>((i + d) % k_), Girar(x, d), Girar(y, d));
    }

    // With symmetry the images of one swap may touch the same subsets, so the change is measured
    // by making it and undone when the annealing rule refuses it.
    void MoverOrbita(size_t j, uint32_t x, uint32_t y, double temperatura) {
        const auto antes = static_cast<int64_t>(sinCubrir_.size());
        CambiarOrbita(j, x, y);
        const int64_t d = static_cast<int64_t>(sinCubrir_.size()) - antes;
        if (d > 0 && std::uniform_real_distribution<double>(0, 1)(rng_) >=
                         std::exp(-static_cast<double>(d) / (temperatura * k_)))
            CambiarOrbita(j, y, x);
    }

    // A random swap that brings a block to cover a random uncovered subset, accepted by the
    // annealing rule on the change in uncovered subsets.
    void Mover(double temperatura) {
        const int32_t objetivo = sinCubrir_[std::uniform_int_distribution<size_t>(0, sinCubrir_.size() - 1)(rng_)];
        const uint32_t t = mascaras_[static_cast<size_t>(objetivo)];
        size_t jm = 0;
        int candidatos = 0;
        for (size_t j = 0; j < bloques_.size(); ++j)
            if (std::popcount(bloques_[j] & t) == b_.g - 1 &&
                std::uniform_int_distribution<int>(0, candidatos++)(rng_) == 0)
                jm = j;
        if (candidatos == 0)
            return Acercar(t);
        const uint32_t b = bloques_[jm];
        const uint32_t x = PuntoAlAzar(b & ~t);
        const uint32_t y = PuntoAlAzar(t & ~b);
        if (k_ > 1)
            return MoverOrbita(jm, x, y, temperatura);
        const int64_t d = Delta(b, x, y);
        if (d > 0 &&
            std::uniform_real_distribution<double>(0, 1)(rng_) >= std::exp(-static_cast<double>(d) / temperatura))
            return;
        Cambiar(jm, x, y);
    }

    // No block is one point short of the subset: a random block moves one point towards it.
    void Acercar(uint32_t t) {
        const size_t j = std::uniform_int_distribution<size_t>(0, bloques_.size() - 1)(rng_);
        const uint32_t b = bloques_[j];
        if ((t & ~b) == 0 || (b & ~t) == 0)
            return;
        CambiarOrbita(j, PuntoAlAzar(b & ~t), PuntoAlAzar(t & ~b));
    }

    uint32_t PuntoAlAzar(uint32_t puntos) {
        int k = std::uniform_int_distribution<int>(0, std::popcount(puntos) - 1)(rng_);
        uint32_t m = puntos;
        for (; k > 0; --k)
            m &= m - 1;
        return m & (~m + 1);
    }

    const BusquedaDiseno& b_;
    std::vector<int32_t> cobertura_;
    std::vector<int32_t> posicion_;
    std::vector<int32_t> sinCubrir_;
    std::vector<uint32_t> mascaras_;
    std::vector<uint32_t> bloques_;
    std::mt19937_64 rng_;
    static constexpr int kMaxSimetria = 8;
    int k_ = 1;
    std::array<std::array<int, kMaxPuntosDiseno>, kMaxSimetria> giro_{};
};

} // namespace

int64_t ContarSinCubrir(const Diseno& d) {
    Validar(d.v, d.t, d.g);
    int64_t sinCubrir = 0;
    ParaCadaSubconjunto(Todos(d.v), d.t, [&](uint32_t s) {
        const bool cubierto =
            std::any_of(d.bloques.begin(), d.bloques.end(), [&](uint32_t b) { return std::popcount(b & s) >= d.g; });
        sinCubrir += cubierto ? 0 : 1;
    });
    return sinCubrir;
}

std::vector<uint32_t> BuscarDiseno(const BusquedaDiseno& b, const std::atomic<bool>& detener) {
    Validar(b.v, b.t, b.g);
    if (b.v < 6 || b.bloques < 1)
        throw std::invalid_argument("búsqueda de diseño sin sentido");
    Busqueda busqueda(b);
    return busqueda.Ejecutar(detener);
}

} // namespace praxi
