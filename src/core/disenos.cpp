// Stored designs and the split construction. A draw of six that puts fewer than mA of its numbers
// in part A puts at least 7 - mA in part B; so a design on A for its mA-subsets and one on B for
// its (7 - mA)-subsets together give "g if 6" on A and B. The same reasoning splits a part again
// (mA + mB = t + 1 for a part whose t-subsets must be met), so every cell is the cheapest of its
// stored design and its splits.
#include "core/disenos.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "core/disenos_datos.h"

namespace praxi {

namespace {

std::string_view SiguienteLinea(std::string_view& resto) {
    const size_t fin = resto.find('\n');
    const std::string_view linea = resto.substr(0, fin);
    resto = fin == std::string_view::npos ? std::string_view{} : resto.substr(fin + 1);
    return linea;
}

uint32_t LeerBloque(std::string_view linea, int v) {
    uint32_t m = 0;
    int puntos = 0;
    const char* p = linea.data();
    const char* fin = p + linea.size();
    while (p < fin) {
        if (*p == ' ' || *p == '\t' || *p == '\r') {
            ++p;
            continue;
        }
        int x = 0;
        const auto [q, ec] = std::from_chars(p, fin, x);
        if (ec != std::errc{} || x < 1 || x > v || (m >> (x - 1) & 1) != 0)
            throw std::invalid_argument("punto de diseño no válido");
        m |= uint32_t{1} << (x - 1);
        ++puntos;
        p = q;
    }
    if (puntos != std::min(v, kNumerosPorApuesta))
        throw std::invalid_argument("bloque de diseño sin seis puntos");
    return m;
}

constexpr int kSinDiseno = std::numeric_limits<int>::max() / 4;

// The cheapest way to meet every t-subset of v points with g common, for one g: sizes first,
// then the blocks of the chosen way.
class Construccion {
public:
    explicit Construccion(int g) : g_(g) {
        for (auto& fila : coste_)
            fila.fill(-1);
    }

    int Coste(int v, int t) {
        int& c = coste_[static_cast<size_t>(v)][static_cast<size_t>(t)];
        if (c >= 0)
            return c;
        if (v < t)
            return c = 0;
        if (v <= kNumerosPorApuesta)
            return c = 1;
        const std::optional<Diseno> guardado = DisenoGuardado(v, t, g_);
        c = guardado ? static_cast<int>(guardado->bloques.size()) : kSinDiseno;
        for (int mA = g_; mA <= t + 1 - g_; ++mA)
            for (int a = 1; a < v; ++a)
                c = std::min(c, Coste(a, mA) + Coste(v - a, t + 1 - mA));
        return c;
    }

    // Blocks (masks of the given points, up to six of them) of the cheapest way.
    void Bloques(const std::vector<int>& puntos, int t, std::vector<uint32_t>& salida) {
        const int v = static_cast<int>(puntos.size());
        const int c = Coste(v, t);
        if (c == 0)
            return;
        if (v <= kNumerosPorApuesta) {
            salida.push_back(Mascara(puntos, Todos(v)));
            return;
        }
        const std::optional<Diseno> guardado = DisenoGuardado(v, t, g_);
        if (guardado && static_cast<int>(guardado->bloques.size()) == c) {
            for (uint32_t b : guardado->bloques)
                salida.push_back(Mascara(puntos, b));
            return;
        }
        for (int mA = g_; mA <= t + 1 - g_; ++mA)
            for (int a = 1; a < v; ++a)
                if (Coste(a, mA) + Coste(v - a, t + 1 - mA) == c) {
                    Bloques({puntos.begin(), puntos.begin() + a}, mA, salida);
                    Bloques({puntos.begin() + a, puntos.end()}, t + 1 - mA, salida);
                    return;
                }
    }

private:
    static uint32_t Todos(int v) { return (uint32_t{1} << v) - 1; }
    static uint32_t Mascara(const std::vector<int>& puntos, uint32_t local) {
        uint32_t m = 0;
        for (uint32_t r = local; r != 0; r &= r - 1)
            m |= uint32_t{1} << puntos[static_cast<size_t>(std::countr_zero(r))];
        return m;
    }

    int g_;
    std::array<std::array<int, 8>, kMaxPuntosDiseno + 1> coste_{};
};

// A block from a part of fewer than six points takes the lowest points it lacks; a repeated
// block after that is dropped.
std::vector<uint32_t> Completar(std::vector<uint32_t> bloques) {
    for (uint32_t& b : bloques)
        for (uint32_t p = 1; std::popcount(b) < kNumerosPorApuesta; p <<= 1)
            b |= p;
    std::vector<uint32_t> unicos;
    for (uint32_t b : bloques)
        if (std::find(unicos.begin(), unicos.end(), b) == unicos.end())
            unicos.push_back(b);
    return unicos;
}

} // namespace

Diseno LeerDiseno(int v, int t, int g, std::string_view texto) {
    Diseno d{v, t, g, {}};
    for (std::string_view resto = texto; !resto.empty();) {
        const std::string_view linea = SiguienteLinea(resto);
        if (linea.empty() || linea.front() == '#' || linea.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        d.bloques.push_back(LeerBloque(linea, v));
    }
    return d;
}

std::string EscribirDiseno(const Diseno& d, std::string_view comentario) {
    std::ostringstream s;
    s << "# " << comentario << '\n';
    for (uint32_t b : d.bloques) {
        const char* sep = "";
        for (uint32_t m = b; m != 0; m &= m - 1) {
            s << sep << std::countr_zero(m) + 1;
            sep = " ";
        }
        s << '\n';
    }
    return s.str();
}

std::optional<Diseno> DisenoGuardado(int v, int t, int g) {
    for (const TextoDiseno& x : TextosDisenos())
        if (x.v == v && x.t == t && x.g == g)
            return LeerDiseno(v, t, g, x.texto);
    return std::nullopt;
}

std::vector<Diseno> DisenosGuardados() {
    std::vector<Diseno> r;
    for (const TextoDiseno& x : TextosDisenos())
        r.push_back(LeerDiseno(x.v, x.t, x.g, x.texto));
    return r;
}

std::vector<uint32_t> MejorDiseno(int v, int t, int g) {
    if (v <= kNumerosPorApuesta || v > kMaxPuntosDiseno || t < 1 || t > kNumerosPorApuesta || g < 1 || g > t)
        return {};
    Construccion c(g);
    if (c.Coste(v, t) >= kSinDiseno)
        return {};
    std::vector<int> puntos(static_cast<size_t>(v));
    for (int i = 0; i < v; ++i)
        puntos[static_cast<size_t>(i)] = i;
    std::vector<uint32_t> bloques;
    c.Bloques(puntos, t, bloques);
    return Completar(std::move(bloques));
}

std::vector<Combinacion> SistemaCompletoEnNumeros(const NumerosJugados& jugados, int g) {
    std::vector<Combinacion> r;
    for (uint32_t b : MejorDiseno(jugados.n, kNumerosPorApuesta, g)) {
        Combinacion c{};
        size_t i = 0;
        for (uint32_t m = b; m != 0; m &= m - 1)
            c[i++] = jugados.numero[static_cast<size_t>(std::countr_zero(m)) + 1];
        r.push_back(c);
    }
    return r;
}

} // namespace praxi
