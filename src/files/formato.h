#pragma once
// Number formats of the counters, the reports and the tooltips, by the user's regional settings.

#include <QLocale>
#include <QString>
#include <cstdint>

namespace praxi::ficheros {

// The regional settings the program formats with: the system locale, or Spanish (Spain) when
// the system has none (C/POSIX).
QLocale LocaleRegional();

// "#,#,0": the count with the locale's group separator between every group of three digits.
// Grouped by hand because Qt 6.4 leaves four-digit numbers ungrouped in Spanish.
QString FormatoMiles(int64_t n, const QLocale& locale = LocaleRegional());

// "0.00": the count with two decimals and the locale's decimal separator, without grouping.
QString FormatoDecimales(int64_t n, const QLocale& locale = LocaleRegional());

// A counter's tooltip, the cost of the bets: "0.00" followed by " Euros" ("736281,00 Euros").
QString FormatoEuros(int64_t n, const QLocale& locale = LocaleRegional());

// The count a counter box shows, read back from its text ("1.234" -> 1234): the digits of
// the text, whatever the separators; 0 when there are none.
int64_t LeerContador(const QString& texto);

} // namespace praxi::ficheros
