/*
 * Feeds one fuzz input to one file reader. The bytes are written to a file in the object's
 * temporary folder, and the chosen reader then runs on that path. Every result is discarded, so
 * only a crash or a sanitizer report counts as a finding.
 */
#include "lectores.h"

#include <QFile>

#include "core/calculo.h"
#include "files/base_xml.h"
#include "files/config_impresion.h"
#include "files/grupo_apuestas.h"
#include "files/importar_ascii.h"

namespace praxi::fuzz {

namespace {

void Escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(datos);
}

} // namespace

void Lectores::Leer(Lector lector, const QByteArray& datos) {
    // The print-configuration reader is given a folder and looks for its fixed file name there, so
    // that input is written under that name; every other reader gets entrada.xml.
    const QString ruta =
        dir_.filePath(lector == Lector::ConfigImpresion ? QString::fromLatin1(ficheros::kFicheroConfigImpresion)
                                                        : QStringLiteral("entrada.xml"));
    Escribir(ruta, datos);
    switch (lector) {
    case Lector::BaseXml: {
        Configuracion cfg;
        (void)ficheros::LeerBaseXML(ruta, cfg);
        // The same file is read a second time with desdeFichero set, so the reader runs with the
        // flag in both states.
        cfg.desdeFichero = true;
        (void)ficheros::LeerBaseXML(ruta, cfg);
        break;
    }
    case Lector::GrupoXml:
    case Lector::GrupoTexto: {
        ParametrosFiltros p;
        if (lector == Lector::GrupoXml)
            (void)ficheros::LeerGrupoXML(ruta, 2, p, *apuestas_);
        else
            (void)ficheros::CargarGrupoTexto(ruta, 3, p, *apuestas_);
        break;
    }
    case Lector::ImportarAscii:
        (void)ficheros::ImportarFicheroASCII(ruta);
        break;
    case Lector::ConfigImpresion:
        (void)ficheros::LeerConfigImpresion(dir_.path());
        break;
    }
}

} // namespace praxi::fuzz
