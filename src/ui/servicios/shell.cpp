#include "ui/servicios/shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace praxi::ui {

namespace {

struct EstadoShell {
    bool guion = false;
    bool exito = true;
    QStringList abiertos;
};

EstadoShell& Estado() {
    static EstadoShell estado;
    return estado;
}

QString Preparada(const QString& carpeta) {
    QDir().mkpath(carpeta);
    return QDir::cleanPath(QDir(carpeta).absolutePath());
}

bool Abrir(const QUrl& url, const QString& registro) {
    EstadoShell& estado = Estado();
    if (estado.guion) {
        estado.abiertos.append(registro);
        return estado.exito;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace

QString Shell::CarpetaPrograma() {
    const QString entorno = qEnvironmentVariable("PRAXILANDOR_DIR").trimmed();
    if (!entorno.isEmpty())
        return Preparada(entorno);
    const QString ejecutable = QCoreApplication::applicationDirPath();
    if (!ejecutable.isEmpty() && QFileInfo(ejecutable).isWritable())
        return Preparada(ejecutable);
    return Preparada(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString Shell::RutaPrograma(const QString& nombre) {
    return QDir(CarpetaPrograma()).filePath(nombre);
}

QStringList Shell::LugaresDatos(const QString& nombre) {
    const QString ejecutable = QCoreApplication::applicationDirPath();
    QStringList lugares;
    for (const QString& carpeta :
         {CarpetaPrograma(), ejecutable, QDir(ejecutable).filePath(QStringLiteral(PRAXI_DATOS_DESDE_BINARIOS))}) {
        const QString ruta = QDir::cleanPath(QFileInfo(QDir(carpeta).filePath(nombre)).absoluteFilePath());
        if (!carpeta.isEmpty() && !lugares.contains(ruta))
            lugares.append(ruta);
    }
    return lugares;
}

QString Shell::BuscarDatos(const QString& nombre) {
    for (const QString& ruta : LugaresDatos(nombre))
        if (QFileInfo(ruta).isFile())
            return ruta;
    return {};
}

bool Shell::AbrirFichero(const QString& ruta) {
    const QFileInfo fichero(ruta);
    if (!fichero.isFile()) {
        if (Estado().guion)
            Estado().abiertos.append(ruta);
        return false;
    }
    return Abrir(QUrl::fromLocalFile(fichero.absoluteFilePath()), ruta);
}

bool Shell::AbrirUrl(const QString& url) {
    const QUrl direccion(url, QUrl::StrictMode);
    const QString esquema = direccion.scheme().toLower();
    if (!direccion.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) {
        if (Estado().guion)
            Estado().abiertos.append(url);
        return false;
    }
    return Abrir(direccion, url);
}

void Shell::ActivarGuion(bool activo, bool exito) {
    EstadoShell& estado = Estado();
    estado.guion = activo;
    estado.exito = exito;
}

QStringList Shell::Abiertos() {
    return Estado().abiertos;
}

void Shell::LimpiarAbiertos() {
    Estado().abiertos.clear();
}

} // namespace praxi::ui
