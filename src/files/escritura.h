#pragma once
// Every text file the program writes goes through here: written whole and put in place of the
// previous file atomically, so that a failure never leaves half a file behind.

#include <QByteArray>
#include <QString>

namespace praxi::ficheros {

// Returns an empty string on success, otherwise the description of the failure.
QString EscribirFichero(const QString& ruta, const QByteArray& datos);

} // namespace praxi::ficheros
