#pragma once
// Texts of the guarantees: the labels of the results table, the summary meant to be copied,
// the tabulated report and the file of the combinations of one row.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <optional>
#include <span>

#include "core/garantias.h"
#include "files/formato.h"
#include "files/resultado.h"

namespace praxi::ficheros {

inline constexpr const char* kFicheroGarantias = "PRAXILANDOR_GARANTIAS.txt";

// The pad routine: a text not empty and not longer than `ancho` is filled with blanks up to
// it, on the left when `lado` is "D" (right-aligned), otherwise on the right (left-aligned);
// the side is compared without regard to case. An empty or too long text becomes `ancho` blanks.
QString Rellenar(const QString& texto, int ancho, const QString& lado);

// lbltitulo(0..2) without its count: "Garantías sobre el SISTEMA TOTAL", ... IMPORTADO, ... CONDICIONADO.
QString TituloSistema(SistemaGarantias s);
// Entry of cboTipoGarantias: "Todas", or "si N Aciertos".
QString NombreTipo(int tipo);
// Name of row i: "<i> Aciertos".
QString NombreFila(int i);

// lblApu<i>: the row's count, "#,#,0".
QString TextoApuestasFila(const TablaGarantias& t, int i, const QLocale& locale = LocaleRegional());
// lblPor<i>: the row's percentage with two decimals, "%", a blank and the row's name
// ("14,29% 6 Aciertos").
QString TextoPorcentajeFila(const TablaGarantias& t, int i, const QLocale& locale = LocaleRegional());
// lblde<i>_<j>: "min-max", one number when they are equal, empty when row i has no combination
// or j > i.
QString TextoCelda(const TablaGarantias& t, int i, int j);

// txtResumen: for each table the current bets and their cost, the guaranteed minimum "al 100 %",
// each better row with its percentage and, for TOTAL, the counting bound on `nNumeros` numbers.
// CR LF lines.
QString TextoResumenGarantias(const ResultadoGarantias& r, int nNumeros, const QLocale& locale = LocaleRegional());

// The tabulated report: a header, each table in fixed columns (rows N..0) and the summary.
// `sistema` is the title the window shows for the reference system (with its count). CR LF lines.
QString TextoInformeGarantias(const ResultadoGarantias& r, const QString& sistema, int nNumeros,
                              const QLocale& locale = LocaleRegional());

// The bet-as-text routine on the first n numbers of `c`: each as two digits, joined by the
// separator of number format `formato` (0..3, as the export options), then the horse
// separator `separador` (0..2) and "01"; without `separador` the numbers alone.
QString ApuestaComoTexto(const Combinacion& c, int n, int formato, std::optional<int> separador);

// The combinations of a row, one line each (ApuestaComoTexto, CR LF).
QByteArray TextoFilaGarantias(std::span<const Combinacion> combinaciones, int n, int formato,
                              std::optional<int> separador);
// Writes them to `ruta`, replacing the file atomically. Empty on success, otherwise the message
// to show ("ERROR AL GUARDAR EL FICHERO (...)").
Resultado GuardarFilaGarantias(const QString& ruta, std::span<const Combinacion> combinaciones, int n, int formato,
                               std::optional<int> separador);

} // namespace praxi::ficheros
