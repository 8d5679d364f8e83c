// One search of the optimizer. Every conditioned bet keeps the number of chosen bets that cover
// it, and the uncovered ones form a list with O(1) insertion and removal.
//
// A move takes an uncovered bet Y and a chosen bet B (preferably one sharing k - 1 numbers with
// Y), and swaps one number of B not in Y for one of Y not in B. The bets whose cover changes are
// only those sharing exactly k numbers with B or with the new bet and holding the number that
// leaves or enters: {x} + W + A and {y} + W + A, with W a (k-1)-subset of the five numbers kept
// and A a (6-k)-subset of the numbers outside both. Both sets are walked in one pass, so a move
// costs C(5, k-1) x C(n-7, 6-k) lookups whatever the number of conditioned bets; no table of
// neighbours is kept (it would take gigabytes from 20 numbers on for "3 (n-3)").
//
// Whenever the set keeps the guarantee it is recorded, and the bet whose removal uncovers the
// fewest bets is dropped; the search goes on with one bet less.
#include "core/optimizacion_busqueda.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace praxi::optimizacion {

namespace {

// Worsening moves pass with probability exp(-worsening / kTemperatura), the worsening being the
// weight of the bets the move leaves uncovered less that of those it covers. Every rejected move
// adds one to the weight of each uncovered bet, so that bets long left uncovered come to weigh
// more than the bets the current set covers only once, and the search leaves the local minimum.
constexpr double kTemperatura = 1.0;
constexpr int32_t kPesoMaximo = 1 << 30; // weights are halved when one reaches this
// The count of a bet that is not conditioned: far from 0 and 1 whatever the moves add or take.
constexpr int32_t kAjena = 1 << 29;

// The lowest but `t` set bits of m, as a one-bit mask.
inline uint32_t BitNumero(uint32_t m, int t) {
    while (t-- > 0)
        m &= m - 1;
    return m & (~m + 1);
}

// Every d-subset of the bits of m, as masks, into `out` (its capacity is kept).
void Subconjuntos(uint32_t m, int d, std::vector<uint32_t>& out) {
    out.clear();
    uint8_t bits[32];
    int c = 0;
    for (uint32_t x = m; x != 0; x &= x - 1)
        bits[c++] = static_cast<uint8_t>(std::countr_zero(x));
    if (d > c)
        return;
    int idx[kNumerosPorApuesta]{};
    for (int i = 0; i < d; ++i)
        idx[i] = i;
    for (;;) {
        uint32_t s = 0;
        for (int i = 0; i < d; ++i)
            s |= 1u << bits[idx[i]];
        out.push_back(s);
        int i = d - 1;
        while (i >= 0 && idx[i] == c - d + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < d; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

} // namespace

TablaRangos::TablaRangos() {
    for (int byte = 0; byte < 4; ++byte)
        for (int debajo = 0; debajo <= kNumerosPorApuesta; ++debajo)
            for (int m = 0; m < 256; ++m) {
                int32_t r = 0;
                int t = debajo;
                for (int b = 0; b < 8; ++b)
                    if ((m >> b) & 1)
                        r += ++t <= 8 ? reduccion::kC.v[8 * byte + b][t] : 0;
                v[byte][debajo][m] = r;
            }
    for (int m = 0; m < 256; ++m)
        bits[m] = static_cast<uint8_t>(Bits(static_cast<uint32_t>(m)));
}

bool ConstruirTablero(Tablero& t, const NumerosJugados& jugados, const std::vector<Combinacion>& condicionadas,
                      const std::vector<Combinacion>& reducidas) {
    t.n = jugados.n;
    t.todas = t.n >= 32 ? ~0u : (1u << t.n) - 1;
    t.mascara.assign(static_cast<size_t>(reduccion::kC.v[t.n][kNumerosPorApuesta]), 0);
    t.condicionadas.reserve(condicionadas.size());
    for (const Combinacion& c : condicionadas) {
        uint32_t m = 0;
        for (uint8_t p : c)
            if (p >= 1 && p <= t.n)
                m |= 1u << (p - 1);
        if (Bits(m) != kNumerosPorApuesta || t.Condicionada(m))
            return false; // not a table of distinct bets over the marked positions
        t.mascara[static_cast<size_t>(t.Indice(m))] = m;
        t.condicionadas.push_back(t.Indice(m));
    }
    int posicion[kMaxNumero + 1]{};
    for (int p = 1; p <= t.n; ++p)
        posicion[jugados.numero[p]] = p;
    for (const Combinacion& c : reducidas) {
        uint32_t m = 0;
        for (uint8_t x : c)
            if (x <= kMaxNumero && posicion[x] > 0)
                m |= 1u << (posicion[x] - 1);
        if (Bits(m) != kNumerosPorApuesta || !t.Condicionada(m))
            return false;
        t.inicio.push_back(m);
    }
    if (t.n > kNumerosPorApuesta)
        t.costeMovimiento = std::max<int64_t>(1, int64_t{reduccion::kC.v[5][t.k - 1]} *
                                                     reduccion::kC.v[t.n - 7][kNumerosPorApuesta - t.k]);
    return true;
}

Busqueda::Busqueda(const Tablero& t, uint64_t semilla) : t_(t), gen_(semilla) {
    const size_t rangos = t_.mascara.size();
    cuenta_.assign(rangos, kAjena);
    peso_.assign(rangos, 1);
    lugar_.assign(rangos, -1);
    sinCubrir_.reserve(t_.condicionadas.size());
    for (int32_t i : t_.condicionadas) {
        cuenta_[static_cast<size_t>(i)] = 0;
        Descubrir(i);
    }
    const size_t mayor = static_cast<size_t>(reduccion::kC.v[t_.n][kNumerosPorApuesta - t_.k + 1]) + 1;
    subA_.reserve(std::max<size_t>(mayor, 64));
    subW_.reserve(64);
    subK_.reserve(64);
    Adoptar(t_.inicio);
    tamanoMejor_ = elegidas_.size();
    mejorSinCubrir_ = SinCubrir();
}

void Busqueda::Adoptar(const std::vector<uint32_t>& elegidas) {
    for (uint32_t b : elegidas_)
        Poner(b, -1);
    elegidas_ = elegidas;
    for (uint32_t b : elegidas_)
        Poner(b, 1);
}

void Busqueda::Descubrir(int32_t i) {
    lugar_[static_cast<size_t>(i)] = static_cast<int32_t>(sinCubrir_.size());
    sinCubrir_.push_back(i);
}

void Busqueda::Cubrir(int32_t i) {
    const int32_t p = lugar_[static_cast<size_t>(i)];
    const int32_t u = sinCubrir_.back();
    sinCubrir_[static_cast<size_t>(p)] = u;
    lugar_[static_cast<size_t>(u)] = p;
    sinCubrir_.pop_back();
    lugar_[static_cast<size_t>(i)] = -1;
}

// Adds (+1) or removes (-1) a chosen bet: every conditioned bet sharing k or more numbers with it.
void Busqueda::Poner(uint32_t b, int signo) {
    for (int s = t_.k; s <= kNumerosPorApuesta; ++s) {
        Subconjuntos(b, s, subK_);
        Subconjuntos(t_.todas & ~b, kNumerosPorApuesta - s, subA_);
        for (uint32_t km : subK_) {
            for (uint32_t a : subA_) {
                const int32_t i = t_.Indice(km | a);
                int32_t& c = cuenta_[static_cast<size_t>(i)];
                if (signo > 0 && c++ == 0)
                    Cubrir(i);
                else if (signo < 0 && --c == 0)
                    Descubrir(i);
            }
        }
    }
}

// The bets only `b` covers.
int64_t Busqueda::Perdida(uint32_t b) {
    int64_t p = 0;
    for (int s = t_.k; s <= kNumerosPorApuesta; ++s) {
        Subconjuntos(b, s, subK_);
        Subconjuntos(t_.todas & ~b, kNumerosPorApuesta - s, subA_);
        for (uint32_t km : subK_)
            for (uint32_t a : subA_) {
                const int32_t i = t_.Indice(km | a);
                p += cuenta_[static_cast<size_t>(i)] == 1 ? 1 : 0;
            }
    }
    return p;
}

// Drops the chosen bet whose removal uncovers the fewest bets (the first of equals).
void Busqueda::QuitarUna() {
    size_t quitar = 0;
    int64_t menor = -1;
    for (size_t i = 0; i < elegidas_.size(); ++i) {
        const int64_t p = Perdida(elegidas_[i]);
        if (menor < 0 || p < menor) {
            menor = p;
            quitar = i;
        }
    }
    Poner(elegidas_[quitar], -1);
    elegidas_[quitar] = elegidas_.back();
    elegidas_.pop_back();
}

// f(lost, gained) for every pair of bets whose cover the swap of x for y in b can change.
template <class F> void Busqueda::RecorrerCambio(uint32_t b, uint32_t xm, uint32_t ym, F&& f) {
    Subconjuntos(b & ~xm, t_.k - 1, subW_);
    Subconjuntos(t_.todas & ~(b | ym), kNumerosPorApuesta - t_.k, subA_);
    for (uint32_t w : subW_)
        for (uint32_t a : subA_)
            f(t_.Indice(xm | w | a), t_.Indice(ym | w | a));
}

int64_t Busqueda::Evaluar(uint32_t b, uint32_t xm, uint32_t ym) {
    int64_t delta = 0;
    RecorrerCambio(b, xm, ym, [&](int32_t pierde, int32_t gana) {
        delta += cuenta_[static_cast<size_t>(pierde)] == 1 ? peso_[static_cast<size_t>(pierde)] : 0;
        delta -= cuenta_[static_cast<size_t>(gana)] == 0 ? peso_[static_cast<size_t>(gana)] : 0;
    });
    return delta;
}

void Busqueda::Aplicar(uint32_t b, uint32_t xm, uint32_t ym) {
    RecorrerCambio(b, xm, ym, [&](int32_t pierde, int32_t gana) {
        if (--cuenta_[static_cast<size_t>(pierde)] == 0)
            Descubrir(pierde);
        if (cuenta_[static_cast<size_t>(gana)]++ == 0)
            Cubrir(gana);
    });
}

// A random uncovered bet Y, a chosen bet B sharing k - 1 numbers with it when there is one, and
// a swap that brings B one number closer to Y. False when the new bet is not conditioned.
bool Busqueda::Proponer(uint32_t& b, uint32_t& xm, uint32_t& ym, size_t& lugar) {
    const uint32_t y = t_.mascara[static_cast<size_t>(sinCubrir_[gen_.Siguiente() % sinCubrir_.size()])];
    size_t elegido = elegidas_.size();
    uint64_t vistos = 0;
    for (size_t i = 0; i < elegidas_.size(); ++i)
        if (Bits(elegidas_[i] & y) == t_.k - 1 && gen_.Siguiente() % ++vistos == 0)
            elegido = i;
    if (elegido == elegidas_.size())
        elegido = static_cast<size_t>(gen_.Siguiente() % elegidas_.size());
    lugar = elegido;
    b = elegidas_[elegido];
    const uint32_t salen = b & ~y;
    const uint32_t entran = y & ~b;
    xm = BitNumero(salen, static_cast<int>(gen_.Siguiente() % static_cast<uint64_t>(Bits(salen))));
    ym = BitNumero(entran, static_cast<int>(gen_.Siguiente() % static_cast<uint64_t>(Bits(entran))));
    return t_.Condicionada(b ^ xm ^ ym);
}

void Busqueda::Pesar() {
    for (int32_t u : sinCubrir_)
        if (++peso_[static_cast<size_t>(u)] >= kPesoMaximo)
            for (int32_t& w : peso_)
                w = (w + 1) / 2;
}

void Busqueda::Mover() {
    uint32_t b = 0, xm = 0, ym = 0;
    size_t lugar = 0;
    ++movimientos_;
    if (!Proponer(b, xm, ym, lugar))
        return;
    const int64_t delta = Evaluar(b, xm, ym);
    if (delta > 0 && gen_.Uniforme() >= std::exp(-static_cast<double>(delta) / kTemperatura)) {
        Pesar();
        return;
    }
    Aplicar(b, xm, ym);
    elegidas_[lugar] = b ^ xm ^ ym;
}

// Records the set when it is this search's best; true when it kept the guarantee and a bet was
// dropped (percentage mode).
bool Busqueda::Anotar() {
    if (t_.tamanoFijo) {
        if (SinCubrir() < mejorSinCubrir_) {
            mejorSinCubrir_ = SinCubrir();
            mejor_ = elegidas_;
            terminada_ = mejorSinCubrir_ == 0; // nothing left to cover
        }
        return false;
    }
    if (SinCubrir() > t_.maxSinCubrir)
        return false;
    if (elegidas_.size() < tamanoMejor_) {
        tamanoMejor_ = elegidas_.size();
        mejorSinCubrir_ = SinCubrir();
        mejor_ = elegidas_;
    }
    terminada_ = elegidas_.size() <= 1;
    if (terminada_)
        return false;
    QuitarUna();
    return true;
}

void Busqueda::Correr(int64_t movimientos, Reloj::time_point hasta, bool conReloj, const std::atomic<bool>& detener) {
    const int64_t limite = movimientos_ + movimientos;
    while (!terminada_ && movimientos_ < limite && !detener.load(std::memory_order_relaxed)) {
        if ((movimientos_ & 63) == 0 && conReloj && Reloj::now() >= hasta)
            return;
        if (Anotar())
            continue;
        if (!terminada_)
            Mover();
    }
}

} // namespace praxi::optimizacion
