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

    // The program's web address, the one setting behind the slips' footer, the report, "Acerca de"
    // and the version check; empty until the player sets it (the version window has the field).
    static QString DireccionWeb();
    static void FijarDireccionWeb(const QString& direccion);
};

} // namespace praxi::ui
