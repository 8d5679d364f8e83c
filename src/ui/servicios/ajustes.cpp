#include "ui/servicios/ajustes.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace praxi::ui {

QString Ajustes::Ruta() {
    const QString entorno = qEnvironmentVariable("PRAXILANDOR_DIR").trimmed();
    const QString carpeta =
        entorno.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : entorno;
    return QDir(carpeta).filePath(QStringLiteral("praxilandor.ini"));
}

QVariant Ajustes::Leer(const QString& clave, const QVariant& porDefecto) {
    return QSettings(Ruta(), QSettings::IniFormat).value(clave, porDefecto);
}

void Ajustes::Escribir(const QString& clave, const QVariant& valor) {
    QSettings(Ruta(), QSettings::IniFormat).setValue(clave, valor);
}

} // namespace praxi::ui
