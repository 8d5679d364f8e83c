// The design check and search. Every t-subset is an index in the combinatorial number system, so
// the coverage counts are one flat array; a block's covered subsets are enumerated on demand (a
// few hundred for the parts the construction uses), never stored.
#include "core/diseno_lotto.h"

#include <cmath>
#include <random>

#include "core/diseno_lotto_interno.h"

namespace praxi {

using namespace diseno;

namespace {

class Busqueda {
public:
    explicit Busqueda(const BusquedaDiseno& b)
        : b_(b), cobertura_(static_cast<size_t>(Binom()(b.v, b.t)), 0), sinCubrir_(cobertura_.size()), rng_(b.semilla) {
        for (int32_t r = 0; r < static_cast<int32_t>(cobertura_.size()); ++r)
            sinCubrir_.Poner(r);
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
        for (int j = 0; j < b_.bloques; ++j) {
            std::shuffle(p.begin(), p.end(), rng_);
            uint32_t m = 0;
            for (int i = 0; i < std::min(6, b_.v); ++i)
                m |= uint32_t{1} << p[static_cast<size_t>(i)];
            r.push_back(m);
        }
        return r;
    }

    void Sumar(uint32_t bloque) {
        ParaCadaCubierto(b_.v, b_.t, b_.g, bloque, [&](int64_t r) {
            if (cobertura_[static_cast<size_t>(r)]++ == 0)
                sinCubrir_.Quitar(static_cast<int32_t>(r));
        });
    }
    void Restar(uint32_t bloque) {
        ParaCadaCubierto(b_.v, b_.t, b_.g, bloque, [&](int64_t r) {
            if (--cobertura_[static_cast<size_t>(r)] == 0)
                sinCubrir_.Poner(static_cast<int32_t>(r));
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
                sinCubrir_.Poner(static_cast<int32_t>(pierde));
            if (cobertura_[static_cast<size_t>(gana)]++ == 0)
                sinCubrir_.Quitar(static_cast<int32_t>(gana));
        });
        bloques_[j] = (bloques_[j] & ~x) | y;
    }

    // A random swap that brings a block to cover a random uncovered subset, accepted by the
    // annealing rule on the change in uncovered subsets.
    void Mover(double temperatura) {
        const int32_t objetivo = sinCubrir_.AlAzar(rng_);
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
        const uint32_t x = PuntoAlAzar(b & ~t, rng_);
        const uint32_t y = PuntoAlAzar(t & ~b, rng_);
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
        Cambiar(j, PuntoAlAzar(b & ~t, rng_), PuntoAlAzar(t & ~b, rng_));
    }

    const BusquedaDiseno& b_;
    std::vector<int32_t> cobertura_;
    Pendientes sinCubrir_;
    std::vector<uint32_t> mascaras_;
    std::vector<uint32_t> bloques_;
    std::mt19937_64 rng_;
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
    if (b.simetria > 1)
        return BuscarDisenoSimetrico(b, detener);
    Busqueda busqueda(b);
    return busqueda.Ejecutar(detener);
}

} // namespace praxi
