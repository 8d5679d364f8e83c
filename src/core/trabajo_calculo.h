#pragma once
// The calculation job: checks -> generate -> filter -> reduce (cycles, threads) -> optimize, from a
// copy of what it reads to an immutable result. Every front end runs this one road: the command
// line in a single call (EjecutarCalculo), the main window in its two visible steps (Generar while
// the waiting panel shows, ReducirYOptimizar in the process window), each on a worker thread.
// Progress goes through one observer; one stop flag ends the run early.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/calculo.h"
#include "core/optimizacion.h"

namespace praxi {

// What the job reads: a copy, so the caller's state may change while it runs.
struct ParametrosCalculo {
    Configuracion cfg;                           // the setup (what a BASE holds, and the origin)
    ApuestasDeGrupos grupos;                     // bets of the reference groups
    std::vector<Combinacion> ApuestasImportadas; // the imported system
    int hilos = 0;                               // threads for the cycles and the optimizer (0: every core)
    double segundosOptimizar = 0;                // optimizer's time limit (0: until stopped)

    // The job's copy of a program state.
    static ParametrosCalculo Desde(const Estado& e);
};

// The engines the job calls; empty: the real ones. Tests put their own in.
using MotorGeneracion = std::function<int32_t(EspacioCalculo&, const AvisoFiltro&, const std::atomic<bool>*)>;
using MotorReduccion =
    std::function<ResultadoReduccion(const EntradaReduccion&, ObservadorReduccion&, std::atomic<bool>&)>;
struct MotoresCalculo {
    MotorGeneracion generar;
    MotorReduccion reducir;
};

// Everything the job reports, on the thread that runs it (the reduction's calls as its observer
// documents). The optimizer runs only when Optimizar says so.
class ObservadorCalculo : public ObservadorReduccion {
public:
    // A filter starts (its index).
    virtual void Filtrando(int /*filtro*/) {}
    // The reduction has ended; `detenida`: the stop flag ended it.
    virtual void ReduccionTerminada(bool /*detenida*/) {}
    // Asked after a reduction that recorded a result, and once more after the stop flag was
    // cleared for the optimizer (`detenida` false then), so a stop asked in between still counts.
    virtual bool Optimizar(bool /*detenida*/) { return false; }
    // The optimizer starts.
    virtual void Optimizando() {}
    // The optimizer found a better set: its bets as numbers and the conditioned bets it covers.
    virtual void Optimizado(const std::vector<Combinacion>& /*numeros*/, int64_t /*cubiertas*/) {}
};

// Step one: the checks, generation and filters, and the copied result when no reduction is
// needed. resumen.fin is PorReducir when step two is due, Detenido when the stop flag ended it.
// The two steps throw what the engines throw; EjecutarCalculo turns it into Fin::Error.
Calculo Generar(ParametrosCalculo p, ObservadorCalculo& obs, const std::atomic<bool>& detener,
                const MotorGeneracion& generar = {});

// Step two's outcome: the reduction's result, improved by the optimizer when it ran.
struct ReduccionOptimizada {
    ResultadoReduccion reduccion;
    int32_t reducidas = 0; // size of the reduction's own result (0: none recorded)
    bool optimizado = false;
};

// Step two: the reduction, then the optimizer when the observer asks for it. The stop flag is
// cleared between the two, so a stop that ended the cycles does not end the optimizer.
ReduccionOptimizada ReducirYOptimizar(const EntradaReduccion& e, double segundosOptimizar, ObservadorCalculo& obs,
                                      std::atomic<bool>& detener, const MotorReduccion& reducir = {});

// Puts step two's outcome into the result of step one.
void Completar(Calculo& c, ReduccionOptimizada r);

// The whole job in one synchronous call.
std::shared_ptr<const Calculo> EjecutarCalculo(ParametrosCalculo p, ObservadorCalculo& obs, std::atomic<bool>& detener,
                                               const MotoresCalculo& motores = {});

// A result becomes the state's last result (the corrected reduction texts go into its setup; a
// reduction that recorded nothing keeps the previous result's bets, as a stopped run does).
void AdoptarCalculo(Estado& e, std::shared_ptr<const Calculo> c);

} // namespace praxi
