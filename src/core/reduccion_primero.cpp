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

// The start of both first-fit variants: no finished cycle, nothing to beat yet.
void Empezar(Ejecucion& x) {
    x.nCiclos = 0;
    x.nMejor = x.tabla.Total() + 1;
}

// One worker's cycles of ReducirPorOrden.
class CicloPorOrden : public CicloVariante {
public:
    CicloPorOrden(const TablaReduccion& t, const ParametrosReduccion& op, int tipo)
        : t_(t), op_(op), tomados_(t.n, Garantia(tipo)) {
        elegidas_.reserve(t.apuestas.size() + 1);
    }

    void Ciclo(const std::vector<int32_t>& orden, ContextoCiclo& ctx, SalidaCiclo& s) override {
        if (ctx.Detenido()) {
            s.fin = SalidaCiclo::Fin::Detenido;
            return;
        }
        const int32_t u = t_.Total();
        const int32_t intervalo = u >= 1000 ? 1000 : 1;
        const auto& apuestas = t_.apuestas;
        int32_t cota = ctx.Cota();
        tomados_.NuevoCiclo();
        elegidas_.clear();
        elegidas_.push_back(orden[0]);
        tomados_.Tomar(apuestas[static_cast<size_t>(orden[0])]);
        int32_t i = 1;
        for (int32_t p = 2; p <= u; ++p) {
            if (p % intervalo == 0) {
                ctx.Progreso(PorcentajeEntero(p, u));
                if (ctx.Detenido()) {
                    s.fin = SalidaCiclo::Fin::Detenido;
                    return;
                }
                cota = ctx.Cota();
            }
            const int32_t c = orden[static_cast<size_t>(p - 1)];
            const ApuestaInterna& a = apuestas[static_cast<size_t>(c)];
            if (tomados_.Cubre(a))
                continue;
            if (op_.porNumero && !op_.ciclos && i == op_.numeroApuestas)
                break;
            if (++i > cota) {
                s.fin = SalidaCiclo::Fin::Abandonado; // this cycle cannot improve the best
                return;
            }
            elegidas_.push_back(c);
            tomados_.Tomar(a);
        }
        s.fin = SalidaCiclo::Fin::Completo;
        s.tamano = i;
        s.elegidas.assign(elegidas_.begin(), elegidas_.end());
    }

private:
    const TablaReduccion& t_;
    const ParametrosReduccion& op_;
    SubconjuntosTomados tomados_;
    std::vector<int32_t> elegidas_;
};

} // namespace

void ReducirPorOrden(Ejecucion& x, int tipo) {
    Empezar(x);
    EjecutarCiclos(x, VarianteReduccion::PorOrden,
                   [&] { return std::make_unique<CicloPorOrden>(x.tabla, x.op, tipo); });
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

// One worker's cycles of ReducirPorPorcentaje.
class CicloPorPorcentaje : public CicloVariante {
public:
    CicloPorPorcentaje(const TablaReduccion& t, const ParametrosReduccion& op, int tipo)
        : t_(t), op_(op), cobertura_(t, Garantia(tipo)) {
        elegidas_.reserve(t.apuestas.size() + 1);
    }

    void Ciclo(const std::vector<int32_t>& orden, ContextoCiclo& ctx, SalidaCiclo& s) override {
        if (ctx.Detenido()) {
            s.fin = SalidaCiclo::Fin::Detenido;
            return;
        }
        const int32_t u = t_.Total();
        int32_t cota = ctx.Cota();
        int64_t cubiertas = 0;
        int32_t i = 0;
        cobertura_.NuevoCiclo();
        elegidas_.clear();
        for (int32_t p = 1; p <= u; ++p) {
            ctx.Progreso(PorcentajeEntero(p, u));
            if (ctx.Detenido()) {
                s.fin = SalidaCiclo::Fin::Detenido;
                return;
            }
            const int32_t b = orden[static_cast<size_t>(p - 1)];
            if (cobertura_.Cubierta(b))
                continue;
            cobertura_.Marcar(b);
            ++cubiertas;
            if (++i > cota) {
                s.fin = SalidaCiclo::Fin::Abandonado;
                return;
            }
            elegidas_.push_back(b);
            cubiertas += cobertura_.MarcarCubiertas(b);
            if (PorcentajeEntero(cubiertas, u) >= op_.porcentaje)
                break;
            cota = ctx.Cota();
        }
        s.fin = SalidaCiclo::Fin::Completo;
        s.tamano = i;
        s.elegidas.assign(elegidas_.begin(), elegidas_.end());
    }

private:
    const TablaReduccion& t_;
    const ParametrosReduccion& op_;
    CoberturaPorcentaje cobertura_;
    std::vector<int32_t> elegidas_;
};

} // namespace

void ReducirPorPorcentaje(Ejecucion& x, int tipo) {
    Empezar(x);
    EjecutarCiclos(x, VarianteReduccion::PorPorcentaje,
                   [&] { return std::make_unique<CicloPorPorcentaje>(x.tabla, x.op, tipo); });
}

} // namespace praxi::reduccion
