#pragma once
// Internals of the optimizer: one search on its own state, which a thread runs in stretches of
// moves. Bets are bit masks over the marked positions; a conditioned bet is found from its mask
// through its colex rank. The table of conditioned masks is built once and shared, read-only, by
// every search; the counts, weights and the list of uncovered bets are each search's own.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/aleatorio.h"
#include "core/juego.h"
#include "core/reduccion_interno.h"

namespace praxi::optimizacion {

using Reloj = std::chrono::steady_clock;

// Set bits of a 32-bit mask without the library call a build for the base instruction set makes.
inline int Bits(uint32_t m) {
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    return static_cast<int>((((m + (m >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Colex rank of a set of positions given as a mask, a byte at a time: each byte's share depends
// only on its bits and on how many positions lie below it, so four lookups in a table that
// stays in the first-level cache replace a walk over the bits.
struct TablaRangos {
    int32_t v[4][kNumerosPorApuesta + 1][256]{};
    uint8_t bits[256]{};
    TablaRangos();
    int32_t Rango(uint32_t m) const {
        const uint32_t b0 = m & 255u, b1 = (m >> 8) & 255u, b2 = (m >> 16) & 255u, b3 = m >> 24;
        const int c0 = bits[b0], c1 = c0 + bits[b1], c2 = c1 + bits[b2];
        return v[0][0][b0] + v[1][c0][b1] + v[2][c1][b2] + v[3][c2][b3];
    }
};

// What every search reads and none changes.
struct Tablero {
    int n = 0;                          // marked positions
    int k = 0;                          // guarantee: numbers a bet must share with a conditioned bet
    uint32_t todas = 0;                 // mask of every marked position
    TablaRangos rangos;                 // colex ranks
    std::vector<uint32_t> mascara;      // by rank: the conditioned bet's mask, 0: not conditioned
    std::vector<int32_t> condicionadas; // ranks of the conditioned bets, in input order
    std::vector<uint32_t> inicio;       // the set to improve, as masks
    int64_t maxSinCubrir = 0;           // uncovered bets the guarantee allows
    bool tamanoFijo = false;            // number mode short of a full cover: same size, more covered
    int64_t costeMovimiento = 1;        // rank lookups of one move

    int32_t Indice(uint32_t m) const { return rangos.Rango(m); }
    bool Condicionada(uint32_t m) const { return mascara[static_cast<size_t>(Indice(m))] != 0; }
};

// Builds the shared table from the conditioned bets (positions) and the set to improve
// (numbers). False when they are not distinct conditioned bets over the marked positions.
bool ConstruirTablero(Tablero& t, const NumerosJugados& jugados, const std::vector<Combinacion>& condicionadas,
                      const std::vector<Combinacion>& reducidas);

class Busqueda {
public:
    Busqueda(const Tablero& t, uint64_t semilla);

    // Runs until `movimientos` more moves, `hasta`, the stop flag, or the search has nothing
    // left to do. Records the best set it reaches on the way.
    void Correr(int64_t movimientos, Reloj::time_point hasta, bool conReloj, const std::atomic<bool>& detener);
    // Continues from another search's set (its own weights and generator stay).
    void Adoptar(const std::vector<uint32_t>& elegidas);

    const std::vector<uint32_t>& Elegidas() const { return elegidas_; }
    int64_t SinCubrir() const { return static_cast<int64_t>(sinCubrir_.size()); }
    // Best set reached: fewest bets keeping the guarantee, or (fixed size) fewest uncovered.
    const std::vector<uint32_t>& Mejor() const { return mejor_; }
    size_t TamanoMejor() const { return tamanoMejor_; }
    int64_t MejorSinCubrir() const { return mejorSinCubrir_; }
    bool Terminada() const { return terminada_; }
    int64_t Movimientos() const { return movimientos_; }

private:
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
    bool Anotar();

    const Tablero& t_;
    std::vector<int32_t> peso_;      // weight of each conditioned bet while uncovered
    std::vector<int32_t> cuenta_;    // chosen bets covering each conditioned bet; kAjena elsewhere
    std::vector<int32_t> sinCubrir_; // the uncovered conditioned bets
    std::vector<int32_t> lugar_;     // place in sinCubrir_, -1: covered
    std::vector<uint32_t> elegidas_; // the chosen bets
    std::vector<uint32_t> subW_, subA_, subK_;
    Generador gen_;
    int64_t movimientos_ = 0;
    std::vector<uint32_t> mejor_;
    size_t tamanoMejor_ = 0;
    int64_t mejorSinCubrir_ = 0;
    bool terminada_ = false;
};

} // namespace praxi::optimizacion
