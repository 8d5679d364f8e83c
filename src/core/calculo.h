#pragma once
// The calculation driver ("Calcular"): checks the selection, builds the initial bets, runs the
// filters, keeps the conditioned bets and either copies them as the result or reduces them.
// The steps are exposed one by one so that a window can run the long ones on a worker thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/filtros.h"
#include "core/juego.h"
#include "core/parametros_filtros.h"
#include "core/reduccion.h"

namespace praxi {

// The setup: everything a BASE carries, plus the origin of the bets.
struct Configuracion {
    Seleccion seleccion;
    CombinacionGanadora ganadora = kGanadoraInicial;
    bool desdeFichero = false; // optBase(1) "Desde fichero"; otherwise "Desde cero ..."
    std::string ficheroASCII;  // full path of the imported bet file (tooltip of txtFicheroASCII)
    InterruptoresFiltros chkFiltros{};
    ParametrosFiltros filtros;
    OpcionesReduccion reduccion;
};

// The inputs a calculation reads besides the setup: they come from their own files, not from a BASE.
struct Entradas {
    std::unique_ptr<ApuestasDeGrupos> grupos = std::make_unique<ApuestasDeGrupos>(); // reference groups
    std::vector<Combinacion> ApuestasImportadas; // the imported system: numbers, ascending rows, no repeats
};

// The engine's working area for one calculation: its own setup and inputs, and the tables it fills on the
// way. Only the calculation job (and the engine's tests) hold one; windows never see it.
struct EspacioCalculo {
    Configuracion cfg;
    Entradas entradas;
    NumerosJugados jugados;
    int32_t nApuestas = 0;
    std::vector<Combinacion> TablaApuestas; // positions; released once conditioned are built
    std::vector<uint8_t> ApuestaEliminada;
    std::vector<Combinacion> TablaCondicionadas; // positions, ascending rows
    std::vector<Combinacion> TablaReducidas;     // numbers
    bool TodasPresentes = false;
    EliminadasPorFiltro EliminadasFiltro{};
};

// The checks before a calculation. `rechazo` is the refusal message (nothing else happens then); `aviso` is the
// GRUPOS DE APUESTAS warning, after which chkFiltros(3) has been unticked.
struct Comprobacion {
    std::string rechazo;
    std::string aviso;
    bool Aceptada() const { return rechazo.empty(); }
};
Comprobacion ComprobarCalculo(Configuracion& cfg);

// NumerosJugados, the initial bets (every 6-subset of the marked numbers, or the imported
// system) and the filters. Returns the number of conditioned bets. Once `detener` is seen the
// work ends early and its tables mean nothing: the caller tests the flag and drops them.
int32_t GenerarYFiltrar(EspacioCalculo& e, const AvisoFiltro& aviso = {}, const std::atomic<bool>* detener = nullptr);

// Every 6-subset of positions 1..n in ascending lexicographic order.
std::vector<Combinacion> GenerarCombinaciones(int n);

// The conditioned bets, in order; releases the initial table and the removal flags.
void ConstruirCondicionadas(EspacioCalculo& e);

// Without reduction the conditioned bets, as numbers, become the result.
void CopiarSinReduccion(EspacioCalculo& e);

// The reduction's input for the current conditioned bets (normalises the option texts).
EntradaReduccion PrepararReduccion(EspacioCalculo& e);

// The counts and the end of a calculation (core/trabajo_calculo.h runs it).
struct ResultadoCalculo {
    // PorReducir: generated and filtered, the reduction is due; Detenido: stopped before a result.
    enum class Fin { Rechazado, SinCondicionadas, Copiado, Reducido, Error, PorReducir, Detenido };
    Fin fin = Fin::Rechazado;
    std::string mensaje; // refusal or error message, as the program shows it
    std::string aviso;   // warning shown on the way (GRUPOS DE APUESTAS)
    int32_t iniciales = 0;
    int32_t condicionadas = 0;
    int32_t reducidas = 0;   // what the reduced counter shows
    int32_t optimizadas = 0; // the size after the optimizer, when it runs (else reducidas)
    int64_t ciclo = 0;       // cycle that found the recorded result
    double ciclos = 0;       // nCiclos when the reduction ended
};
// The result of one calculation, kept by the program as its last result. Shared as
// `std::shared_ptr<const Calculo>` once made: whoever holds one sees it unchanged.
struct Calculo {
    ResultadoCalculo resumen;
    OpcionesReduccion reduccion;    // the options as the job read them (texts corrected)
    ParametrosReduccion parametros; // the same, as numbers
    double segundosOptimizar = 0;   // from the parameters
    NumerosJugados jugados;
    int32_t nApuestas = 0;                       // initial bets
    std::vector<Combinacion> TablaCondicionadas; // positions, ascending rows
    std::vector<Combinacion> TablaReducidas;     // numbers: the recorded result
    bool TodasPresentes = false;
    EliminadasPorFiltro EliminadasFiltro{};
    bool optimizado = false; // the optimizer improved the reduction's result

    EntradaReduccion Entrada() const { return {jugados, TablaCondicionadas, TodasPresentes, parametros}; }
};

// The program-wide state of one main window, kept apart by lifetime: the setup (what a BASE file holds,
// changed by the player), the inputs (changed when a file is loaded), and the last result (replaced whole
// by the next calculation or import, never changed in place). A test builds its own.
struct Estado {
    Configuracion cfg;
    Entradas entradas;
    std::shared_ptr<const Calculo> calculo = std::make_shared<const Calculo>(); // never null
};

// Replaces the last result by a copy of it with `cambio` applied; whoever holds the old one keeps it.
void CambiarCalculo(Estado& e, const std::function<void(Calculo&)>& cambio);

// The whole job on a program state, its tables taken back into `e` (core/trabajo_calculo.cpp).
ResultadoCalculo CalcularCombinacion(Estado& e, ObservadorReduccion& obs, std::atomic<bool>& detener,
                                     const AvisoFiltro& aviso = {});

// Message texts of the calculation.
inline constexpr const char* kAvisoMinimoNumeros = "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS";
inline constexpr const char* kAvisoUnCaballo = "AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO";
inline constexpr const char* kErrorCeroApuestas =
    "ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones";

} // namespace praxi
