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

class ReduccionCobertura {
public:
    ReduccionCobertura(Ejecucion& x, int radio) : x_(x), t_(x.tabla), radio_(radio), total_(x.tabla.Total()) {}
    void Ejecutar();

private:
    bool CalcularCobertura();
    void PrepararCiclo();
    int32_t ElegirSiguiente();
    void ActualizarCobertura(int32_t elegida);
    void DescontarCobertura(const ApuestaInterna& z);
    bool SeguirEligiendo(int pct, int32_t picks) const;

    Ejecucion& x_;
    const TablaReduccion& t_;
    const int radio_;
    const int32_t total_;

    std::vector<int32_t> inicial_;    // CoberturaInicial, by conditioned bet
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

// Initial counters: how many conditioned bets each one would cover.
bool ReduccionCobertura::CalcularCobertura() {
    const size_t total = static_cast<size_t>(total_);
    if (x_.todasPresentes) {
        const int resto = t_.n - kNumerosPorApuesta;
        int32_t v = 1;
        if (radio_ >= 2)
            v += COMBINAT(6, 1) * COMBINAT(resto, 1);
        if (radio_ >= 4)
            v += COMBINAT(6, 2) * COMBINAT(resto, 2);
        inicial_.assign(total, v);
        return true;
    }
    x_.obs.Estado("Analizando ...");
    inicial_.assign(total, 0);
    for (int32_t i = 1; i <= total_; ++i) {
        if (i % kCadaCuantasCuenta == 0) {
            x_.Progreso(PorcentajeEntero(i, total_));
            if (x_.Detenido()) {
                x_.obs.Estado("0");
                return false;
            }
        }
        // The relation is symmetric: the neighbours found around a bet are the bets whose
        // counters it would raise, and equally the bets that raise its own.
        int32_t c = 0;
        RecorrerBola(t_.n, t_.apuestas[static_cast<size_t>(i - 1)], radio_,
                     [&](int32_t r) { c += t_.Condicionada(r) ? 1 : 0; });
        inicial_[static_cast<size_t>(i - 1)] = c;
    }
    return true;
}

// RestaurarCobertura, laid out in the new scan order.
void ReduccionCobertura::PrepararCiclo() {
    for (size_t p = 0; p < x_.orden.size(); ++p) {
        const int32_t b = x_.orden[p];
        cobertura_[p] = static_cast<Contador>(inicial_[static_cast<size_t>(b)]);
        lugarRango_[static_cast<size_t>(t_.apuestas[static_cast<size_t>(b)].rango)] = static_cast<int32_t>(p);
    }
    std::memset(cubierta_.data(), 0, cubierta_.size());
    elegidas_.clear();
    cubiertas_ = 0;
    reanudar_ = 0;
}

// Takes the first bet from the resume place whose counter reaches the threshold; when none is
// left, lowers the threshold once and rescans from the top.
int32_t ReduccionCobertura::ElegirSiguiente() {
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
    return x_.orden[candidato_];
}

// When the tables outgrow the fast caches the ranks are gathered first and their places looked
// up in a separate pass: independent loads overlap, where a decrement right after each lookup
// would wait for it. Small tables are quicker in one pass.
void ReduccionCobertura::DescontarCobertura(const ApuestaInterna& z) {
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
void ReduccionCobertura::ActualizarCobertura(int32_t elegida) {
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

bool ReduccionCobertura::SeguirEligiendo(int pct, int32_t picks) const {
    const ParametrosReduccion& op = x_.op;
    if (!op.porNumero)
        return pct < op.porcentaje;
    return pct < 100 && (op.ciclos || picks != op.numeroApuestas);
}

void ReduccionCobertura::Ejecutar() {
    if (!CalcularCobertura())
        return;
    x_.BarajarOrden(total_);
    x_.ProgresoForzado(0);
    x_.obs.Estado("0");
    x_.nMejor = total_ + 1;
    const int32_t maximo = *std::max_element(inicial_.begin(), inicial_.end());

    const size_t total = static_cast<size_t>(total_);
    cobertura_.resize(total);
    lugarRango_.assign(t_.porRango.size(), -1);
    cubierta_.assign(t_.porRango.size(), 0);
    elegidas_.reserve(total);
    for (;;) {
        PrepararCiclo();
        umbral_ = maximo;
        int32_t picks = 0;
        bool seguir = true;
        while (seguir) {
            const int32_t elegida = ElegirSiguiente();
            ++picks;
            if (picks >= x_.nMejor)
                break; // this cycle cannot improve the best
            ActualizarCobertura(elegida);
            elegidas_.push_back(elegida);
            const int pct = PorcentajeEntero(cubiertas_, total_);
            x_.Progreso(pct);
            if (x_.Detenido())
                return;
            seguir = SeguirEligiendo(pct, picks);
        }
        x_.TerminarCiclo();
        if (picks < x_.nMejor) {
            x_.Registrar(elegidas_, picks, x_.nCiclos);
            if (picks == 1 || (x_.op.porNumero && x_.op.numeroApuestas >= picks))
                return;
        }
        if (!x_.op.ciclos)
            return;
        x_.BarajarOrden(total_);
    }
}

} // namespace

void ReducirPorCobertura(Ejecucion& x, int radio) {
    ReduccionCobertura(x, radio).Ejecutar();
}

} // namespace praxi::reduccion
