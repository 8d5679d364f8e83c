#pragma once
// Opening files and addresses with the desktop's handlers, never through a command line.

#include <QString>
#include <QStringList>

namespace praxi::ui {

class Shell {
public:
    // The program folder: PRAXILANDOR_DIR when set, else the executable's folder when writable,
    // else the per-user data folder. Created when missing.
    static QString CarpetaPrograma();
    // A file of the program folder ("ayudaPRAXILANDOR.pdf" → "<folder>/ayudaPRAXILANDOR.pdf").
    static QString RutaPrograma(const QString& nombre);
    // A read-only file the program ships (the manual): the first of the program folder, the
    // executable's folder and the installed data folder (<prefix>/share/praxilandor) that holds
    // it; empty when none does.
    static QString BuscarDatos(const QString& nombre);
    // The paths BuscarDatos tries, in its order (to say where a missing file was looked for).
    static QStringList LugaresDatos(const QString& nombre);
    // Opens a local file (a text file in the text editor, the PDF manual); false on failure,
    // which includes a file that does not exist.
    static bool AbrirFichero(const QString& ruta);
    // Opens a web address (http or https only); false on failure.
    static bool AbrirUrl(const QString& url);

    // Test hooks: while scripted, nothing is opened; the requests are recorded and succeed
    // unless told otherwise (a missing local file still fails, as it would for real).
    static void ActivarGuion(bool activo, bool exito = true);
    static QStringList Abiertos();
    static void LimpiarAbiertos();
};

} // namespace praxi::ui
