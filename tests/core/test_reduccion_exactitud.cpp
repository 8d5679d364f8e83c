// The engine against a slow, literal version of the reduction procedures (bit vectors, the key
// table of 2^n entries or the sorted key list searched by halving, YaCubierta scanning the
// earlier picks, row-by-row comparisons), and the guarantee of every result checked by brute
// force on the same inputs.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "core/aleatorio.h"
#include "core/calculo.h"
#include "core/combinatoria.h"
#include "core/reduccion.h"

using namespace praxi;

namespace {

using Registro = std::pair<std::vector<Combinacion>, int64_t>; // a recorded result and its cycle

// What a run shows: every recorded result in order, and the cycles at the end.
struct Traza {
    // Recorded results in reporting order, each with its cycle, plus the final cycle count. The
    // defaulted equality compares both, and CompararHilos relies on it.
    std::vector<Registro> registros;
    double nCiclos = 0;
    bool operator==(const Traza&) const = default;
};

// ---------------------------------------------------------------------------------------------
// A plain, literal reference of the reduction. Tables are 1-based; the stop flag is set only when the
// cycle limit is reached, exactly as the observer of the engine does.
class Referencia {
public:
    // cond is kept by reference, so the caller's vector must outlive this object. N_ is the number
    // of conditioned bets, and limite is the cycle count at which the reference stops itself.
    Referencia(int n, const std::vector<Combinacion>& cond, bool todas, const ParametrosReduccion& op, double limite)
        : n_(n), cond_(cond), N_(static_cast<int32_t>(cond.size())), todas_(todas), op_(op), limite_(limite) {}

    // Reseeds and clears state first, so one object gives the same trace on each call. The variant
    // rule matches ElegirVariante: coverage for types 0..2 up to 24 numbers, and for types 0..1
    // beyond. In bit vectors, two bets sharing 6-j numbers differ in 2j positions, so the coverage
    // radius is 2*tipo; type 1, for example, gives radius 2.
    Traza Iniciar() {
        gen_.Sembrar(1234);
        nCiclos_ = 0;
        detener_ = false;
        Preparar();
        const int j = op_.tipo;
        const bool cobertura = n_ <= 24 ? j <= 2 : j <= 1;
        if (cobertura) {
            radio_ = 2 * j;
            ReducirPorCobertura();
        } else if (op_.porNumero || op_.porcentaje == 100) {
            ReducirPorOrden();
        } else {
            ReducirPorPorcentaje();
        }
        traza_.nCiclos = nCiclos_;
        return traza_;
    }

private:
    // --- preparation, keys and lookups ---
    double Clave(const std::array<uint8_t, 33>& v) const {
        // Reads the bits as a binary number with position 1 most significant, plus 1, so no key is
        // 0. With n = 7 and positions 1..6 the sum is 64+32+16+8+4+2 = 126, and the key is 127.
        double k = 0;
        for (int p = 1; p <= n_; ++p)
            if (v[p])
                k += std::pow(2.0, n_ - p);
        return k + 1;
    }

    void Preparar() {
        // With n <= 24 there is one counter slot per possible key (2^n); otherwise one per bet.
        // Two extra slots are allocated because Cob shifts the index by one: Cob(-1), the sink for
        // keys not found, uses slot 0, and the highest index uses the last slot.
        const int64_t tam = n_ <= 24 ? (int64_t{1} << n_) : N_;
        cob_.assign(static_cast<size_t>(tam + 2), 0);
        // Row i is the 0/1 position vector of bet i. Index 0 is unused because tables here are
        // 1-based.
        matriz_.assign(static_cast<size_t>(N_ + 1), {});
        for (int32_t i = 1; i <= N_; ++i)
            for (uint8_t p : cond_[static_cast<size_t>(i - 1)])
                matriz_[static_cast<size_t>(i)][p] = 1;
        // For n <= 24 the key itself is the index, and a 1 marks that a conditioned bet has that
        // key.
        if (n_ <= 24) {
            claves_.assign(static_cast<size_t>(tam + 1), 0.0);
            for (int32_t i = 1; i <= N_; ++i)
                claves_[static_cast<size_t>(Clave(matriz_[static_cast<size_t>(i)]))] = 1.0;
        } else {
            // The halving search needs claves_ in ascending order. Filling it back to front
            // therefore relies on cond listing its keys in descending order. The last entry is
            // then the largest key.
            claves_.assign(static_cast<size_t>(N_ + 1), 0.0);
            for (int32_t r = 1; r <= N_; ++r)
                claves_[static_cast<size_t>(N_ - r + 1)] = Clave(matriz_[static_cast<size_t>(r)]);
            claveMaxima_ = claves_[static_cast<size_t>(N_)];
        }
        // orden_ starts as the identity 1..N and is then only permuted by BarajarOrden.
        orden_.assign(static_cast<size_t>(N_ + 1), 0);
        for (int32_t r = 1; r <= N_; ++r)
            orden_[static_cast<size_t>(r)] = r;
    }

    // For n <= 24 the answer is the key itself or -1, so the result is a counter index in both
    // table kinds. Otherwise keys below 32 or above the largest are rejected at once.
    // std::nearbyint rounds halves to even under the default rounding mode: lo 1 and hi 4 give mid
    // 2, while lo 2 and hi 5 give mid 4.
    int32_t BusquedaBinaria(double clave) const {
        if (n_ <= 24) {
            const auto a = static_cast<int32_t>(clave);
            return claves_[static_cast<size_t>(a)] == 1.0 ? a : -1;
        }
        if (clave < 32 || clave > claveMaxima_)
            return -1;
        int32_t lo = 1, hi = N_;
        while (hi >= lo) {
            const auto mid = static_cast<int32_t>(std::nearbyint((lo + hi) / 2.0)); // ties to even
            const double v = claves_[static_cast<size_t>(mid)];
            if (v == clave)
                return mid;
            if (v > clave)
                hi = mid - 1;
            else
                lo = mid + 1;
        }
        return -1;
    }

    // Maps index -1, a miss, to slot 0, so a failed lookup can be written to or read without going
    // out of range.
    int32_t& Cob(int32_t indice) { return cob_[static_cast<size_t>(indice + 1)]; }

    // A vector is a conditioned bet when it has exactly six ones. Unless the whole set is used,
    // its key must also be in the table.
    bool EsApuestaCondicionada() const {
        int unos = 0;
        for (int p = 1; p <= n_; ++p)
            unos += vt_[p];
        if (unos != 6)
            return false;
        return todas_ || BusquedaBinaria(Clave(vt_)) != -1;
    }

    // Tells whether vt_ lies within radio_ differing positions of an earlier pick. Counting stops
    // once suma passes the radius, and elegidas_ must not yet contain the current pick.
    bool YaCubierta() const {
        for (int32_t e : elegidas_) {
            int suma = 0;
            for (int p = 1; p <= n_ && suma <= radio_; ++p)
                suma += matriz_[static_cast<size_t>(e)][p] != vt_[p] ? 1 : 0;
            if (suma <= radio_)
                return true;
        }
        return false;
    }

    // Flipping two positions with different values swaps one chosen number for an unchosen one, so
    // every vector visited still has six ones. There are 6*(n-6) of them, and vt_ is restored
    // after each call.
    template <class F> void Distancia2(F&& f) {
        for (int a = 1; a <= n_; ++a)
            for (int b = a + 1; b <= n_; ++b)
                if (vt_[a] != vt_[b]) {
                    vt_[a] ^= 1;
                    vt_[b] ^= 1;
                    f();
                    vt_[a] ^= 1;
                    vt_[b] ^= 1;
                }
    }

    // Tries every set of four positions and keeps those that leave six ones, meaning two numbers
    // out and two in: C(6,2)*C(n-6,2) vectors. vt_ is restored after each.
    template <class F> void Distancia4(F&& f) {
        for (int a = 1; a <= n_; ++a)
            for (int b = a + 1; b <= n_; ++b)
                for (int c = b + 1; c <= n_; ++c)
                    for (int d = c + 1; d <= n_; ++d) {
                        for (int p : {a, b, c, d})
                            vt_[p] ^= 1;
                        int unos = 0;
                        for (int p = 1; p <= n_; ++p)
                            unos += vt_[p];
                        if (unos == 6)
                            f();
                        for (int p : {a, b, c, d})
                            vt_[p] ^= 1;
                    }
    }

    // --- coverage variant ---
    void Sumar(int delta) {
        // Only vectors whose key is found get the change; others are skipped.
        const int32_t i = BusquedaBinaria(Clave(vt_));
        if (i != -1)
            Cob(i) += delta;
    }

    // Applies delta to vt_ and to every six-number vector within radio_ of it. Radius 0 touches
    // only vt_ itself.
    void SumarBola(int delta) {
        Sumar(delta);
        if (radio_ >= 2)
            Distancia2([&] { Sumar(delta); });
        if (radio_ == 4)
            Distancia4([&] { Sumar(delta); });
    }

    // The number of counter slots: 2^n keys for the direct table, N bets for the sorted list.
    int32_t Extremo() const { return n_ <= 24 ? (int32_t{1} << n_) : N_; }

    // Each counter ends up holding how many conditioned bets lie within the radius of that slot.
    // With the whole set this is the same ball size everywhere: for n = 12 it is 1+6*6 = 37 at
    // type 1, and 37+15*15 = 262 at type 2. Otherwise each bet adds 1 across its ball.
    void CalcularCobertura() {
        if (todas_) {
            int32_t v = 1;
            if (radio_ >= 2)
                v += COMBINAT(6, 1) * COMBINAT(n_ - 6, 1);
            if (radio_ == 4)
                v += COMBINAT(6, 2) * COMBINAT(n_ - 6, 2);
            for (int32_t i = 1; i <= Extremo(); ++i)
                Cob(i) = v;
            return;
        }
        for (int32_t i = 1; i <= N_; ++i) {
            vt_ = matriz_[static_cast<size_t>(i)];
            SumarBola(+1);
        }
    }

    // Copies counter slots 1..Extremo, which start at cob_ index 2, for restoring between cycles.
    // The largest value becomes the first target.
    int32_t GuardarCobertura() {
        inicial_.assign(cob_.begin() + 2, cob_.begin() + 2 + Extremo());
        int32_t m = 0;
        for (int32_t v : inicial_)
            m = std::max(m, v);
        return m;
    }

    // Clears the miss sink and puts every counter back as it was before the first pick, so each
    // cycle starts from the same counts.
    void RestaurarCobertura() {
        Cob(-1) = 0;
        for (int32_t i = 1; i <= Extremo(); ++i)
            Cob(i) = inicial_[static_cast<size_t>(i - 1)];
    }

    // Scans the shuffled bets from R_ and takes the first whose counter equals the target T_; the
    // next call resumes after it. If a pass from R_ > 1 finds none, the scan restarts at 1 with
    // the target one lower. mejor is also lowered, so a bet equal to the old best still counts as
    // better on the rescan. A pass from 1 that finds none takes the best found.
    void ElegirSiguiente() {
        int32_t mejor = 0;
        for (;;) {
            bool tomada = false;
            for (int32_t p = R_; p <= N_; ++p) {
                const int32_t x = orden_[static_cast<size_t>(p)];
                const int32_t c = Cob(BusquedaBinaria(Clave(matriz_[static_cast<size_t>(x)])));
                if (c > mejor) {
                    candidato_ = x;
                    mejor = c;
                    if (c == T_) {
                        R_ = p + 1;
                        tomada = true;
                        break;
                    }
                }
            }
            if (tomada || R_ == 1)
                break;
            R_ = 1;
            T_ = T_ - 1;
            mejor = mejor - 1;
        }
        // The taken counter becomes the next target, and is also the number of bets newly covered,
        // since counters count only uncovered bets.
        vt_ = matriz_[static_cast<size_t>(candidato_)];
        T_ = mejor;
        cubiertas_ += mejor;
    }

    // Removes from the counters the balls of conditioned bets this pick newly covers, so counters
    // keep counting only uncovered bets. With radius 0 only the pick itself is removed. Bets
    // already covered by earlier picks are skipped; for this, the pick is pushed to elegidas_ only
    // after this call.
    void ActualizarCobertura() {
        if (radio_ == 0) {
            if (EsApuestaCondicionada())
                SumarBola(-1);
            return;
        }
        auto descontar = [&] {
            if (EsApuestaCondicionada() && !YaCubierta())
                SumarBola(-1);
        };
        descontar();
        Distancia2(descontar);
        if (radio_ == 4)
            Distancia4(descontar);
    }

    // nMejor_ starts at N+1, so any first cycle can record. A later cycle is dropped as soon as it
    // needs as many picks as the best so far.
    void ReducirPorCobertura() {
        CalcularCobertura();
        BarajarOrden(N_);
        nMejor_ = N_ + 1;
        const int32_t maximo = GuardarCobertura();
        for (;;) {
            elegidas_.clear();
            cubiertas_ = 0;
            int32_t picks = 0;
            T_ = maximo;
            R_ = 1;
            bool seguir = true;
            while (seguir) {
                ElegirSiguiente();
                ++picks;
                if (picks >= nMejor_)
                    break;
                ActualizarCobertura();
                elegidas_.push_back(candidato_);
                // Truncated: for example, 9 of 10 bets covered give 90, and 99.9 % still counts as
                // 99.
                const auto pct = static_cast<int>(cubiertas_ * 100 / N_);
                // A stop here returns without counting the cycle or recording its partial picks.
                if (detener_)
                    return;
                // Number mode picks until all bets are covered, and without cycles also until it
                // reaches the requested count. Percentage mode picks until the percentage is
                // reached.
                seguir =
                    op_.porNumero ? pct < 100 && (op_.ciclos || picks != op_.numeroApuestas) : pct < op_.porcentaje;
            }
            CicloTerminado();
            if (picks < nMejor_) {
                Registrar(elegidas_, picks, static_cast<int64_t>(nCiclos_));
                // One pick cannot be beaten, and in number mode a result within the requested
                // count ends the run.
                if (picks == 1 || (op_.porNumero && op_.numeroApuestas >= picks))
                    return;
            }
            RestaurarCobertura();
            BarajarOrden(N_);
            if (!op_.ciclos)
                return;
        }
    }

    // --- first-fit variants ---
    int Garantia() const { return 6 - op_.tipo; }

    // For each number of e, searches c from index `matches` onward and returns true as soon as
    // Garantia numbers have matched.
    bool CubrePorOrden(const Combinacion& e, const Combinacion& c) const {
        int matches = 0;
        for (int s = 0; s < 6; ++s)
            for (int t = matches; t < 6; ++t)
                if (c[t] == e[s]) {
                    if (++matches >= Garantia())
                        return true;
                    break;
                }
        return false;
    }

    // The first bet in the shuffled order is always taken. Each later bet is taken unless an
    // earlier pick already covers it. i counts picks, and going past nMejor_ abandons the cycle.
    void ReducirPorOrden() {
        const int32_t u = N_;
        BarajarOrden(u);
        nCiclos_ = 0;
        nMejor_ = u + 1;
        // With 1000 or more bets, the stop flag is only checked every 1000 positions.
        const int32_t intervalo = u >= 1000 ? 1000 : 1;
        std::vector<int32_t> tomadas;
        while (!detener_) {
            tomadas.assign(1, orden_[1]);
            int32_t i = 1;
            bool abandonado = false;
            for (int32_t p = 2; p <= u; ++p) {
                if (p % intervalo == 0 && detener_)
                    return;
                const int32_t c = orden_[static_cast<size_t>(p)];
                bool cubierta = false;
                for (int32_t e : tomadas)
                    if (CubrePorOrden(cond_[static_cast<size_t>(e - 1)], cond_[static_cast<size_t>(c - 1)])) {
                        cubierta = true;
                        break;
                    }
                if (cubierta)
                    continue;
                // Number mode without cycles stops taking bets once the requested count is
                // reached, even if bets remain uncovered.
                if (op_.porNumero && !op_.ciclos && i == op_.numeroApuestas)
                    break;
                if (++i > nMejor_) {
                    abandonado = true;
                    break;
                }
                tomadas.push_back(c);
            }
            if (!abandonado && i < nMejor_) {
                // Recorded with nCiclos_+1 because this cycle is counted only after recording.
                Registrar(tomadas, i, static_cast<int64_t>(nCiclos_) + 1);
                if ((!op_.porNumero && !op_.ciclos) || i == 1 || (op_.porNumero && op_.numeroApuestas >= i))
                    return;
            }
            CicloTerminado();
            BarajarOrden(u);
        }
    }

    // Counts equal pairs; for bets of distinct numbers this is the number they share.
    int Comunes(const Combinacion& a, const Combinacion& b) const {
        int c = 0;
        for (int s = 0; s < 6; ++s)
            for (int t = 0; t < 6; ++t)
                c += a[s] == b[t] ? 1 : 0;
        return c;
    }

    // Each uncovered bet met in the shuffled order is taken, and it marks itself and every
    // uncovered bet sharing Garantia numbers with it. The cycle stops at the pick whose truncated
    // total reaches the percentage: with 100 bets at 60 %, that is once 60 are marked.
    void ReducirPorPorcentaje() {
        const int32_t u = N_;
        BarajarOrden(u);
        nCiclos_ = 0;
        nMejor_ = u + 1;
        std::vector<uint8_t> cubierta(static_cast<size_t>(u + 1));
        std::vector<int32_t> tomadas;
        while (!detener_) {
            int64_t cubiertas = 0;
            int32_t i = 0;
            std::fill(cubierta.begin(), cubierta.end(), 0);
            tomadas.clear();
            bool abandonado = false;
            for (int32_t p = 1; p <= u; ++p) {
                if (detener_)
                    return;
                const int32_t b = orden_[static_cast<size_t>(p)];
                if (cubierta[static_cast<size_t>(b)])
                    continue;
                cubierta[static_cast<size_t>(b)] = 1;
                ++cubiertas;
                if (++i > nMejor_) {
                    abandonado = true;
                    break;
                }
                tomadas.push_back(b);
                for (int32_t x = 1; x <= u; ++x)
                    if (!cubierta[static_cast<size_t>(x)] &&
                        Comunes(cond_[static_cast<size_t>(b - 1)], cond_[static_cast<size_t>(x - 1)]) >= Garantia()) {
                        cubierta[static_cast<size_t>(x)] = 1;
                        ++cubiertas;
                    }
                if (cubiertas * 100 / u >= op_.porcentaje)
                    break;
            }
            if (!abandonado && i < nMejor_) {
                Registrar(tomadas, i, static_cast<int64_t>(nCiclos_) + 1);
                if (!op_.ciclos || i == 1)
                    return;
            }
            CicloTerminado();
            BarajarOrden(u);
        }
    }

    // --- shared ---
    void BarajarOrden(int32_t cuantos) {
        // Reseeding with 1234 plus the cycles done so far makes each shuffle depend only on the
        // cycle number. This is what lets repeated runs, and the engine on several threads, match
        // this one. Each slot 1..cuantos is swapped with a 1-based random index.
        gen_.Sembrar(static_cast<uint64_t>(nCiclos_ + 1234));
        for (int32_t i = 1; i <= cuantos; ++i) {
            const int32_t x = gen_.Indice1(cuantos);
            std::swap(orden_[static_cast<size_t>(i)], orden_[static_cast<size_t>(x)]);
        }
    }

    // Stops the run at the limit, the same rule the engine's observer applies.
    void CicloTerminado() {
        nCiclos_ += 1;
        if (nCiclos_ >= limite_)
            detener_ = true;
    }

    // Positions of conditioned bets 1..N -> numbers 1..n (the tests mark numbers 1..n).
    void Registrar(const std::vector<int32_t>& elegidas, int32_t s, int64_t ciclo) {
        // Later cycles must beat s picks to be recorded. Rows are the cond entries as they stand,
        // which equal the numbers because Motor maps position p to number p.
        nMejor_ = s;
        std::vector<Combinacion> filas;
        for (int32_t i = 0; i < s; ++i)
            filas.push_back(cond_[static_cast<size_t>(elegidas[static_cast<size_t>(i)] - 1)]);
        traza_.registros.emplace_back(std::move(filas), ciclo);
    }

    int n_;
    const std::vector<Combinacion>& cond_;
    int32_t N_;
    bool todas_;
    ParametrosReduccion op_;
    double limite_;

    Generador gen_;
    bool detener_ = false;
    double nCiclos_ = 0;
    int32_t nMejor_ = 0;
    int radio_ = 0;
    std::vector<double> claves_;
    double claveMaxima_ = 0;
    std::vector<int32_t> cob_, inicial_;
    std::vector<std::array<uint8_t, 33>> matriz_;
    std::array<uint8_t, 33> vt_{};
    std::vector<int32_t> orden_, elegidas_;
    int64_t cubiertas_ = 0;
    int32_t T_ = 0, R_ = 1, candidato_ = 0;
    Traza traza_;
};

// ---------------------------------------------------------------------------------------------
// The engine, stopped at the same cycle limit through its observer.
class Observador : public ObservadorReduccion {
public:
    Observador(std::atomic<bool>& d, double limite) : detener_(d), limite_(limite) {}
    // Keeps the last count reported and stops at the limit, mirroring Referencia::CicloTerminado.
    void CicloTerminado(double n) override {
        traza.nCiclos = n;
        if (n >= limite_)
            detener_ = true;
    }
    // Every report is appended, so the whole sequence of results can be compared with the
    // reference.
    void MejorResultado(const std::vector<Combinacion>& numeros, int64_t ciclo) override {
        traza.registros.emplace_back(numeros, ciclo);
    }
    Traza traza;

private:
    std::atomic<bool>& detener_;
    double limite_;
};

// One random input: the selection size, the conditioned bets, whether they are the whole set, the
// options, and the cycle limit.
struct Caso {
    int n = 0;
    std::vector<Combinacion> cond;
    bool todas = false;
    ParametrosReduccion op;
    double limite = 1;
};

std::string Describir(const Caso& c) {
    return "n=" + std::to_string(c.n) + " N=" + std::to_string(c.cond.size()) + " todas=" + std::to_string(c.todas) +
           " tipo=" + std::to_string(c.op.tipo) + " porNumero=" + std::to_string(c.op.porNumero) +
           " pct=" + std::to_string(c.op.porcentaje) + " num=" + std::to_string(c.op.numeroApuestas) +
           " ciclos=" + std::to_string(c.op.ciclos) + " limite=" + std::to_string(c.limite);
}

// Numbers are identical to positions, so engine rows compare directly with the reference's cond
// entries.
Traza Motor(const Caso& c) {
    NumerosJugados nj;
    nj.n = c.n;
    for (int p = 1; p <= c.n; ++p)
        nj.numero[p] = static_cast<uint8_t>(p);
    std::atomic<bool> detener{false};
    Observador obs(detener, c.limite);
    const ResultadoReduccion r = IniciarReduccion(EntradaReduccion{nj, c.cond, c.todas, c.op}, obs, detener);
    // The result returned is the last one reported.
    EXPECT_EQ(r.registrado, !obs.traza.registros.empty());
    if (r.registrado) {
        EXPECT_EQ(r.TablaReducidas, obs.traza.registros.back().first);
        EXPECT_EQ(r.ciclo, obs.traza.registros.back().second);
    }
    // The count the engine returns replaces the last one the observer saw.
    obs.traza.nCiclos = r.nCiclos;
    return obs.traza;
}

// Generated bet lists are cached per n in a static map across calls. The whole set is used only
// when nMax <= 24, with a one-in-three chance. Otherwise each bet is kept with probability f, and
// an empty pick falls back to one random bet.
Caso CasoAlAzar(std::mt19937& rng, int nMin, int nMax, double fraccionMin, double fraccionMax) {
    Caso c;
    c.n = std::uniform_int_distribution<int>(nMin, nMax)(rng);
    static std::map<int, std::vector<Combinacion>> generadas;
    auto& todas = generadas[c.n];
    if (todas.empty())
        todas = GenerarCombinaciones(c.n);
    c.todas = nMax <= 24 && rng() % 3 == 0;
    if (c.todas) {
        c.cond = todas;
    } else {
        const double f = std::uniform_real_distribution<double>(fraccionMin, fraccionMax)(rng);
        for (const Combinacion& x : todas)
            if (std::uniform_real_distribution<double>(0, 1)(rng) < f)
                c.cond.push_back(x);
        if (c.cond.empty())
            c.cond.push_back(todas[rng() % todas.size()]);
    }
    c.op.tipo = static_cast<int>(rng() % 5);
    c.op.porNumero = rng() % 4 == 0;
    // 100 % appears in 3 of the 8 slots, so full-cover runs are the most frequent; 0 % is included
    // too.
    static constexpr int kPorcentajes[] = {100, 100, 100, 95, 80, 50, 10, 0};
    c.op.porcentaje = kPorcentajes[rng() % 8];
    // The requested count is in 1..max(1, N/4). For example, 40 bets give 1..10.
    c.op.numeroApuestas = 1 + static_cast<int32_t>(rng() % std::max<size_t>(1, c.cond.size() / 4));
    c.op.ciclos = rng() % 3 != 0;
    // The limit is 1..5 cycles, keeping the literal reference fast.
    c.limite = 1 + static_cast<double>(rng() % 5);
    return c;
}

// Every conditioned bet shares at least k numbers with some reduced bet: plain recount.
int64_t CubiertasPor(const Caso& c, const std::vector<Combinacion>& reducidas, size_t cuantas) {
    // A bet counts when it shares at least 6-tipo numbers with one of the first `cuantas` rows,
    // and it is counted once only.
    const int k = 6 - c.op.tipo;
    int64_t cubiertas = 0;
    for (const Combinacion& x : c.cond) {
        for (size_t i = 0; i < cuantas; ++i) {
            int comunes = 0;
            for (uint8_t a : x)
                for (uint8_t b : reducidas[i])
                    comunes += a == b ? 1 : 0;
            if (comunes >= k) {
                ++cubiertas;
                break;
            }
        }
    }
    return cubiertas;
}

// Checked for every recorded result. A full cover is required at 100 %, and in number mode with
// cycles. Percentage mode must reach the percentage and drop below it without the last row, which
// is skipped at 0 %. Number mode without cycles must not exceed the requested count.
void ComprobarGarantia(const Caso& c, const Traza& t) {
    const auto total = static_cast<int64_t>(c.cond.size());
    for (const auto& [reducidas, ciclo] : t.registros) {
        ASSERT_FALSE(reducidas.empty());
        const bool cubrirTodo = c.op.porNumero ? c.op.ciclos : c.op.porcentaje == 100;
        const int64_t cubiertas = CubiertasPor(c, reducidas, reducidas.size());
        if (cubrirTodo) {
            EXPECT_EQ(cubiertas, total) << "cycle " << ciclo;
        }
        if (!c.op.porNumero) {
            // The cycle stops at the first pick that reaches the percentage.
            EXPECT_GE(cubiertas * 100 / total, c.op.porcentaje);
            if (c.op.porcentaje > 0) {
                EXPECT_LT(CubiertasPor(c, reducidas, reducidas.size() - 1) * 100 / total, c.op.porcentaje);
            }
        } else if (!c.op.ciclos) {
            EXPECT_LE(static_cast<int32_t>(reducidas.size()), c.op.numeroApuestas);
        }
    }
}

// `modos`: each case takes type i % 3 and, in turn, 100 %, 80 % or number mode.
void CompararConReferencia(int casos, unsigned semilla, int nMin, int nMax, double fraccionMin, double fraccionMax,
                           bool modos = false) {
    // The reference must record at least once. The engine must then give the same results, in the
    // same order with the same cycles, and the same final count, on 1, 2 and 3 threads.
    std::mt19937 rng(semilla);
    for (int i = 0; i < casos; ++i) {
        Caso c = CasoAlAzar(rng, nMin, nMax, fraccionMin, fraccionMax);
        if (modos) {
            // i runs types 0,1,2 within each group of three cases, and groups rotate 100 %, 80 %
            // and number mode. Over nine cases every type meets every mode.
            c.op.tipo = i % 3;
            c.op.porNumero = (i / 3) % 3 == 2;
            c.op.porcentaje = (i / 3) % 3 == 1 ? 80 : 100;
        }
        SCOPED_TRACE(Describir(c));
        const Traza ref = Referencia(c.n, c.cond, c.todas, c.op, c.limite).Iniciar();
        ASSERT_FALSE(ref.registros.empty());
        // The cycles on one thread and on several give the same run.
        for (int hilos : {1, 2, 3}) {
            SCOPED_TRACE("hilos=" + std::to_string(hilos));
            c.op.hilos = hilos;
            const Traza motor = Motor(c);
            ASSERT_EQ(motor.registros.size(), ref.registros.size());
            for (size_t r = 0; r < ref.registros.size(); ++r) {
                ASSERT_EQ(motor.registros[r].second, ref.registros[r].second) << "result " << r;
                ASSERT_EQ(motor.registros[r].first, ref.registros[r].first) << "result " << r;
            }
            ASSERT_EQ(motor.nCiclos, ref.nCiclos);
            ComprobarGarantia(c, motor);
        }
    }
}

// Long runs (up to a hundred cycles, many of them abandoned at the best size of the cycles
// before) on one thread and on several: the same recorded results, cycles and nCiclos.
void CompararHilos(int casos, unsigned semilla, int nMin, int nMax) {
    // Cycles are forced on, with limits of 20..99, so many cycles are abandoned early against the
    // best size. The one-thread trace is the expected value for 2 and 4 threads.
    std::mt19937 rng(semilla);
    for (int i = 0; i < casos; ++i) {
        Caso c = CasoAlAzar(rng, nMin, nMax, 0.2, 1.0);
        c.op.ciclos = true;
        c.limite = 20 + static_cast<double>(rng() % 80);
        c.op.hilos = 1;
        SCOPED_TRACE(Describir(c));
        const Traza uno = Motor(c);
        for (int hilos : {2, 4}) {
            c.op.hilos = hilos;
            EXPECT_EQ(Motor(c), uno) << "hilos=" << hilos;
        }
    }
}

} // namespace

// Direct key table (n <= 24): every variant, whole and filtered sets, closed-form counters.
TEST(ReduccionExacta, MatchesTheLiteralProceduresOnSmallSelections) {
    // 200 random cases over 7..12 numbers, keeping 20 % to 100 % of the bets.
    CompararConReferencia(200, 20261212, 7, 12, 0.2, 1.0);
}

TEST(ReduccionExacta, SeveralThreadsGiveTheOneThreadRunOverManyCycles) {
    // 60 cases over 8..14 numbers compare whole traces between thread counts.
    CompararHilos(60, 99, 8, 14);
}

// Sorted key list (n >= 25): the coverage variant up to "5 (n-1)", first-fit for "4 (n-2)"; from 27
// numbers the rank tables count as large.
TEST(ReduccionExacta, MatchesTheLiteralProceduresFromTwentyFiveNumbers) {
    // Fractions of 0.0008..0.003 keep from about 140 to 890 of the 177100 to 296010 bets, so the
    // literal reference stays quick.
    CompararConReferencia(18, 7, 25, 27, 0.0008, 0.003, true);
}
