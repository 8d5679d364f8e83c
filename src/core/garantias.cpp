#include "core/garantias.h"

#include <algorithm>
#include <stdexcept>

#include "core/combinatoria.h"
#include "core/garantias_interno.h"

namespace praxi {

using garantias::Avance;
using garantias::ConteoSubconjuntos;

namespace {

bool EsTotal(const EntradaGarantias& e) {
    return e.sistema == SistemaGarantias::Total;
}

// The types computed: "Todas" is every N from 6 down to 1 on TOTAL; the other systems use N = 6.
std::vector<int> TiposCalculados(const EntradaGarantias& e) {
    if (e.tipo < kTipoTodas || e.tipo > kTipoSeis)
        throw std::invalid_argument("tipo de garantía fuera de 0..6");
    if (!EsTotal(e))
        return {kTipoSeis};
    if (e.tipo != kTipoTodas)
        return {e.tipo};
    return {6, 5, 4, 3, 2, 1};
}

// The numbers the reference combinations are made of, ascending.
std::vector<uint8_t> Universo(const EntradaGarantias& e) {
    std::vector<uint8_t> u;
    if (EsTotal(e)) {
        for (int p = 1; p <= std::min(e.jugados.n, kMaxNumero); ++p)
            u.push_back(e.jugados.numero[p]);
        return u;
    }
    std::array<bool, kMaxNumero + 1> usado{};
    for (const Combinacion& c : e.referencia)
        for (const uint8_t x : c)
            if (x >= 1 && x <= kMaxNumero)
                usado[x] = true;
    for (int x = 1; x <= kMaxNumero; ++x)
        if (usado[x])
            u.push_back(static_cast<uint8_t>(x));
    return u;
}

int64_t CombinacionesDe(const EntradaGarantias& e, const ConteoSubconjuntos& c, int n) {
    return EsTotal(e) ? Binomial(c.Tamano(), n) : static_cast<int64_t>(e.referencia.size());
}

void RecorrerLista(const EntradaGarantias& e, const ConteoSubconjuntos& c, TablaGarantias& t, Avance& avance) {
    size_t k = 0;
    for (const Combinacion& comb : e.referencia) {
        std::array<uint8_t, kNumerosPorApuesta> idx{};
        const int n = c.IndicesDe(comb, idx);
        t.filaDe[k++] = static_cast<uint8_t>(garantias::Anotar(c.SumasDe(idx.data(), n), n, t));
        if (!avance.Sumar(1))
            return;
    }
}

// Calls `f` with every n-subset of the marked numbers, in ascending lexicographic order.
template <class F> void CadaSubconjunto(const NumerosJugados& j, int n, F f) {
    const int v = std::min(j.n, kMaxNumero);
    if (n < 1 || n > kNumerosPorApuesta || v < n)
        return;
    std::array<int, kNumerosPorApuesta> p{};
    for (int i = 0; i < n; ++i)
        p[i] = i + 1;
    for (;;) {
        Combinacion c{};
        for (int i = 0; i < n; ++i)
            c[i] = j.numero[p[i]];
        f(c);
        int i = n - 1;
        while (i >= 0 && p[i] == v - (n - 1 - i))
            --i;
        if (i < 0)
            return;
        ++p[i];
        for (int k = i + 1; k < n; ++k)
            p[k] = p[k - 1] + 1;
    }
}

} // namespace

int TablaGarantias::Garantia() const {
    for (int i = 0; i <= kNumerosPorApuesta; ++i)
        if (ContadorFila[i] > 0)
            return i;
    return -1;
}

int64_t TablaGarantias::CentesimasFila(int i) const {
    if (combinaciones <= 0 || i < 0 || i > kNumerosPorApuesta)
        return 0;
    return (20000 * static_cast<int64_t>(ContadorFila[i]) + combinaciones) / (2 * combinaciones);
}

ResultadoGarantias CalcularGarantias(const EntradaGarantias& e, const ProgresoGarantias& progreso,
                                     const std::atomic<bool>* detener) {
    ResultadoGarantias r;
    r.sistema = e.sistema;
    r.apuestas = static_cast<int32_t>(e.apuestas.size());
    const std::vector<int> tipos = TiposCalculados(e);
    r.tipo = EsTotal(e) ? e.tipo : kTipoSeis;

    const std::vector<uint8_t> universo = Universo(e);
    const ConteoSubconjuntos conteo(universo, e.apuestas);
    int64_t trabajo = 0;
    for (const int n : tipos)
        trabajo += CombinacionesDe(e, conteo, n);
    Avance avance(trabajo, progreso, detener);

    for (const int n : tipos) {
        TablaGarantias t;
        t.si = n;
        t.combinaciones = CombinacionesDe(e, conteo, n);
        t.filaDe.assign(static_cast<size_t>(t.combinaciones), 0);
        if (EsTotal(e))
            garantias::RecorrerTotal(conteo, n, t, avance);
        else
            RecorrerLista(e, conteo, t, avance);
        if (avance.Detenido()) {
            r.tablas.clear();
            r.detenido = true;
            return r;
        }
        if (EsTotal(e) && t.Garantia() >= 0 && conteo.Tamano() >= kNumerosPorApuesta)
            t.cotaInferior = CotaInferior(conteo.Tamano(), n, t.Garantia());
        r.tablas.push_back(std::move(t));
    }
    if (progreso)
        progreso(100);
    return r;
}

std::vector<Combinacion> CombinacionesDeFila(const EntradaGarantias& e, const TablaGarantias& tabla, int fila) {
    std::vector<Combinacion> r;
    size_t k = 0;
    auto tomar = [&](const Combinacion& c) {
        if (k < tabla.filaDe.size() && tabla.filaDe[k] == fila)
            r.push_back(c);
        ++k;
    };
    if (EsTotal(e))
        CadaSubconjunto(e.jugados, tabla.si, tomar);
    else
        std::for_each(e.referencia.begin(), e.referencia.end(), tomar);
    return r;
}

std::vector<Combinacion> PosicionesANumeros(const NumerosJugados& jugados, std::span<const Combinacion> posiciones) {
    std::vector<Combinacion> r(posiciones.size());
    for (size_t i = 0; i < posiciones.size(); ++i)
        for (int s = 0; s < kNumerosPorApuesta; ++s)
            r[i][s] = jugados.numero[std::min<int>(posiciones[i][s], kMaxNumero)];
    return r;
}

int64_t CotaInferior(int v, int n, int t) {
    const int64_t total = Binomial(v, n);
    int64_t cubre = 0; // n-subsets sharing at least t numbers with one bet
    for (int i = std::max(t, 0); i <= std::min(n, kNumerosPorApuesta); ++i)
        cubre += static_cast<int64_t>(Binomial(kNumerosPorApuesta, i)) * Binomial(v - kNumerosPorApuesta, n - i);
    return cubre > 0 ? (total + cubre - 1) / cubre : 0;
}

} // namespace praxi
