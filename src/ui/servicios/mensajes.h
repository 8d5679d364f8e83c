#pragma once
// Every message box of the program goes through here: title "PRAXILANDOR", the icon chosen
// from the text ("AVISO: " warning, "ERROR: " error), questions Yes/No with No as default.
// Tests script the answers and read back what was shown.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace praxi::ui {

class Mensajes {
public:
    enum class Icono { Automatico, Informacion, Aviso, Error };

    // Shows a message with an OK button. Automatico: "AVISO" → warning, "ERROR" → error,
    // otherwise information.
    static void Mostrar(QWidget* padre, const QString& texto, Icono icono = Icono::Automatico);
    // Yes/No question, No by default; true for Yes.
    static bool Preguntar(QWidget* padre, const QString& texto);

    // Test hooks: while scripted, no dialog is shown; answers are taken in order (No when the
    // list runs out) and every text shown is recorded.
    static void ActivarGuion(bool activo);
    static void ResponderSiguiente(bool si);
    static QStringList Mostrados();
    static void LimpiarMostrados();
};

} // namespace praxi::ui
