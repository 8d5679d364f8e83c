#pragma once
// Texts of the tool windows: the scrutiny's summary and prize report, the analysis values and
// report, and the generator's limit warning. Pure text builders; the windows write the reports
// with EscribirInforme and open them in the text editor.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <span>

#include "core/analisis.h"
#include "core/escrutinio.h"
#include "files/formato.h"

namespace praxi::ficheros {

inline constexpr const char* kFicheroPremios = "PRAXILANDOR_PREMIOS.txt";   // prize report of the scrutiny
inline constexpr const char* kFicheroAnalisis = "PRAXILANDOR_ANALISIS.txt"; // analysis report

// What txtPremios shows after a scrutiny: slips, bets, cost, the 14 categories ("-" for 0)
// with the separator after "De 3 + C"; CR LF between lines, none after the last.
QString ResumenPremios(const Escrutinio& e, const QLocale& locale = LocaleRegional());

// The prize report: the winning combination, the summary, then every bet with a prize (6+C
// down to 3+C) with its number, numbers, horse and category. CR LF lines, in UTF-8.
QByteArray InformePremios(std::span<const ApuestaConCaballo> tabla, const Escrutinio& e, const CombinacionGanadora& g,
                          const QLocale& locale = LocaleRegional());

// What a value label of the analysis shows: the count ("Nº" display) or the percentage
// followed by " %" with the locale's decimal separator ("%" display); empty for a count of 0.
QString TextoFrecuencia(int32_t cuenta, int32_t total, bool porcentaje, const QLocale& locale = LocaleRegional());
// The percentage alone: "33,33" in Spanish.
QString TextoPorcentaje(int64_t cuenta, int64_t total, const QLocale& locale = LocaleRegional());

// The analysis report: every number and horse with its count and percentage, by number and
// ranked by frequency. CR LF lines.
QString InformeAnalisis(const Analisis& a, const QLocale& locale = LocaleRegional());

// "AVISO: EL NUMERO MAXIMO DE APUESTAS DISTINTAS CON ESTOS NUMEROS ES " + maximo in "#,#,0".
QString AvisoMaximoApuestas(int64_t maximo, const QLocale& locale = LocaleRegional());

} // namespace praxi::ficheros
