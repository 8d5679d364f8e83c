// The first-fit variants: scan the conditioned bets in shuffled order and take every bet that
// no bet taken before covers (ReducirPorOrden), or take the first uncovered bet and mark
// everything it covers, up to a percentage (ReducirPorPorcentaje).
#include <bit>
#include <cstring>

#include "core/reduccion_interno.h"

namespace praxi::reduccion {

namespace {

// The k-subsets of the six slots of a bet, as slot indexes.
struct SubconjuntosSeis {
    int cuantos = 0;
    uint8_t slot[20][6]{};
    explicit SubconjuntosSeis(int k) {
        for (unsigned m = 0; m < 64; ++m) {
            if (std::popcount(m) != k)
                continue;
            int t = 0;
            for (int s = 0; s < 6; ++s)
                if ((m >> s) & 1u)
                    slot[cuantos][t++] = static_cast<uint8_t>(s);
            ++cuantos;
        }
    }
};

// Two bets share at least k numbers exactly when they share some k-subset. The k-subsets of
// the bets taken in this cycle are stamped, so a candidate is tested with C(6, k) lookups
// instead of a comparison with every taken bet.
class SubconjuntosTomados {
public:
    SubconjuntosTomados(int n, int k) : k_(k), sub_(k), sello_(static_cast<size_t>(kC.v[n][k]), 0) {}

    void NuevoCiclo() {
        if (++actual_ == 0) { // the stamps wrapped: start clean
            std::memset(sello_.data(), 0, sello_.size() * sizeof(uint32_t));
            actual_ = 1;
        }
    }
    bool Cubre(const ApuestaInterna& a) const {
        for (int i = 0; i < sub_.cuantos; ++i)
            if (sello_[Rango(a, i)] == actual_)
                return true;
        return false;
    }
    void Tomar(const ApuestaInterna& a) {
        for (int i = 0; i < sub_.cuantos; ++i)
            sello_[Rango(a, i)] = actual_;
    }

private:
    size_t Rango(const ApuestaInterna& a, int i) const {
        int32_t r = 0;
        for (int t = 0; t < k_; ++t)
            r += kC.v[a.p[sub_.slot[i][t]]][t + 1];
        return static_cast<size_t>(r);
    }

    int k_;
    SubconjuntosSeis sub_;
    std::vector<uint32_t> sello_;
    uint32_t actual_ = 0;
};

int Garantia(int tipo) {
    return kNumerosPorApuesta - tipo;
}

// The start of both first-fit variants: the first shuffle, no finished cycle, nothing to beat
// yet; returns the pick list with room for every bet.
std::vector<int32_t> Empezar(Ejecucion& x, int32_t u) {
    x.BarajarOrden(u);
    std::vector<int32_t> elegidas;
    elegidas.reserve(static_cast<size_t>(u) + 1);
    x.nCiclos = 0;
    x.nMejor = u + 1;
    return elegidas;
}

} // namespace

void ReducirPorOrden(Ejecucion& x, int tipo) {
    const ParametrosReduccion& op = x.op;
    const int32_t u = x.tabla.Total();
    std::vector<int32_t> elegidas = Empezar(x, u);
    const int32_t intervalo = u >= 1000 ? 1000 : 1;
    SubconjuntosTomados tomados(x.tabla.n, Garantia(tipo));
    const auto& apuestas = x.tabla.apuestas;

    while (!x.Detenido()) {
        tomados.NuevoCiclo();
        elegidas.clear();
        elegidas.push_back(x.orden[0]);
        tomados.Tomar(apuestas[static_cast<size_t>(x.orden[0])]);
        int32_t i = 1;
        for (int32_t p = 2; p <= u; ++p) {
            if (p % intervalo == 0) {
                x.Progreso(PorcentajeEntero(p, u));
                if (x.Detenido())
                    return;
            }
            const int32_t c = x.orden[static_cast<size_t>(p - 1)];
            const ApuestaInterna& a = apuestas[static_cast<size_t>(c)];
            if (tomados.Cubre(a))
                continue;
            if (op.porNumero && !op.ciclos && i == op.numeroApuestas)
                break;
            if (++i > x.nMejor)
                break; // abandoned: this cycle cannot improve the best
            elegidas.push_back(c);
            tomados.Tomar(a);
        }
        if (i < x.nMejor) {
            x.Registrar(elegidas, i, x.nCiclos + 1);
            if ((!op.porNumero && !op.ciclos) || i == 1 || (op.porNumero && op.numeroApuestas >= i))
                return;
        }
        x.TerminarCiclo();
        x.BarajarOrden(u);
        x.Progreso(0);
    }
}

namespace {

// Marks every uncovered conditioned bet that shares at least k numbers with `b`; returns how many.
class CoberturaPorcentaje {
public:
    CoberturaPorcentaje(const TablaReduccion& t, int k) : t_(t), k_(k), cubierta_(t.apuestas.size(), 0) {
        if (k_ < 4) {
            mascaras_.resize(t.apuestas.size());
            for (size_t i = 0; i < t.apuestas.size(); ++i)
                mascaras_[i] = t.apuestas[i].mascara;
        }
    }
    void NuevoCiclo() { std::memset(cubierta_.data(), 0, cubierta_.size()); }
    bool Cubierta(int32_t b) const { return cubierta_[static_cast<size_t>(b)] != 0; }
    void Marcar(int32_t b) { cubierta_[static_cast<size_t>(b)] = 1; }

    int32_t MarcarCubiertas(int32_t b) {
        const ApuestaInterna& a = t_.apuestas[static_cast<size_t>(b)];
        int32_t nuevas = 0;
        if (k_ >= 4) { // few bets share four numbers: walk them by rank
            RecorrerBola(t_.n, a, 2 * (kNumerosPorApuesta - k_), [&](int32_t r) {
                const int32_t y = t_.porRango[static_cast<size_t>(r)];
                if (y >= 0 && !cubierta_[static_cast<size_t>(y)]) {
                    cubierta_[static_cast<size_t>(y)] = 1;
                    ++nuevas;
                }
            });
            return nuevas;
        }
        const uint32_t m = a.mascara;
        const size_t total = mascaras_.size();
        for (size_t y = 0; y < total; ++y) {
            if (!cubierta_[y] && std::popcount(m & mascaras_[y]) >= k_) {
                cubierta_[y] = 1;
                ++nuevas;
            }
        }
        return nuevas;
    }

private:
    const TablaReduccion& t_;
    int k_;
    std::vector<uint8_t> cubierta_; // CubiertaCiclo
    std::vector<uint32_t> mascaras_;
};

} // namespace

void ReducirPorPorcentaje(Ejecucion& x, int tipo) {
    const ParametrosReduccion& op = x.op;
    const int32_t u = x.tabla.Total();
    std::vector<int32_t> elegidas = Empezar(x, u);
    CoberturaPorcentaje cobertura(x.tabla, Garantia(tipo));

    while (!x.Detenido()) {
        int64_t cubiertas = 0;
        int32_t i = 0;
        cobertura.NuevoCiclo();
        elegidas.clear();
        for (int32_t p = 1; p <= u; ++p) {
            x.Progreso(PorcentajeEntero(p, u));
            if (x.Detenido())
                return;
            const int32_t b = x.orden[static_cast<size_t>(p - 1)];
            if (cobertura.Cubierta(b))
                continue;
            cobertura.Marcar(b);
            ++cubiertas;
            if (++i > x.nMejor)
                break; // abandoned
            elegidas.push_back(b);
            cubiertas += cobertura.MarcarCubiertas(b);
            if (PorcentajeEntero(cubiertas, u) >= op.porcentaje)
                break;
        }
        if (i < x.nMejor) {
            x.Registrar(elegidas, i, x.nCiclos + 1);
            if (!op.ciclos || i == 1)
                return;
        }
        x.TerminarCiclo();
        x.Progreso(0);
        x.BarajarOrden(u);
    }
}

} // namespace praxi::reduccion
