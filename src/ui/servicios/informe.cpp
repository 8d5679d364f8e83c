#include "ui/servicios/informe.h"

#include <QDir>

#include "files/informes.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"

namespace praxi::ui {

bool AbrirInforme(QWidget* padre, const QString& nombre, const QByteArray& utf8) {
    const QString carpeta = Shell::CarpetaPrograma();
    const ficheros::Resultado escrito = ficheros::EscribirInforme(carpeta, nombre, utf8);
    if (!escrito.Correcto()) {
        Mensajes::Mostrar(padre, escrito.error, Mensajes::Icono::Error);
        return false;
    }
    // Without a text editor the report is still there: say where.
    const QString ruta = QDir(carpeta).filePath(nombre);
    if (Shell::AbrirFichero(ruta))
        return true;
    Mensajes::Mostrar(
        padre,
        ficheros::MensajeErrorInforme(QStringLiteral("no se ha podido abrir el editor de textos; el informe está en ") +
                                      QDir::toNativeSeparators(ruta)),
        Mensajes::Icono::Error);
    return false;
}

bool AbrirInforme(QWidget* padre, const QString& nombre, const QString& texto) {
    return AbrirInforme(padre, nombre, texto.toUtf8());
}

} // namespace praxi::ui
