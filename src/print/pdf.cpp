#include "print/pdf.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace praxi::impresion {

ficheros::Resultado EscribirPdf(const QString& ruta,
                                const std::function<ficheros::Resultado(QPagedPaintDevice&)>& pintar) {
    const QFileInfo destino(ruta);
    if (destino.exists() && !destino.isFile())
        return {QStringLiteral("no es un fichero normal: ") + ruta};
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly))
        return {fichero.errorString()};
    {
        QPdfWriter pdf(&fichero);
        pdf.setCreator(QStringLiteral("PRAXILANDOR"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        ficheros::Resultado r = pintar(pdf);
        if (!r.Correcto()) {
            fichero.cancelWriting();
            return r;
        }
    }
    if (!fichero.commit())
        return {fichero.errorString()};
    return {};
}

} // namespace praxi::impresion
