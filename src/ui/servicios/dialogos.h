#pragma once
// Open and save file dialogs with the settings shared from one dialog to the next.

#include <QString>

class QWidget;

namespace praxi::ui {

// Kept for the program's life: the filter index chosen in one dialog starts the next one
// unless the caller sets it.
struct ParametrosDialogo {
    QWidget* propietario = nullptr;
    QString filtro;      // "desc|pattern|" pairs: "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"
    int indiceFiltro = 1; // 1-based
    QString titulo;
    QString nombreFichero; // initial name (save); after the dialog the chosen full path or ""
    QString tituloFichero; // chosen name without folder
};

class Dialogos {
public:
    static ParametrosDialogo& Parametros();
    // The chosen path, or "" when cancelled. The open dialog accepts only existing files; the
    // save dialog asks before overwriting.
    static QString DialogoAbrirFichero();
    static QString DialogoGuardarFichero();

    // Qt's filter string ("desc (*.xml);;...") from "desc|pattern|" pairs.
    static QString FiltroQt(const QString& filtro);

    // Test hooks: while scripted, no dialog is shown and the next scripted path ("" = cancel)
    // is returned.
    static void ActivarGuion(bool activo);
    static void SiguienteFichero(const QString& ruta);
};

} // namespace praxi::ui
