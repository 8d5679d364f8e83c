#pragma once
// Every message box of the program goes through here: title "PRAXILANDOR", the icon chosen
// from the text ("AVISO: " warning, "ERROR: " error), questions Yes/No with No as default
// unless the caller says Yes is the expected answer.
// Tests script the answers and read back what was shown.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QApplication;
class QWidget;

namespace praxi::ui {

class Mensajes {
public:
    enum class Icono { Automatico, Informacion, Aviso, Error, Pregunta };

    // One message as it was shown (or would have been, while scripted).
    struct Registro {
        QString texto;
        Icono icono = Icono::Informacion; // the icon actually used (never Automatico)
        bool pregunta = false;
        bool respuesta = false;    // questions only: true for Yes
        bool siPorDefecto = false; // questions only: Yes was the default button
    };

    // Shows a message with an OK button. Automatico: "AVISO" → warning, "ERROR" → error,
    // otherwise information.
    static void Mostrar(QWidget* padre, const QString& texto, Icono icono = Icono::Automatico);
    // Yes/No question, No by default (Yes with `siPorDefecto`); true for Yes. Escape is always No.
    static bool Preguntar(QWidget* padre, const QString& texto, bool siPorDefecto = false);

    // The icon Automatico stands for with this text.
    static Icono IconoPara(const QString& texto);

    // Test hooks: while scripted, no dialog is shown; answers are taken in order (No when the
    // list runs out) and every text shown is recorded.
    static void ActivarGuion(bool activo);
    static void ResponderSiguiente(bool si);
    static QStringList Mostrados();
    static QList<Registro> Registros();
    static void LimpiarMostrados();
};

// Loads Qt's own Spanish strings (the "Sí"/"No" buttons, the file dialogs) into the
// application. Returns false when the translation is not installed on this system.
bool InstalarTraduccion(QApplication& app);

} // namespace praxi::ui
