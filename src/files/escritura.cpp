#include "files/escritura.h"

#include <QSaveFile>

namespace praxi::ficheros {

QString EscribirFichero(const QString& ruta, const QByteArray& datos) {
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly))
        return fichero.errorString();
    if (fichero.write(datos) != datos.size()) {
        const QString error = fichero.errorString();
        fichero.cancelWriting();
        return error;
    }
    if (!fichero.commit())
        return fichero.errorString();
    return {};
}

} // namespace praxi::ficheros
