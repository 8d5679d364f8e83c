// The optimizer's search. Bets are bit masks over the marked positions; a conditioned bet is
// found from its mask through its colex rank. Every conditioned bet keeps the number of chosen
// bets that cover it, and the uncovered ones form a list with O(1) insertion and removal.
//
// A move takes an uncovered bet Y and a chosen bet B (preferably one sharing k - 1 numbers with
// Y), and swaps one number of B not in Y for one of Y not in B. The bets whose cover changes are
// only those sharing exactly k numbers with B or with the new bet and holding the number that
// leaves or enters: {x} + W + A and {y} + W + A, with W a (k-1)-subset of the five numbers kept
// and A a (6-k)-subset of the numbers outside both. Both sets are walked in one pass, so a move
// costs C(5, k-1) x C(n-7, 6-k) lookups whatever the number of conditioned bets; no table of
// neighbours is kept (it would take gigabytes from 20 numbers on for "3 (n-3)").
//
// Whenever the set keeps the guarantee it is re-checked and reported, and the bet whose removal
// uncovers the fewest bets is dropped; the search goes on with one bet less.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "core/aleatorio.h"
#include "core/optimizacion.h"
#include "core/reduccion_interno.h"

namespace praxi {

namespace {

using Reloj = std::chrono::steady_clock;

// Worsening moves pass with probability exp(-worsening / kTemperatura), the worsening being the
// weight of the bets the move leaves uncovered less that of those it covers. Every rejected move
// adds one to the weight of each uncovered bet, so that bets long left uncovered come to weigh
// more than the bets the current set covers only once, and the search leaves the local minimum.
constexpr double kTemperatura = 1.0;
constexpr int32_t kPesoMaximo = 1 << 30; // weights are halved when one reaches this
// The count of a bet that is not conditioned: far from 0 and 1 whatever the moves add or take.
constexpr int32_t kAjena = 1 << 29;
constexpr auto kIntervaloProgreso = std::chrono::milliseconds(200);

// Colex rank of a set of positions given as a mask, a byte at a time: each byte's share depends
// only on its bits and on how many positions lie below it, so four lookups in a table that
// stays in the first-level cache replace a walk over the bits.
// Set bits of a 32-bit mask without the library call a build for the base instruction set makes.
inline int Bits(uint32_t m) {
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    return static_cast<int>((((m + (m >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

struct TablaRangos {
    int32_t v[4][kNumerosPorApuesta + 1][256]{};
    TablaRangos() {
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
    uint8_t bits[256]{};
    int32_t Rango(uint32_t m) const {
        const uint32_t b0 = m & 255u, b1 = (m >> 8) & 255u, b2 = (m >> 16) & 255u, b3 = m >> 24;
        const int c0 = bits[b0], c1 = c0 + bits[b1], c2 = c1 + bits[b2];
        return v[0][0][b0] + v[1][c0][b1] + v[2][c1][b2] + v[3][c2][b3];
    }
};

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

class Busqueda {
public:
    Busqueda(const EntradaOptimizacion& e, ObservadorOptimizacion& obs, std::atomic<bool>& detener)
        : e_(e), obs_(obs), detener_(detener), n_(e.jugados.n),
          k_(kNumerosPorApuesta - std::clamp(e.opciones.tipo, 0, 4)),
          total_(static_cast<int32_t>(e.TablaCondicionadas.size())), todas_(n_ >= 32 ? ~0u : (1u << n_) - 1) {}

    ResultadoOptimizacion Ejecutar();

private:
    bool Construir();
    int32_t Indice(uint32_t m) const { return rangos_.Rango(m); }
    bool Condicionada(uint32_t m) const { return mascara_[static_cast<size_t>(Indice(m))] != 0; }
    void Descubrir(int32_t i);
    void Cubrir(int32_t i);
    void Poner(uint32_t b, int signo);
    int64_t Perdida(uint32_t b);
    void QuitarUna();
    template <class F> void RecorrerCambio(uint32_t b, uint32_t xm, uint32_t ym, F&& f);
    bool Proponer(uint32_t& b, uint32_t& xm, uint32_t& ym, size_t& lugar);
    int64_t Evaluar(uint32_t b, uint32_t xm, uint32_t ym);
    void Aplicar(uint32_t b, uint32_t xm, uint32_t ym);
    void Mover();
    void Pesar();
    bool Seguir();
    std::vector<Combinacion> Numeros(const std::vector<uint32_t>& mascaras) const;
    void Informar(const std::vector<uint32_t>& mascaras, int64_t sinCubrir);
    int64_t SinCubrir() const { return static_cast<int64_t>(sinCubrir_.size()); }

    const EntradaOptimizacion& e_;
    ObservadorOptimizacion& obs_;
    std::atomic<bool>& detener_;
    const int n_;
    const int k_;
    const int32_t total_;
    const uint32_t todas_;

    const TablaRangos rangos_;
    // Indexed by colex rank, so that a bet's mask leads to its entries with no further lookup.
    std::vector<uint32_t> mascara_;  // the mask of each conditioned bet, 0: not conditioned
    std::vector<int32_t> peso_;      // weight of each conditioned bet while uncovered
    std::vector<int32_t> cuenta_;    // chosen bets covering each conditioned bet; kAjena elsewhere
    std::vector<int32_t> sinCubrir_; // the uncovered conditioned bets
    std::vector<int32_t> lugar_;     // place in sinCubrir_, -1: covered
    std::vector<uint32_t> elegidas_; // the chosen bets
    std::vector<uint32_t> subW_, subA_, subK_;

    Generador gen_;
    int64_t maxSinCubrir_ = 0; // uncovered bets the guarantee allows
    bool tamanoFijo_ = false;  // number mode short of a full cover: same size, more covered
    int64_t movimientos_ = 0;

    std::vector<uint32_t> mejor_; // best set (fixed size: waiting to be reported)
    int64_t mejorSinCubrir_ = 0;
    bool pendiente_ = false;
    Reloj::time_point inicio_ = Reloj::now(), ultimoProgreso_ = inicio_, fin_ = inicio_;
    ResultadoOptimizacion r_;
};

bool Busqueda::Construir() {
    const size_t rangos = static_cast<size_t>(reduccion::kC.v[n_][kNumerosPorApuesta]);
    mascara_.assign(rangos, 0);
    cuenta_.assign(rangos, kAjena);
    peso_.assign(rangos, 1);
    lugar_.assign(rangos, -1);
    sinCubrir_.reserve(static_cast<size_t>(total_));
    for (int32_t i = 0; i < total_; ++i) {
        uint32_t m = 0;
        for (uint8_t p : e_.TablaCondicionadas[static_cast<size_t>(i)])
            if (p >= 1 && p <= n_)
                m |= 1u << (p - 1);
        if (Bits(m) != kNumerosPorApuesta || mascara_[static_cast<size_t>(Indice(m))] != 0)
            return false; // not a table of distinct bets over the marked positions
        mascara_[static_cast<size_t>(Indice(m))] = m;
        cuenta_[static_cast<size_t>(Indice(m))] = 0;
        Descubrir(Indice(m));
    }
    int posicion[kMaxNumero + 1]{};
    for (int p = 1; p <= n_; ++p)
        posicion[e_.jugados.numero[p]] = p;
    for (const Combinacion& c : e_.TablaReducidas) {
        uint32_t m = 0;
        for (uint8_t x : c)
            if (x <= kMaxNumero && posicion[x] > 0)
                m |= 1u << (posicion[x] - 1);
        if (Bits(m) != kNumerosPorApuesta || !Condicionada(m))
            return false;
        elegidas_.push_back(m);
    }
    const size_t mayor = static_cast<size_t>(reduccion::kC.v[n_][kNumerosPorApuesta - k_ + 1]) + 1;
    subA_.reserve(std::max<size_t>(mayor, 64));
    subW_.reserve(64);
    subK_.reserve(64);
    for (uint32_t b : elegidas_)
        Poner(b, 1);
    return true;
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
    for (int s = k_; s <= kNumerosPorApuesta; ++s) {
        Subconjuntos(b, s, subK_);
        Subconjuntos(todas_ & ~b, kNumerosPorApuesta - s, subA_);
        for (uint32_t km : subK_) {
            for (uint32_t a : subA_) {
                const int32_t i = Indice(km | a);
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
    for (int s = k_; s <= kNumerosPorApuesta; ++s) {
        Subconjuntos(b, s, subK_);
        Subconjuntos(todas_ & ~b, kNumerosPorApuesta - s, subA_);
        for (uint32_t km : subK_)
            for (uint32_t a : subA_) {
                const int32_t i = Indice(km | a);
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
    Subconjuntos(b & ~xm, k_ - 1, subW_);
    Subconjuntos(todas_ & ~(b | ym), kNumerosPorApuesta - k_, subA_);
    for (uint32_t w : subW_)
        for (uint32_t a : subA_)
            f(Indice(xm | w | a), Indice(ym | w | a));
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
    const uint32_t y = mascara_[static_cast<size_t>(sinCubrir_[gen_.Siguiente() % sinCubrir_.size()])];
    size_t elegido = elegidas_.size();
    uint64_t vistos = 0;
    for (size_t i = 0; i < elegidas_.size(); ++i)
        if (Bits(elegidas_[i] & y) == k_ - 1 && gen_.Siguiente() % ++vistos == 0)
            elegido = i;
    if (elegido == elegidas_.size())
        elegido = static_cast<size_t>(gen_.Siguiente() % elegidas_.size());
    lugar = elegido;
    b = elegidas_[elegido];
    const uint32_t salen = b & ~y;
    const uint32_t entran = y & ~b;
    xm = BitNumero(salen, static_cast<int>(gen_.Siguiente() % static_cast<uint64_t>(Bits(salen))));
    ym = BitNumero(entran, static_cast<int>(gen_.Siguiente() % static_cast<uint64_t>(Bits(entran))));
    return Condicionada(b ^ xm ^ ym);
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

bool Busqueda::Seguir() {
    if (detener_.load(std::memory_order_relaxed))
        return false;
    if (e_.maxMovimientos > 0 && movimientos_ >= e_.maxMovimientos)
        return false;
    if ((movimientos_ & 63) != 0)
        return true;
    const auto ahora = Reloj::now();
    if (e_.segundos > 0 && ahora >= fin_)
        return false;
    if (ahora - ultimoProgreso_ >= kIntervaloProgreso) {
        ultimoProgreso_ = ahora;
        obs_.Progreso(static_cast<int32_t>(elegidas_.size()), SinCubrir());
        if (pendiente_) {
            Informar(mejor_, mejorSinCubrir_);
            pendiente_ = false;
        }
    }
    return true;
}

std::vector<Combinacion> Busqueda::Numeros(const std::vector<uint32_t>& mascaras) const {
    std::vector<Combinacion> filas(mascaras.size());
    for (size_t i = 0; i < mascaras.size(); ++i) {
        int s = 0;
        for (uint32_t m = mascaras[i]; m != 0; m &= m - 1)
            filas[i][s++] = e_.jugados.numero[std::countr_zero(m) + 1];
    }
    return filas;
}

// Re-checks a better set by the plain count and reports it; a set that fails is never shown.
void Busqueda::Informar(const std::vector<uint32_t>& mascaras, int64_t sinCubrir) {
    std::vector<Combinacion> filas = Numeros(mascaras);
    const int64_t cubiertas = ContarCubiertas(e_.jugados, e_.TablaCondicionadas, filas, k_);
    if (cubiertas != total_ - sinCubrir || (!tamanoFijo_ && total_ - cubiertas > maxSinCubrir_))
        return;
    if (filas.size() > r_.TablaReducidas.size() ||
        (filas.size() == r_.TablaReducidas.size() && cubiertas <= r_.cubiertas))
        return;
    r_.TablaReducidas = std::move(filas);
    r_.cubiertas = cubiertas;
    r_.mejorado = true;
    r_.segundosMejor = std::chrono::duration<double>(Reloj::now() - inicio_).count();
    obs_.MejorResultado(r_.TablaReducidas, cubiertas);
}

ResultadoOptimizacion Busqueda::Ejecutar() {
    r_.TablaReducidas = e_.TablaReducidas;
    r_.total = total_;
    if (total_ == 0 || n_ < kNumerosPorApuesta || n_ > 31 || e_.TablaReducidas.empty() || !Construir())
        return r_;
    if (e_.opciones.aleatorio)
        gen_.SembrarReloj();
    else
        gen_.Sembrar(e_.semilla);
    fin_ = inicio_ + std::chrono::duration_cast<Reloj::duration>(std::chrono::duration<double>(e_.segundos));
    r_.cubiertas = total_ - SinCubrir();
    if (e_.opciones.porNumero) {
        tamanoFijo_ = SinCubrir() > 0;
        maxSinCubrir_ = 0;
    } else {
        const int64_t pct = std::clamp(e_.opciones.porcentaje, 0, 100);
        maxSinCubrir_ = total_ - (pct * total_ + 99) / 100;
    }
    mejorSinCubrir_ = SinCubrir();
    while (Seguir()) {
        if (tamanoFijo_) {
            if (SinCubrir() < mejorSinCubrir_) {
                mejorSinCubrir_ = SinCubrir();
                mejor_ = elegidas_;
                pendiente_ = true;
                if (mejorSinCubrir_ == 0)
                    break; // nothing left to cover
            }
        } else if (SinCubrir() <= maxSinCubrir_) {
            if (elegidas_.size() < r_.TablaReducidas.size())
                Informar(elegidas_, SinCubrir());
            if (elegidas_.size() <= 1)
                break;
            QuitarUna();
            continue;
        }
        Mover();
    }
    if (pendiente_)
        Informar(mejor_, mejorSinCubrir_);
    r_.movimientos = movimientos_;
    return r_;
}

} // namespace

ResultadoOptimizacion OptimizarReduccion(const EntradaOptimizacion& e, ObservadorOptimizacion& obs,
                                         std::atomic<bool>& detener) {
    return Busqueda(e, obs, detener).Ejecutar();
}

} // namespace praxi
