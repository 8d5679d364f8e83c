#include "ui/servicios/ajustes.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "files/lectura.h"

namespace praxi::ui {

QString Ajustes::Ruta() {
    const QString entorno = qEnvironmentVariable("PRAXILANDOR_DIR").trimmed();
    const QString carpeta =
        entorno.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : entorno;
    return QDir(carpeta).filePath(QStringLiteral("praxilandor.ini"));
}

namespace {

// The settings hold a few short values; a larger file is not the program's.
constexpr qint64 kTamanoMaximoAjustes = 1024 * 1024;

// QSettings reads the whole file, and would wait for ever on a named pipe: the file is used only
// when the one opener of the program accepts it (or it does not exist yet). Otherwise the
// defaults stand and nothing is written over it.
bool Utilizable(const QString& ruta) {
    const ficheros::FicheroAbierto f = ficheros::AbrirParaLeer(ruta, kTamanoMaximoAjustes);
    return f.error.isEmpty() || f.motivo == ficheros::MotivoLectura::NoExiste;
}

} // namespace

QVariant Ajustes::Leer(const QString& clave, const QVariant& porDefecto) {
    const QString ruta = Ruta();
    if (!Utilizable(ruta))
        return porDefecto;
    return QSettings(ruta, QSettings::IniFormat).value(clave, porDefecto);
}

void Ajustes::Escribir(const QString& clave, const QVariant& valor) {
    const QString ruta = Ruta();
    if (Utilizable(ruta))
        QSettings(ruta, QSettings::IniFormat).setValue(clave, valor);
}

// The key the version check always used, so an address set before stays in force.
const QString kClaveWeb = QStringLiteral("version/direccion");

QString Ajustes::DireccionWeb() {
    return Leer(kClaveWeb).toString().trimmed();
}

void Ajustes::FijarDireccionWeb(const QString& direccion) {
    Escribir(kClaveWeb, direccion.trimmed());
}

} // namespace praxi::ui
