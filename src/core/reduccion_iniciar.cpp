// IniciarReduccion: builds the engine's tables and runs the variant the options call for.
#include "core/reduccion_interno.h"

namespace praxi {

// Coverage runs for tipo up to 2 when at most 24 numbers are played, and up to 1 otherwise. For
// example, n = 30 with tipo 2 goes to PorOrden or PorPorcentaje. The tipo here is not clamped.
VarianteReduccion ElegirVariante(int nNumerosJugados, const ParametrosReduccion& p) {
    const int ultimaCobertura = nNumerosJugados <= 24 ? 2 : 1;
    if (p.tipo <= ultimaCobertura)
        return VarianteReduccion::Cobertura;
    if (p.porNumero || p.porcentaje == 100)
        return VarianteReduccion::PorOrden;
    return VarianteReduccion::PorPorcentaje;
}

ResultadoReduccion IniciarReduccion(const EntradaReduccion& e, ObservadorReduccion& obs, std::atomic<bool>& detener) {
    using namespace reduccion;
    // No conditioned bets, or fewer numbers than a bet needs, give an empty result.
    if (e.TablaCondicionadas.empty() || e.jugados.n < kNumerosPorApuesta)
        return {};
    TablaReduccion tabla;
    tabla.Construir(e);
    Ejecucion x(e, tabla, obs, detener);
    x.nCiclos = 0;
    x.ProgresoForzado(0);
    x.obs.Estado("0");
    // Coverage takes twice the clamped tipo as a set distance: tipo 1 gives 2, bets sharing five
    // numbers.
    const int tipo = e.opciones.tipo < 0 ? 0 : (e.opciones.tipo > 4 ? 4 : e.opciones.tipo);
    switch (ElegirVariante(e.jugados.n, e.opciones)) {
    case VarianteReduccion::Cobertura:
        ReducirPorCobertura(x, 2 * tipo);
        break;
    case VarianteReduccion::PorOrden:
        ReducirPorOrden(x, tipo);
        break;
    case VarianteReduccion::PorPorcentaje:
        ReducirPorPorcentaje(x, tipo);
        break;
    }
    x.ProgresoForzado(0);
    x.resultado.nCiclos = static_cast<double>(x.nCiclos);
    return std::move(x.resultado);
}

} // namespace praxi
