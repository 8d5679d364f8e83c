#pragma once
// Open and save file dialogs with the settings shared from one dialog to the next.

#include <QString>
#include <QStringList>

class QWidget;

namespace praxi::ui {

// Kept for the program's life: the filter index chosen in one dialog starts the next one
// unless the caller sets it.
struct ParametrosDialogo {
    QWidget* propietario = nullptr;
    QString filtro;       // "desc|pattern|" pairs: "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"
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

    // Qt's filter list from "desc|pattern|" pairs, one entry per pair. Each entry is the
    // description with its patterns in brackets; the patterns match either letter case, and
    // "*.*" means every file.
    static QStringList FiltrosQt(const QString& filtro);
    // The same list joined with ";;".
    static QString FiltroQt(const QString& filtro);

    // Test hooks: while scripted, no dialog is shown and the next scripted path ("" = cancel)
    // is returned; `indiceFiltro` (1-based, 0 = leave it) is the filter the user "chose".
    // The title of every dialog asked for is recorded.
    static void ActivarGuion(bool activo);
    static void SiguienteFichero(const QString& ruta, int indiceFiltro = 0);
    static QStringList TitulosMostrados();
};

} // namespace praxi::ui
