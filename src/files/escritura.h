#pragma once
// Every file the program writes goes through here: written whole and put in place of the
// previous file atomically, so that a failure never leaves half a file behind.

#include <QByteArray>
#include <QString>

#include "files/resultado.h"

namespace praxi::ficheros {

// Writes `datos` as `ruta`. A target that exists and is not a regular file (a folder, a pipe, a
// device) is refused rather than replaced; a symbolic link to a regular file is followed.
// The error is the description of the failure ("no queda espacio en el disco" for a full disk).
Resultado EscribirFichero(const QString& ruta, const QByteArray& datos);

} // namespace praxi::ficheros
