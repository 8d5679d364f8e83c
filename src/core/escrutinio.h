#pragma once
// Scrutiny: every bet against a winning draw, tallied by prize category. One pass over the
// bets with a bit mask per bet (popcount of the AND with the winning mask) and no allocation
// inside the loop; the per-bet categories stay in a flat array so that a slip view never
// recomputes them.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/juego.h"
#include "core/sistema_importado.h"

namespace praxi {

// The 14 prize categories, in the order of PremiosPorCategoria: 6+C, 6, 5+C, 5, ..., 0+C, 0
// (k+C = k winning numbers and the winning horse; k alone = without it).
inline constexpr int kCategorias = 14;
inline constexpr std::array<const char*, kCategorias> kNombresCategoria{"6+C", "6",   "5+C", "5",   "4+C", "4",   "3+C",
                                                                        "3",   "2+C", "2",   "1+C", "1",   "0+C", "0"};
// Categories 0..kCategoriasConPremio-1 (6+C down to 3+C) carry a prize.
inline constexpr int kCategoriasConPremio = 7;

using PremiosPorCategoria = std::array<int32_t, kCategorias>;

constexpr int Categoria(int aciertos, bool caballo) {
    return 2 * (kNumerosPorApuesta - aciertos) + (caballo ? 0 : 1);
}
constexpr int AciertosDeCategoria(int categoria) {
    return kNumerosPorApuesta - categoria / 2;
}
constexpr bool CaballoDeCategoria(int categoria) {
    return categoria % 2 == 0;
}

inline constexpr const char* kAvisoEscrutar =
    "AVISO: HAY QUE SELECCIONAR 6 NUMEROS Y 1 NUMERO DE CABALLO PARA ESCRUTAR";

// The winning grid collected into CombinacionGanadora: the marked numbers ascending in slots
// 1..6 (the first six when more are marked), the marked horse in slot 7 (the highest), 0 where
// unset. Valid with 6 numbers and 1 horse, or with nothing at all.
struct GanadoraRecogida {
    CombinacionGanadora ganadora{};
    bool valida = false;
};
GanadoraRecogida RecogerGanadora(const Seleccion& marcas);

// A stored combination is valid when it is six ascending numbers 1..31 and a horse 1..12, or
// all zero (the empty draw, after which every bet counts in "0").
bool GanadoraValida(const CombinacionGanadora& g);

// The marks of a winning combination, for restoring the grid.
Seleccion MarcasDeGanadora(const CombinacionGanadora& g);

struct Escrutinio {
    std::vector<uint8_t> categoria; // per bet 0..N-1: index into the categories
    PremiosPorCategoria premios{};  // PremiosPorCategoria
    int32_t apuestas = 0;           // N
    int32_t boletos = 0;            // S = N / 6 rounded up
    bool detenido = false;          // the stop flag was seen: the tallies are incomplete

    int Aciertos(int32_t j) const { return AciertosDeCategoria(categoria[static_cast<size_t>(j)]); }
    bool CaballoAcertado(int32_t j) const { return CaballoDeCategoria(categoria[static_cast<size_t>(j)]); }
};

// Called with the bets done so far, every kIntervaloEscrutinio bets.
inline constexpr int32_t kIntervaloEscrutinio = 8000;
using ProgresoEscrutinio = std::function<void(int32_t hechas)>;

// TablaEscrutinio of the current combination: every reduced bet with the combination's horse.
std::vector<ApuestaConCaballo> TablaEscrutinioDe(std::span<const Combinacion> reducidas, int caballo);

// Scrutinises the bets of TablaEscrutinio (numbers ascending in slots 0..5, horse in slot 6)
// against `g`, which the caller has checked with GanadoraValida.
Escrutinio Escrutar(std::span<const ApuestaConCaballo> tabla, const CombinacionGanadora& g,
                    const ProgresoEscrutinio& progreso = {}, const std::atomic<bool>* detener = nullptr);

// Number of slips of N bets: six bets a slip.
constexpr int32_t BoletosDe(int32_t apuestas) {
    return (apuestas + kNumerosPorApuesta - 1) / kNumerosPorApuesta;
}

// What slip s (1-based) of N bets shows: its first bet (0-based index into the tables), how
// many bets it holds (6, fewer on the last slip, 0 when there are none) and which navigation
// buttons are enabled (">" and ">>" exactly when 6s < N; "<" and "<<" exactly when s != 1).
struct VistaBoleto {
    int32_t primera = 0;
    int apuestas = 0;
    bool avanzar = false;
    bool retroceder = false;
};
VistaBoleto Boleto(int32_t s, int32_t apuestas);

// The slip number typed in "Ir Nº Boleto :" when it names a slip (0 < v <= S), otherwise 0.
int32_t LeerIrBoleto(const std::string& texto, int32_t boletos);
// "ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y " followed by S.
std::string ErrorIrBoleto(int32_t boletos);

// Colour of a bet's result box by category: grey for 0..3 hits without the horse and 0..2 with
// it, light yellow for 3+C, 4 and 4+C, light green for 5 and more. The box's text is the
// category's name ("0+C", "5").
enum class ColorResultado { Gris, AmarilloClaro, VerdeClaro };
constexpr ColorResultado ColorDeCategoria(int categoria) {
    return categoria < Categoria(4, true)     ? ColorResultado::VerdeClaro
           : categoria < kCategoriasConPremio ? ColorResultado::AmarilloClaro
                                              : ColorResultado::Gris;
}

} // namespace praxi
