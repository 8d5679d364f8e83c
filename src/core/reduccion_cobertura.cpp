// The coverage variant: every conditioned bet carries a counter of the still uncovered bets it
// would cover; each pick takes a bet with the highest counter, scanning in shuffled order.
// Counters live in scan order so that the scans of a pick read memory sequentially.
#include <algorithm>
#include <cstring>

#include "core/combinatoria.h"
#include "core/reduccion_interno.h"

namespace praxi::reduccion {

namespace {

constexpr int32_t kCadaCuantasCuenta = 500; // bets between stop tests while counting

// A counter never exceeds the bets within distance 4 of a bet: 1 + 6 x 25 + 15 x 300 = 4651.
// Half-width counters halve the memory the decrements hit at random.
using Contador = int16_t;
constexpr size_t kMaxVecinos = 4651;
constexpr size_t kTablaGrande = size_t{1} << 18; // ranks; C(27, 6) and up

// First index i in [desde, hasta) with a[i] > v, or hasta. Blocks of 16 let the compiler
// vectorise the common case of a long run below the threshold.
size_t PrimeroMayor(const Contador* a, size_t desde, size_t hasta, int32_t v) {
    size_t i = desde;
    for (; i + 16 <= hasta; i += 16) {
        int hay = 0;
        for (size_t k = 0; k < 16; ++k)
            hay |= a[i + k] > v ? 1 : 0;
        if (hay)
            break;
    }
    for (; i < hasta; ++i)
        if (a[i] > v)
            return i;
    return hasta;
}

// The counters every cycle starts from (CoberturaInicial), shared by the workers.
struct CoberturaInicial {
    std::vector<int32_t> v; // by conditioned bet
    int32_t maximo = 0;
};

// Initial counters: how many conditioned bets each one would cover. False when stopped.
bool CalcularCobertura(Ejecucion& x, int radio, CoberturaInicial& ci) {
    const TablaReduccion& t = x.tabla;
    const int32_t total = t.Total();
    if (x.todasPresentes) {
        const int resto = t.n - kNumerosPorApuesta;
        int32_t v = 1;
        if (radio >= 2)
            v += COMBINAT(6, 1) * COMBINAT(resto, 1);
        if (radio >= 4)
            v += COMBINAT(6, 2) * COMBINAT(resto, 2);
        ci.v.assign(static_cast<size_t>(total), v);
    } else {
        x.obs.Estado("Analizando ...");
        ci.v.assign(static_cast<size_t>(total), 0);
        for (int32_t i = 1; i <= total; ++i) {
            if (i % kCadaCuantasCuenta == 0) {
                x.Progreso(PorcentajeEntero(i, total));
                if (x.Detenido()) {
                    x.obs.Estado("0");
                    return false;
                }
            }
            // The relation is symmetric: the neighbours found around a bet are the bets whose
            // counters it would raise, and equally the bets that raise its own.
            int32_t c = 0;
            RecorrerBola(t.n, t.apuestas[static_cast<size_t>(i - 1)], radio,
                         [&](int32_t r) { c += t.Condicionada(r) ? 1 : 0; });
            ci.v[static_cast<size_t>(i - 1)] = c;
        }
    }
    ci.maximo = *std::max_element(ci.v.begin(), ci.v.end());
    return true;
}

// One worker's cycles: its own counters, laid out in its scan order.
class CicloCobertura : public CicloVariante {
public:
    CicloCobertura(const TablaReduccion& t, const ParametrosReduccion& op, const CoberturaInicial& ci, int radio)
        : t_(t), op_(op), inicial_(ci), radio_(radio), total_(t.Total()) {
        cobertura_.resize(static_cast<size_t>(total_));
        lugarRango_.assign(t_.porRango.size(), -1);
        cubierta_.assign(t_.porRango.size(), 0);
        elegidas_.reserve(static_cast<size_t>(total_));
    }
    void Ciclo(const std::vector<int32_t>& orden, ContextoCiclo& ctx, SalidaCiclo& s) override;

private:
    void PrepararCiclo(const std::vector<int32_t>& orden);
    size_t ElegirSiguiente();
    void ActualizarCobertura(int32_t elegida);
    void DescontarCobertura(const ApuestaInterna& z);
    bool SeguirEligiendo(int pct, int32_t picks) const;

    const TablaReduccion& t_;
    const ParametrosReduccion& op_;
    const CoberturaInicial& inicial_;
    const int radio_;
    const int32_t total_;

    std::vector<Contador> cobertura_; // counters, by place in the scan order
    std::vector<int32_t> lugarRango_; // rank -> place in the scan order, -1: not conditioned
    std::vector<uint8_t> cubierta_;   // by rank: covered by a pick of this cycle
    std::vector<int32_t> elegidas_;   // ApuestasElegidas
    std::vector<int32_t> vecinos_ = std::vector<int32_t>(kMaxVecinos);
    int64_t cubiertas_ = 0;
    int32_t umbral_ = 0;   // T
    size_t reanudar_ = 0;  // R - 1
    size_t candidato_ = 0; // place of the candidate
};

// RestaurarCobertura, laid out in the cycle's scan order.
void CicloCobertura::PrepararCiclo(const std::vector<int32_t>& orden) {
    for (size_t p = 0; p < orden.size(); ++p) {
        const int32_t b = orden[p];
        cobertura_[p] = static_cast<Contador>(inicial_.v[static_cast<size_t>(b)]);
        lugarRango_[static_cast<size_t>(t_.apuestas[static_cast<size_t>(b)].rango)] = static_cast<int32_t>(p);
    }
    std::memset(cubierta_.data(), 0, cubierta_.size());
    elegidas_.clear();
    cubiertas_ = 0;
    reanudar_ = 0;
}

// Takes the first bet from the resume place whose counter reaches the threshold; when none is
// left, lowers the threshold once and rescans from the top. Returns its place.
size_t CicloCobertura::ElegirSiguiente() {
    const size_t total = static_cast<size_t>(total_);
    const Contador* c = cobertura_.data();
    int32_t mejor = 0;
    for (;;) {
        bool tomada = false;
        for (size_t p = PrimeroMayor(c, reanudar_, total, mejor); p < total; p = PrimeroMayor(c, p + 1, total, mejor)) {
            candidato_ = p;
            mejor = c[p];
            if (mejor == umbral_) {
                reanudar_ = p + 1;
                tomada = true;
                break;
            }
        }
        if (tomada || reanudar_ == 0)
            break;
        reanudar_ = 0;
        --umbral_;
        --mejor;
    }
    umbral_ = mejor;
    cubiertas_ += mejor;
    return candidato_;
}

// When the tables outgrow the fast caches the ranks are gathered first and their places looked
// up in a separate pass: independent loads overlap, where a decrement right after each lookup
// would wait for it. Small tables are quicker in one pass.
void CicloCobertura::DescontarCobertura(const ApuestaInterna& z) {
    Contador* c = cobertura_.data();
    const int32_t* lugar = lugarRango_.data();
    if (lugarRango_.size() < kTablaGrande) {
        RecorrerBola(t_.n, z, radio_, [&](int32_t r) {
            const int32_t p = lugar[r];
            if (p >= 0)
                --c[p];
        });
        return;
    }
    int32_t* buf = vecinos_.data();
    size_t k = 0;
    RecorrerBola(t_.n, z, radio_, [&](int32_t r) { buf[k++] = r; });
    for (size_t i = 0; i < k; ++i)
        buf[i] = lugar[buf[i]];
    for (size_t i = 0; i < k; ++i)
        if (buf[i] >= 0)
            --c[buf[i]];
}

// Every conditioned bet the pick newly covers stops counting for the bets around it.
void CicloCobertura::ActualizarCobertura(int32_t elegida) {
    const ApuestaInterna& a = t_.apuestas[static_cast<size_t>(elegida)];
    if (radio_ == 0) {
        DescontarCobertura(a);
        return;
    }
    RecorrerBola(t_.n, a, radio_, [&](int32_t r) {
        const int32_t y = t_.porRango[static_cast<size_t>(r)];
        if (y < 0 || cubierta_[static_cast<size_t>(r)])
            return;
        cubierta_[static_cast<size_t>(r)] = 1;
        DescontarCobertura(t_.apuestas[static_cast<size_t>(y)]);
    });
}

bool CicloCobertura::SeguirEligiendo(int pct, int32_t picks) const {
    if (!op_.porNumero)
        return pct < op_.porcentaje;
    return pct < 100 && (op_.ciclos || picks != op_.numeroApuestas);
}

void CicloCobertura::Ciclo(const std::vector<int32_t>& orden, ContextoCiclo& ctx, SalidaCiclo& s) {
    PrepararCiclo(orden);
    umbral_ = inicial_.maximo;
    int32_t picks = 0;
    int32_t cota = ctx.Cota();
    bool seguir = true;
    while (seguir) {
        const int32_t elegida = orden[ElegirSiguiente()];
        ++picks;
        if (picks >= cota) {
            s.fin = SalidaCiclo::Fin::Abandonado; // this cycle cannot improve the best
            return;
        }
        ActualizarCobertura(elegida);
        elegidas_.push_back(elegida);
        const int pct = PorcentajeEntero(cubiertas_, total_);
        ctx.Progreso(pct);
        if (ctx.Detenido()) {
            s.fin = SalidaCiclo::Fin::Detenido;
            return;
        }
        seguir = SeguirEligiendo(pct, picks);
        cota = ctx.Cota();
    }
    s.fin = SalidaCiclo::Fin::Completo;
    s.tamano = picks;
    s.elegidas.assign(elegidas_.begin(), elegidas_.end());
}

} // namespace

void ReducirPorCobertura(Ejecucion& x, int radio) {
    CoberturaInicial ci;
    if (!CalcularCobertura(x, radio, ci))
        return;
    x.ProgresoForzado(0);
    x.obs.Estado("0");
    x.nMejor = x.tabla.Total() + 1;
    EjecutarCiclos(x, VarianteReduccion::Cobertura,
                   [&] { return std::make_unique<CicloCobertura>(x.tabla, x.op, ci, radio); });
}

} // namespace praxi::reduccion
