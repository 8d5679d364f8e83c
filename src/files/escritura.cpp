#include "files/escritura.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace praxi::ficheros {

namespace {

// The failure in Spanish where the system's text would mislead: a full disk surfaces from the
// final flush with no error set on the file ("Unknown error"), only in errno.
QString Descripcion(const QSaveFile& fichero, int numeroError) {
    if (numeroError == ENOSPC || fichero.error() == QFileDevice::ResourceError)
        return QStringLiteral("no queda espacio en el disco");
    return fichero.errorString();
}

} // namespace

Resultado EscribirFichero(const QString& ruta, const QByteArray& datos) {
    const QFileInfo destino(ruta);
    if (destino.exists() && !destino.isFile())
        return {QStringLiteral("'%1' existe y no es un fichero normal: no se reemplaza").arg(ruta)};
    QSaveFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::WriteOnly))
        return {Descripcion(fichero, errno)};
    if (fichero.write(datos) != datos.size()) {
        const QString error = Descripcion(fichero, errno);
        fichero.cancelWriting();
        return {error};
    }
    if (!fichero.commit())
        return {Descripcion(fichero, errno)};
    return {};
}

} // namespace praxi::ficheros
