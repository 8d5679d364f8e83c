#pragma once
// ASCII export of bets: one bet per line in one of the formats the importer reads back.

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "core/juego.h"
#include "files/resultado.h"

namespace praxi::ficheros {

// Captions of cboFormatoNumero, by position (FormatoNumeroASCII 0..3).
inline constexpr std::array<const char*, 4> kFormatosNumeroASCII{"010203040506", "01 02 03 04 05 06",
                                                                 "01,02,03,04,05,06", "01-02-03-04-05-06"};
// Captions of cboSeparacionEstrellas, by position (SeparadorCaballoASCII 0..2).
inline constexpr std::array<const char*, 3> kSeparadoresCaballoASCII{"*", "+", "-"};

// The two save options, shared by the options dialogs for the whole run (not stored on disk).
struct OpcionesASCII {
    int FormatoNumeroASCII = 0;
    int SeparadorCaballoASCII = 0;
};

// One line without its end: the six numbers in the format, the separator and the horse, all
// in two digits ("01,02,03,04,05,06+07"). Out-of-range positions count as 0.
QString LineaApuesta(const Combinacion& apuesta, int caballo, int formato, int separador);

// The exported text: one line per bet ended by CR LF, or the message to show for a horse
// outside 1..12, which no importer would read back.
struct [[nodiscard]] TextoExportado {
    QString error;
    QByteArray texto;
};
TextoExportado TextoExportacion(const std::vector<Combinacion>& apuestas, int caballo, int formato, int separador);

// Writes the exported text as `ruta`, replacing the file atomically; the error is the message
// to show.
Resultado ExportarApuestas(const QString& ruta, const std::vector<Combinacion>& apuestas, int caballo, int formato,
                           int separador);

} // namespace praxi::ficheros
