#include "files/sistema_propio.h"

#include <QDomElement>
#include <QFileInfo>
#include <QStringTokenizer>
#include <algorithm>

#include "files/base_xml_util.h"
#include "files/informes.h"
#include "files/informes_herramientas.h"

namespace praxi::ficheros {

namespace {

using xmlbase::NombreEs;

QString Dos(int x) {
    return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
}

// Every item of the "," list `atributo` that is a whole number 1..maximo sets its flag.
template <size_t N> void Marcar(const QDomElement& e, const char* atributo, std::array<bool, N>& marcas) {
    const QString lista = e.attribute(QLatin1String(atributo));
    for (const QStringView item : QStringTokenizer(lista, u',')) {
        const xmlbase::EnteroLeido n = xmlbase::EnteroEn(item, 1, static_cast<qint64>(N) - 1);
        if (n.error.isEmpty())
            marcas[static_cast<size_t>(n.valor)] = true;
    }
}

void LeerCombinacion(const QDomElement& c, DestinoBase& d) {
    d.leida = true;
    d.numeros = {};
    d.caballos = {};
    for (QDomElement e = c.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (NombreEs(e, "BASE_NUMEROS"))
            Marcar(e, "numeros", d.numeros);
        else if (NombreEs(e, "BASE_CABALLOS"))
            Marcar(e, "caballo", d.caballos);
    }
}

} // namespace

DestinoBase LeerDestinoBase(const QString& ruta) {
    DestinoBase d;
    const xmlbase::DocumentoXml documento = xmlbase::ParsearFicheroXml(ruta);
    if (!documento.error.isEmpty()) {
        d.error = QStringLiteral("ERROR AL ABRIR EL FICHERO");
        return d;
    }
    // Three levels down, as the BASE reader walks; the names of the first two are not looked at.
    for (QDomNode n1 = documento.doc.firstChild(); !n1.isNull(); n1 = n1.nextSibling())
        for (QDomNode n2 = n1.firstChild(); !n2.isNull(); n2 = n2.nextSibling())
            for (QDomElement e = n2.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
                if (NombreEs(e, "COMBINACION"))
                    LeerCombinacion(e, d);
    return d;
}

QString PorcentajeOrigen(int32_t apariciones, int32_t apuestas, const QLocale& locale) {
    return TextoPorcentaje(apariciones, apuestas, locale);
}

QString LineaPorcentajeOrigen(int numero, int32_t apariciones, int32_t apuestas, const QLocale& locale) {
    return Dos(numero) + QLatin1Char('-') + PorcentajeOrigen(apariciones, apuestas, locale) + QLatin1Char('%');
}

QByteArray InformeSistemaPropio(const QString& ficheroOrigen, std::span<const uint8_t> numerosOrigen,
                                const MapaNumeros& mapa, std::span<const ApuestaConCaballo> finales,
                                const QLocale& locale) {
    QString cabecera = QStringLiteral("SISTEMA PROPIO\r\n--------------\r\n\r\n");
    cabecera += QStringLiteral("Sistema origen : ") + ficheroOrigen + QStringLiteral("\r\n\r\n");
    cabecera += QStringLiteral("Asignación de números (ORIGEN -> DESTINO) :\r\n");
    for (const uint8_t x : numerosOrigen)
        cabecera += QStringLiteral("   ") + Dos(x) + QStringLiteral(" -> ") + Dos(mapa[x]) + QStringLiteral("\r\n");
    cabecera += QStringLiteral("\r\n");
    const int caballo = finales.empty() ? 0 : finales.front()[kNumerosPorApuesta];
    return cabecera.toUtf8() + TextoApuestas(QFileInfo(ficheroOrigen).fileName(), NumerosDe(finales), caballo, locale);
}

std::vector<Combinacion> NumerosDe(std::span<const ApuestaConCaballo> apuestas) {
    std::vector<Combinacion> v(apuestas.size());
    for (size_t i = 0; i < apuestas.size(); ++i)
        std::copy_n(apuestas[i].begin(), kNumerosPorApuesta, v[i].begin());
    return v;
}

} // namespace praxi::ficheros
