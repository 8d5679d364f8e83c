// Searches a smaller design for one cell and writes it to data/disenos when it beats the stored
// one: praxi_buscar_disenos CARPETA V T G SEGUNDOS [SEMILLA [SIMETRIA]]. Starts from the best the
// program already knows (stored or built from stored parts), drops the block whose loss uncovers
// least and searches the rest until it covers again, while time is left. With SIMETRIA k > 1 it
// searches instead, from random starts, designs made of whole orbits of a permutation of order k
// (see BusquedaDiseno), each time one orbit fewer than the best known: a much smaller space, where
// the larger records are usually found. Exit status 0: a smaller design was written; 1: none found;
// 2: bad arguments or an unwritable file.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "core/diseno_lotto.h"
#include "core/disenos.h"

using namespace praxi;

namespace {

std::vector<uint32_t> SinElPeor(const Diseno& d) {
    size_t peor = 0;
    int64_t menos = -1;
    for (size_t i = 0; i < d.bloques.size(); ++i) {
        Diseno sin = d;
        sin.bloques.erase(sin.bloques.begin() + static_cast<std::ptrdiff_t>(i));
        const int64_t n = ContarSinCubrir(sin);
        if (menos < 0 || n < menos) {
            menos = n;
            peor = i;
        }
    }
    std::vector<uint32_t> r = d.bloques;
    r.erase(r.begin() + static_cast<std::ptrdiff_t>(peor));
    return r;
}

int64_t Binomial(int n, int k) {
    int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// A first design when the program knows none: blocks at random, from the count that could meet
// every subset without overlap upwards.
Diseno Inicial(int v, int t, int g, uint64_t semilla) {
    Diseno d{v, t, g, MejorDiseno(v, t, g)};
    int64_t porBloque = 0;
    for (int i = g; i <= t; ++i)
        porBloque += Binomial(6, i) * Binomial(v - 6, t - i);
    const std::atomic<bool> nunca{false};
    for (auto b = static_cast<int>((Binomial(v, t) + porBloque - 1) / porBloque); d.bloques.empty(); b += 1 + b / 8)
        d.bloques = BuscarDiseno({v, t, g, b, semilla, 2'000'000, {}}, nunca);
    return d;
}

std::optional<Diseno> LeerFichero(const std::string& fichero, int v, int t, int g) {
    std::ifstream f(fichero);
    if (!f)
        return std::nullopt;
    std::ostringstream texto;
    texto << f.rdbuf();
    Diseno d = LeerDiseno(v, t, g, texto.str());
    if (ContarSinCubrir(d) != 0)
        return std::nullopt;
    return d;
}

// Blocks of an orbit may coincide when a block is fixed by some turn of the permutation.
std::vector<uint32_t> SinRepetir(std::vector<uint32_t> b) {
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return b;
}

// Each improvement is written at once, so a long run that is stopped loses nothing.
class Mejor {
public:
    Mejor(std::string fichero, Diseno d, size_t conocido)
        : fichero_(std::move(fichero)), d_(std::move(d)), conocido_(conocido) {}
    const Diseno& diseno() const { return d_; }
    bool escrito() const { return escrito_; }

    // Takes the blocks when they are fewer. False when the file cannot be written.
    bool Proponer(std::vector<uint32_t> bloques) {
        if (bloques.empty() || bloques.size() >= d_.bloques.size())
            return true;
        d_.bloques = std::move(bloques);
        return Escribir();
    }

    // Writes the design when it beats the file's and keeps its guarantee.
    bool Escribir() {
        if (d_.bloques.size() >= conocido_ || ContarSinCubrir(d_) != 0)
            return true;
        std::ofstream salida(fichero_, std::ios::trunc);
        salida << EscribirDiseno(d_, "v=" + std::to_string(d_.v) + " t=" + std::to_string(d_.t) +
                                         " g=" + std::to_string(d_.g) +
                                         " bloques=" + std::to_string(d_.bloques.size()) + " (scripts/disenos)");
        if (!salida.flush()) {
            std::cerr << "no se ha podido escribir " << fichero_ << '\n';
            return false;
        }
        escrito_ = true;
        std::cout << fichero_ << ": " << d_.bloques.size() << " bloques" << std::endl;
        return true;
    }

private:
    std::string fichero_;
    Diseno d_;
    size_t conocido_;
    bool escrito_ = false;
};

template <typename Q> bool BuscarConSimetria(Mejor& mejor, int k, uint64_t semilla, Q quedan) {
    const std::atomic<bool> nunca{false};
    const Diseno& d = mejor.diseno();
    while (quedan() && d.bloques.size() > static_cast<size_t>(k)) {
        const int orbitas = static_cast<int>(d.bloques.size() - 1) / k;
        const BusquedaDiseno b{d.v, d.t, d.g, orbitas * k, ++semilla, 1'000'000, {}, k};
        if (!mejor.Proponer(SinRepetir(BuscarDiseno(b, nunca))))
            return false;
    }
    return true;
}

template <typename Q> bool BuscarSinSimetria(Mejor& mejor, uint64_t semilla, Q quedan) {
    const std::atomic<bool> nunca{false};
    const Diseno& d = mejor.diseno();
    while (quedan() && d.bloques.size() > 1) {
        const BusquedaDiseno b{d.v,       d.t,       d.g,         static_cast<int>(d.bloques.size()) - 1,
                               ++semilla, 1'000'000, SinElPeor(d)};
        if (!mejor.Proponer(BuscarDiseno(b, nunca)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "uso: praxi_buscar_disenos CARPETA V T G SEGUNDOS [SEMILLA [SIMETRIA]]\n";
        return 2;
    }
    const std::string carpeta = argv[1];
    const int v = std::atoi(argv[2]);
    const int t = std::atoi(argv[3]);
    const int g = std::atoi(argv[4]);
    const double segundos = std::atof(argv[5]);
    uint64_t semilla = argc > 6 ? std::strtoull(argv[6], nullptr, 10) : 1;
    const int simetria = argc > 7 ? std::atoi(argv[7]) : 1;
    if (v < 7 || v > kMaxPuntosDiseno || t < 1 || t > 6 || g < 1 || g > t || simetria < 1 || simetria > 8) {
        std::cerr << "celda no válida\n";
        return 2;
    }
    const auto inicio = std::chrono::steady_clock::now();
    auto quedan = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() < segundos;
    };
    const std::string fichero =
        carpeta + "/v" + std::to_string(v) + "-t" + std::to_string(t) + "-g" + std::to_string(g) + ".txt";
    // The file, not the designs built into this program: a run may follow another without a build.
    const std::optional<Diseno> guardado = LeerFichero(fichero, v, t, g);
    const size_t conocido = guardado ? guardado->bloques.size() : SIZE_MAX;
    Diseno inicial = Inicial(v, t, g, semilla);
    if (guardado && guardado->bloques.size() <= inicial.bloques.size())
        inicial = *guardado;
    Mejor mejor(fichero, std::move(inicial), conocido);
    const bool bien = mejor.Escribir() && (simetria > 1 ? BuscarConSimetria(mejor, simetria, semilla, quedan)
                                                        : BuscarSinSimetria(mejor, semilla, quedan));
    if (!bien)
        return 2;
    return mejor.escrito() ? 0 : 1;
}
