#include "core/filtros.h"

namespace praxi {

const std::array<NombresFiltro, kNumFiltros> kNombresFiltros{{
    {"Distancias", "Filtrando ... Distancias", "DISTANCIAS", "DISTANCIAS: "},
    {"Grupos de Números", "Filtrando ... Grupos de Números", "GRUPOS", "GRUPOS DE NUMEROS: "},
    {"Grupos Relacionados", "Filtrando ... Grupos Relacionados", "GRUPOSRELACIONADOS", "GRUPOS RELACIONADOS: "},
    {"Grupos de Apuestas", "Filtrando ... Grupos de Apuestas", "GRUPOSDEAPUESTAS", "GRUPOS DE APUESTAS: "},
    {"Pares e Impares", "Filtrando ... Pares e Impares", "PARESIMPARES", "PARES E IMPARES: "},
    {"Seguidos", "Filtrando ... Seguidos", "SEGUIDOS", "SEGUIDOS: "},
    {"Sumas", "Filtrando ... Sumas", "SUMAS", "SUMAS: "},
    {"Terminaciones", "Filtrando ... Terminaciones", "TERMINACIONES", "TERMINACIONES: "},
    {"Posiciones", "Filtrando ... Posiciones", "POSICIONES", "POSICIONES: "},
}};

const std::array<std::string_view, 12> kFigurasSeguidos{
    "", "6-0", "5-1", "4-2", "4-1-1", "3-3", "3-2-1", "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1", "1-1-1-1-1-1"};

const std::array<std::string_view, 11> kFigurasTerminaciones{
    "", "5-1", "4-2", "4-1-1", "3-3", "3-2-1", "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1", "1-1-1-1-1-1"};

} // namespace praxi
