// The version file: address, walk and the texts of the check.

#include "files/version.h"

#include <QDomNode>

#include "files/base_xml_util.h"

namespace praxi::ficheros {

namespace {

const QString kNoPosible = QStringLiteral("No ha sido posible comprobar la versión.");

// The third level of the document: the children of the containers of the root element.
template <typename F> void RecorrerTercerNivel(const QDomDocument& doc, F&& visitar) {
    const QDomNodeList raices = doc.childNodes();
    for (int i = 0; i < raices.size(); ++i) {
        const QDomNode raiz = raices.at(i);
        if (!raiz.hasChildNodes())
            continue;
        const QDomNodeList contenedores = raiz.childNodes();
        for (int j = 0; j < contenedores.size(); ++j) {
            const QDomNode contenedor = contenedores.at(j);
            if (!contenedor.hasChildNodes())
                continue;
            const QDomNodeList hijos = contenedor.childNodes();
            for (int k = 0; k < hijos.size(); ++k)
                visitar(hijos.at(k));
        }
    }
}

} // namespace

QString UrlFicheroVersion(const QString& base) {
    QString url = base.trimmed();
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url + QLatin1String(kFicheroVersion);
}

LecturaVersion LeerFicheroVersion(const QByteArray& texto) {
    const xmlbase::DocumentoXml parseado = xmlbase::ParsearTextoXml(texto);
    if (!parseado.error.isEmpty())
        return {parseado.error, {}, {}};
    LecturaVersion lectura;
    RecorrerTercerNivel(parseado.doc, [&lectura](const QDomNode& nodo) {
        if (!nodo.isElement())
            return;
        const QDomElement e = nodo.toElement();
        const QString nombre = e.nodeName().toUpper();
        if (nombre == QLatin1String("PROGRAMA") &&
            e.attribute(QStringLiteral("nombre")).toUpper() == QLatin1String("PRAXILANDOR"))
            lectura.version = e.attribute(QStringLiteral("version"));
        else if (nombre == QLatin1String("NOVEDADES"))
            lectura.novedades = e.attribute(QStringLiteral("texto"));
    });
    return lectura;
}

InformeVersion CompararVersion(const QString& leida, const QString& actual, const QString& web) {
    if (leida == actual)
        return {QStringLiteral("Usted ya tiene la última versión.\nNo hay nueva versión disponible."), false};
    QString texto = QStringLiteral("Existe una nueva versión disponible\n");
    if (!leida.isEmpty())
        texto += QStringLiteral("Nueva versión: ") + leida + QLatin1Char('\n');
    if (web.isEmpty())
        return {texto.chopped(1), true};
    return {texto + QStringLiteral("Consulte más información en ") + web, true};
}

InformeVersion FalloDocumento(const QString& codigo) {
    return {kNoPosible + QStringLiteral("\nError de conexión (") + codigo + QStringLiteral(")."), true};
}

InformeVersion FalloConexion(int numero) {
    return {kNoPosible + QStringLiteral("\nError de conexión a internet (") + QString::number(numero) +
                QStringLiteral(")."),
            true};
}

} // namespace praxi::ficheros
