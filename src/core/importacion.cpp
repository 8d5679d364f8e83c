#include "core/importacion.h"

namespace praxi {

void AdoptarSistemaImportado(Estado& e, const std::array<int32_t, kMaxNumero + 1>& aparicionesNumero,
                             const ContadorCaballos& aparicionesCaballo, std::vector<Combinacion> distintas,
                             const std::string& ruta) {
    Seleccion& s = e.cfg.seleccion;
    s.DesmarcarNumeros();
    s.DesmarcarCaballos();
    for (int x = 1; x <= kMaxNumero; ++x)
        s.NumeroMarcado[x] = aparicionesNumero[x] > 0;
    for (int x = 1; x <= kMaxCaballo; ++x)
        s.CaballoMarcado[x] = aparicionesCaballo[x] > 0;
    e.cfg.desdeFichero = true;
    e.cfg.ficheroASCII = ruta;
    // The imported bets are the result on show until the next calculation.
    CambiarCalculo(e, [&s, &distintas](Calculo& c) {
        c.jugados = NumerosJugados::Desde(s);
        c.TablaReducidas = distintas;
    });
    e.entradas.ApuestasImportadas = std::move(distintas);
}

void DescartarSistemaImportado(Estado& e) {
    e.cfg.seleccion.DesmarcarNumeros();
    e.cfg.seleccion.DesmarcarCaballos();
    std::vector<Combinacion>().swap(e.entradas.ApuestasImportadas);
}

} // namespace praxi
