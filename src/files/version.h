#pragma once
// The version file the program fetches to learn whether a newer release exists: where it lives,
// what it says about this program, and the texts the version check shows.

#include <QByteArray>
#include <QString>

namespace praxi::ficheros {

// The name of the version file under the base address.
inline constexpr const char* kFicheroVersion = "zentoralversion.xml";

// The base address followed by the file name; a missing '/' between them is added.
QString UrlFicheroVersion(const QString& base);

// What the version file says: `version` is the label of the last element PROGRAMA named
// PRAXILANDOR (empty when there is none), `novedades` the texto of the last NOVEDADES element.
// `error` is the stable code of a failed parse, written as a number ("3").
struct [[nodiscard]] LecturaVersion {
    QString error;
    QString version;
    QString novedades;
};

// Parses the text with the readers' bounds and walks three levels: the root element, its
// containers and their children, where element names are compared upper-cased.
LecturaVersion LeerFicheroVersion(const QByteArray& texto);

// The state text and whether it tells of a failure or a newer version (shown in dark red) or
// not (green). Lines are separated by '\n'.
struct InformeVersion {
    QString texto;
    bool aviso = true;
};

// The kept version compared exactly with the program's own label; `web` is the program's address
// (empty: no pointer to it).
InformeVersion CompararVersion(const QString& leida, const QString& actual, const QString& web);
// A response that is not well-formed XML: `codigo` is the parse code.
InformeVersion FalloDocumento(const QString& codigo);
// No connection, a server error, a timeout or an answer too large: `numero` is the error number.
InformeVersion FalloConexion(int numero);

} // namespace praxi::ficheros
