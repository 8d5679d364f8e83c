#pragma once
// The plain-text reports of the main window: the summary of the combination and its active
// filters, the bets removed by each filter, and the list of the reduced bets. Pure text
// builders plus one writer; the window opens the written file in the text editor.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/calculo.h"
#include "files/formato.h"
#include "files/resultado.h"

namespace praxi::ficheros {

inline constexpr const char* kFicheroResumen = "PRAXILANDOR_INFORME.txt";    // summary ("RESUMEN")
inline constexpr const char* kFicheroEliminadas = "PRAXILANDOR_RESUMEN.txt"; // eliminated bets
inline constexpr const char* kFicheroApuestas = "PRAXILANDOR_APUESTAS.txt";  // the reduced bets

// What the reports read from the main window.
struct DatosInforme {
    explicit DatosInforme(const Configuracion& c) : cfg(c) {}
    const Configuracion& cfg;  // marks, filter switches and parameters
    QString nombreBase;        // text of txtFicheroBASE
    bool desdeFichero = false; // optBase(1) "Desde fichero" is selected
    QString rutaFicheroASCII;  // tooltip of txtFicheroASCII (the imported file's path)
    int64_t condicionadas = 0; // number shown in txtApuestasCondicionadas
    int64_t reducidas = 0;     // number shown in txtApuestasReducidas
    int32_t nApuestasImportadas = 0;
    int32_t nApuestas = 0; // initial bets of the last calculation
    EliminadasPorFiltro EliminadasFiltro{};
    QString web; // the program's web address; empty leaves its line out
};

// "RESUMEN": program, combination, marks and one section per switched-on filter. CR LF lines.
QString TextoResumen(const DatosInforme& d, const QLocale& locale = LocaleRegional());

// Totals of the last calculation and the bets each switched-on filter removed. CR LF lines.
QString TextoInformeEliminadas(const DatosInforme& d, const QLocale& locale = LocaleRegional());

// The reduced bets for reading: a header with the combination's name, the count, the cost and
// the horse, then one numbered line per bet ("     1:  01 02 03 04 05 06 - 07"). CR LF lines,
// already in UTF-8: up to 736281 lines are better not converted twice.
QByteArray TextoApuestas(const QString& nombreBase, const std::vector<Combinacion>& apuestas, int caballo,
                         const QLocale& locale = LocaleRegional());

// Writes `texto` (UTF-8) as `carpeta`/`nombre`, replacing the previous file atomically; the
// error is the message to show.
Resultado EscribirInforme(const QString& carpeta, const QString& nombre, const QString& texto);
Resultado EscribirInforme(const QString& carpeta, const QString& nombre, const QByteArray& utf8);

// "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (" + descripcion + ")".
QString MensajeErrorInforme(const QString& descripcion);

} // namespace praxi::ficheros
