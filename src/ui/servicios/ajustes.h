#pragma once
// The program's own settings that outlive a run but belong to no BASE file (the last folder of
// the file dialogs, ...): an INI file in the user's configuration folder, or in PRAXILANDOR_DIR
// when that is set (tests run each on their own).

#include <QString>
#include <QVariant>

namespace praxi::ui {

class Ajustes {
public:
    static QString Ruta();
    static QVariant Leer(const QString& clave, const QVariant& porDefecto = {});
    static void Escribir(const QString& clave, const QVariant& valor);
};

} // namespace praxi::ui
