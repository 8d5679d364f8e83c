/*
 * Puts every filter parameter back to its starting value: flag tables and limits to zero, group
 * block selectors to 1, and the endings sum range to 2..53; for one GRUPOS DE APUESTAS group, it
 * also resets each bet's accepted hit range to 0..6.
 */
#include "core/parametros_filtros.h"

namespace praxi {

void InicializarFiltros(ParametrosFiltros& p) {
    p.DistanciaMinima.fill(0);
    p.DistanciaMaxima.fill(0);
    for (auto& fila : p.TerminadosEn)
        fila.fill(0);
    p.FigurasTerminaciones.fill(0);
    p.SumaTerminacionesMinimo = 2;
    p.SumaTerminacionesMaximo = 53;
    p.SumaMinima.fill(0);
    p.SumaMaxima.fill(0);
    p.ParesActivos.fill(0);
    p.NumerosSeguidos.fill(0);
    p.FigurasSeguidos.fill(0);
    p.BloqueGrupos = 1;
    for (auto& fila : p.GruposNumeros)
        fila.fill(0);
    for (auto& fila : p.GruposAciertos)
        fila.fill(0);
    p.BloqueGruposRelacionados = 1;
    for (auto& fila : p.SubgruposNumeros)
        fila.fill(0);
    for (auto& fila : p.CondicionesAciertos)
        fila.fill(0);
    p.BloqueGruposApuestas = 1;
    for (auto& nombre : p.NombreFicheroGrupo)
        nombre.clear();
    p.NumeroApuestasGrupo.fill(0);
    p.AciertosMinimoGrupo.fill(0);
    p.AciertosMaximoGrupo.fill(0);
    for (auto& fila : p.NumerosPosicion)
        fila.fill(0);
}

// Covers all 5001 slots of group g, including the unused index 0 and slots beyond the group's bet
// count.
void ApuestasDeGrupos::ReiniciarRangos(int g) {
    for (auto& a : grupo[g]) {
        a.minimo = 0;
        a.maximo = 6;
    }
}

} // namespace praxi
