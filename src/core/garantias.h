#pragma once
// Guarantees and prizes: what the current bets achieve against every combination of a reference
// system. A combination belongs to the row of the best number of hits any current bet makes on
// it; each cell (i, j) keeps the fewest and the most bets that hit exactly j numbers of a
// combination of row i. Synchronous and UI-free: progress through a callback, stop through a flag.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/juego.h"

namespace praxi {

// The reference system, by the position of optTipoGarantias.
enum class SistemaGarantias { Total = 0, Importado = 1, Condicionado = 2 };

// Positions of cboTipoGarantias: 0 is "Todas", 1..6 are "si N Aciertos".
inline constexpr int kTipoTodas = 0;
inline constexpr int kTipoSeis = 6;
// Start value of a cell's running minimum.
inline constexpr int32_t kMinimoInicial = 9999999;

// The highest row the type shows: every row for "Todas", otherwise rows N..0.
inline int FilaSuperior(int tipo) {
    return tipo == kTipoTodas ? kNumerosPorApuesta : tipo;
}

// One pair of AcumuladoCelda: a running maximum (from 0) and a running minimum (from 9999999).
struct Acumulado {
    int32_t maximo = 0;
    int32_t minimo = kMinimoInicial;
};

// The table of one type N.
struct TablaGarantias {
    int si = kTipoSeis;        // N: the reference combinations have N numbers; rows N..0
    int64_t combinaciones = 0; // reference combinations compared
    std::array<int32_t, kNumerosPorApuesta + 1> ContadorFila{};
    // [i][j]: bets hitting exactly j numbers of a combination of row i; only j <= i is used.
    std::array<std::array<Acumulado, kNumerosPorApuesta + 1>, kNumerosPorApuesta + 1> AcumuladoCelda{};
    // TOTAL only: fewest bets on the marked numbers that could guarantee Garantia() hits.
    std::optional<int64_t> cotaInferior;
    // Row of every reference combination, in the order the combinations are enumerated.
    std::vector<uint8_t> filaDe;

    // The guaranteed minimum: the lowest row holding a combination, -1 when there is none.
    int Garantia() const;
    // Percentage of the combinations in row i, in hundredths, rounded half up (1250 = 12.50 %).
    int64_t CentesimasFila(int i) const;
};

struct EntradaGarantias {
    std::span<const Combinacion> apuestas;              // the current bets, as numbers
    SistemaGarantias sistema = SistemaGarantias::Total; // reference system
    NumerosJugados jugados;                             // TOTAL: every N-subset of these numbers
    std::span<const Combinacion> referencia;            // IMPORTADO / CONDICIONADO: bets as numbers
    int tipo = kTipoSeis;                               // cboTipoGarantias position (0 "Todas", 1..6)
};

struct ResultadoGarantias {
    SistemaGarantias sistema = SistemaGarantias::Total;
    int tipo = kTipoSeis;
    int32_t apuestas = 0; // number of current bets
    // One table for "si N Aciertos" (IMPORTADO and CONDICIONADO always N = 6); for "Todas" (TOTAL
    // only) the tables of N = 6 down to 1, the first being the one the window shows.
    std::vector<TablaGarantias> tablas;
    bool detenido = false; // the stop flag was seen: no table is returned
};

// Called with the percentage done (0..100) each time it grows.
using ProgresoGarantias = std::function<void(int porcentaje)>;

// The whole calculation. IMPORTADO and CONDICIONADO use N = 6 whatever the type; "Todas" on them
// is the N = 6 table. The cost grows with the combinations plus the bets, never their product.
ResultadoGarantias CalcularGarantias(const EntradaGarantias& e, const ProgresoGarantias& progreso = {},
                                     const std::atomic<bool>* detener = nullptr);

// The combinations of row `fila` of `tabla` (computed from `e`), in enumeration order; a
// combination of N < 6 numbers fills slots 0..N-1 and leaves the others 0.
std::vector<Combinacion> CombinacionesDeFila(const EntradaGarantias& e, const TablaGarantias& tabla, int fila);

// Conditioned bets (positions into the marked numbers) as numbers.
std::vector<Combinacion> PosicionesANumeros(const NumerosJugados& jugados, std::span<const Combinacion> posiciones);

// The counting bound: ceil(C(v, N) / sum_{i >= t} C(6, i) C(v - 6, N - i)), exact in integers.
// No set of bets on v numbers guarantees t hits on every N-subset with fewer bets. v in 6..31.
int64_t CotaInferior(int v, int n, int t);

} // namespace praxi
