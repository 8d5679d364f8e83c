#pragma once
// Lotto designs: sets of six-number blocks on v points (0..v-1) such that every t of the points
// share at least g with some block. With t = 6 this is a full system's guarantee "g if 6"; the
// smaller t are the parts the split construction puts together. Plain C++, bit masks on 32 bits.

#include <atomic>
#include <cstdint>
#include <vector>

namespace praxi {

inline constexpr int kMaxPuntosDiseno = 31;

struct Diseno {
    int v = 0;                     // points
    int t = 0;                     // every t of them ...
    int g = 0;                     // ... share at least g with some block
    std::vector<uint32_t> bloques; // masks of six points (fewer only when v < 6)
};

// The plain count behind every stored or built design: how many t-subsets of the v points share
// fewer than g points with every block. Zero means the design keeps its guarantee.
int64_t ContarSinCubrir(const Diseno& d);

struct BusquedaDiseno {
    int v = 0;
    int t = 0;
    int g = 0;
    int bloques = 0;              // the size asked for
    uint64_t semilla = 1;         // the same seed and move limit repeat the search
    int64_t maxMovimientos = 0;   // moves tried before giving up
    std::vector<uint32_t> inicio; // where to start when it has `bloques` blocks; else at random
    // Prescribed symmetry: with k > 1 the blocks come in orbits of the permutation that turns
    // every run of k consecutive points (0..k-1, k..2k-1, ...; the last v % k points stay), so the
    // search moves whole orbits and has k times fewer choices. `bloques` is then a multiple of k and
    // block j * k + i is the first of its orbit turned i times.
    int simetria = 1;
};

// A local search (simulated annealing on the uncovered t-subsets, moves that swap one point of a
// block) for a design of exactly `bloques` blocks. Returns the blocks, or nothing when the move
// limit or `detener` came first.
std::vector<uint32_t> BuscarDiseno(const BusquedaDiseno& b, const std::atomic<bool>& detener);

} // namespace praxi
