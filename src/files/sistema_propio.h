#pragma once
// Files of the own-systems window: the destination numbers and horses taken from a BASE file,
// the percentage lines of the origin numbers and the report of a transferred system.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "core/sistema_propio.h"
#include "files/formato.h"

namespace praxi::ficheros {

inline constexpr const char* kFicheroSistemaPropio = "PRAXILANDOR_SISTEMA_PROPIO.txt";

// The combination of a BASE file as the destination of a system. `leida` is false when the file
// holds no COMBINACION element (the selection is then left as it was); items that are not a
// number of the game are skipped. `error` is set only when the file does not parse.
struct [[nodiscard]] DestinoBase {
    QString error;
    bool leida = false;
    std::array<bool, kMaxNumero + 1> numeros{};
    std::array<bool, kMaxCaballo + 1> caballos{};
};
DestinoBase LeerDestinoBase(const QString& ruta);

// The percentage of the loaded bets holding a number: "33,33" in Spanish, "100" for all.
QString PorcentajeOrigen(int32_t apariciones, int32_t apuestas, const QLocale& locale = LocaleRegional());
// One line of the origin list without its end: "01-33,33%".
QString LineaPorcentajeOrigen(int numero, int32_t apariciones, int32_t apuestas,
                              const QLocale& locale = LocaleRegional());

// The report of a transferred system: the origin file, the assignment origin -> destination
// and the numbered final bets with their count, cost and horse. CR LF lines, in UTF-8.
QByteArray InformeSistemaPropio(const QString& ficheroOrigen, std::span<const uint8_t> numerosOrigen,
                                const MapaNumeros& mapa, std::span<const ApuestaConCaballo> finales,
                                const QLocale& locale = LocaleRegional());

// The final bets as the exporter and the slips take them: the numbers of each bet.
std::vector<Combinacion> NumerosDe(std::span<const ApuestaConCaballo> apuestas);

} // namespace praxi::ficheros
