#include "core/generador_apuestas.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/combinatoria.h"

namespace praxi {

namespace {

// Uniform integer in [0, n), n > 0, without bias (multiply and reject).
uint64_t Uniforme(Generador& gen, uint64_t n) {
    const uint64_t limite = (0 - n) % n;
    for (;;) {
        const unsigned __int128 m = static_cast<unsigned __int128>(gen.Siguiente()) * n;
        if (static_cast<uint64_t>(m) >= limite)
            return static_cast<uint64_t>(m >> 64);
    }
}

// Next 6-subset of positions 0..p-1 in lexicographic order (the next rank).
void SiguienteCombinacion(std::array<int, kNumerosPorApuesta>& c, int p) {
    int i = kNumerosPorApuesta - 1;
    while (i > 0 && c[static_cast<size_t>(i)] == p - kNumerosPorApuesta + i)
        --i;
    ++c[static_cast<size_t>(i)];
    for (int j = i + 1; j < kNumerosPorApuesta; ++j)
        c[static_cast<size_t>(j)] = c[static_cast<size_t>(j - 1)] + 1;
}

std::string Recortar(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

} // namespace

int64_t LeerApuestasAGenerar(const std::string& txtApuestas) {
    const std::string t = Recortar(txtApuestas);
    if (t.empty() || t.size() > 18)
        return 0;
    int64_t v = 0;
    for (const char ch : t) {
        if (ch < '0' || ch > '9')
            return 0;
        v = v * 10 + (ch - '0');
    }
    return v;
}

std::string ComprobarGeneracion(int numerosPool, const std::string& txtApuestas, int caballosMarcados) {
    if (numerosPool < kNumerosPorApuesta)
        return "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS";
    if (LeerApuestasAGenerar(txtApuestas) <= 0)
        return kErrorApuestasAGenerar;
    if (caballosMarcados != 1)
        return "AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO";
    return {};
}

ApuestasGeneradas GenerarApuestas(std::span<const uint8_t> pool, int caballo, int64_t cantidad, Generador& gen,
                                  const ProgresoGenerador& progreso, const std::atomic<bool>* detener) {
    ApuestasGeneradas r;
    r.caballo = caballo;
    const int p = static_cast<int>(pool.size());
    r.maximo = p <= kMaxNumero ? Binomial(p, kNumerosPorApuesta) : 0;
    if (cantidad > r.maximo) {
        r.excedido = true;
        return r;
    }
    if (cantidad <= 0)
        return r;
    r.apuestas.reserve(static_cast<size_t>(cantidad));
    std::array<int, kNumerosPorApuesta> c{};
    std::iota(c.begin(), c.end(), 0);
    // Selection sampling: rank t (of `total`) is taken with probability faltan / (total - t).
    const int64_t total = r.maximo;
    int64_t faltan = cantidad;
    for (int64_t t = 0; faltan > 0; ++t) {
        if (static_cast<int64_t>(Uniforme(gen, static_cast<uint64_t>(total - t))) < faltan) {
            Combinacion a{};
            for (size_t i = 0; i < a.size(); ++i)
                a[i] = pool[static_cast<size_t>(c[i])];
            r.apuestas.push_back(a);
            --faltan;
        }
        if (faltan > 0)
            SiguienteCombinacion(c, p);
        if ((t + 1) % kIntervaloGenerador == 0) {
            if (progreso)
                progreso(t + 1, total);
            if (detener != nullptr && detener->load(std::memory_order_relaxed)) {
                r.detenido = true;
                r.apuestas = {};
                return r;
            }
        }
    }
    if (progreso)
        progreso(total, total);
    return r;
}

std::vector<int> NumerosAlAzar(Generador& gen, int cuantos) {
    std::array<int, kMaxNumero + 1> lista{};
    std::iota(lista.begin(), lista.end(), 0);
    const int n = std::clamp(cuantos, 0, kMaxNumero);
    for (int k = 1; k <= n; ++k)
        std::swap(lista[static_cast<size_t>(k)], lista[static_cast<size_t>(gen.Indice1(kMaxNumero))]);
    return {lista.begin() + 1, lista.begin() + 1 + n};
}

int CaballoAlAzar(Generador& gen) {
    return gen.Indice1(kMaxCaballo);
}

} // namespace praxi
