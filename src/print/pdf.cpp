#include "print/pdf.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>

#include "files/errores_sistema.h"
#include "files/escritura.h"
#include "print/elementos.h"
#include "print/pdf_compacto.h"

namespace praxi::impresion {

ficheros::Resultado PintarPdf(QIODevice& destino,
                              const std::function<ficheros::Resultado(QPagedPaintDevice&)>& pintar) {
    PdfCompacto compacto(destino);
    ficheros::Resultado r;
    {
        QPdfWriter pdf(&compacto);
        pdf.setCreator(QStringLiteral("PRAXILANDOR"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // One device unit a twip: the layouts' coordinates go into the file as they are, with no
        // scale written around every drawing, which makes a document of many pages much smaller.
        pdf.setResolution(kTwipsPorPulgada);
        r = pintar(pdf);
    }
    if (r.Correcto() && !compacto.Terminar())
        return {QStringLiteral("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (no se puede terminar el documento)")};
    return r;
}

ficheros::Resultado EscribirPdf(const QString& ruta,
                                const std::function<ficheros::Resultado(QPagedPaintDevice&)>& pintar) {
    if (const QString error = ficheros::ComprobarDestino(ruta); !error.isEmpty())
        return {error};
    QSaveFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::WriteOnly))
        return {ficheros::ErrorAlEscribir(ruta, errno)};
    if (ficheros::Resultado r = PintarPdf(fichero, pintar); !r.Correcto()) {
        fichero.cancelWriting();
        return r;
    }
    if (!fichero.commit())
        return {ficheros::ErrorAlEscribir(ruta, errno)};
    return {};
}

} // namespace praxi::impresion
