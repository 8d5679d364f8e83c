#pragma once
// Open and save file dialogs. Each call says what it needs; what is shared from one dialog to
// the next (the filter index last chosen, the folder last used) is kept here.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace praxi::ui {

// What a caller asks of a file dialog.
struct PeticionDialogo {
    QWidget* propietario = nullptr;
    QString titulo;
    QString filtro;          // "desc|pattern|" pairs: "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"
    int indiceFiltro = 0;    // 1-based filter shown first; 0 keeps the one chosen last
    QString nombrePropuesto; // save: the initial file name
    // Save: the path the program really writes for a chosen one, when it adds or changes the
    // extension. The overwrite and create questions are asked about that path.
    std::function<QString(const QString&)> rutaFinal;
};

class Dialogos {
public:
    // The requests of bet files (".TXT", ".ASC"): the open dialog titled "Abrir Fichero", and a save
    // dialog that adds ".txt" to a name without extension.
    static PeticionDialogo AbrirApuestas(QWidget* propietario);
    static PeticionDialogo GuardarApuestas(QWidget* propietario, const QString& titulo, const QString& propuesto);

    // The chosen path, or "" when cancelled. The open dialog accepts only existing files.
    static QString AbrirFichero(const PeticionDialogo& p);
    // The final path (after `rutaFinal`), or "" when cancelled. It asks before replacing a file
    // that exists and before creating one that does not; No returns to the dialog.
    static QString GuardarFichero(const PeticionDialogo& p);

    // The filter index (1-based) in force: the one the user chose last unless a caller set one.
    static int IndiceFiltro();
    // The folder the next dialog opens in: the last one used (kept across runs), else the
    // program folder.
    static QString CarpetaInicial();

    // The questions of the save dialog.
    static QString PreguntaReemplazar(const QString& ruta);
    static QString PreguntaCrear(const QString& ruta);

    // Qt's filter list from "desc|pattern|" pairs, one entry per pair. Each entry is the
    // description with its patterns in brackets; the patterns match either letter case, and
    // "*.*" means every file.
    static QStringList FiltrosQt(const QString& filtro);
    // The same list joined with ";;".
    static QString FiltroQt(const QString& filtro);

    // Test hooks: while scripted, no dialog is shown and the next scripted path ("" = cancel)
    // is returned; `indiceFiltro` (1-based, 0 = leave it) is the filter the user "chose". The
    // save questions still go through Mensajes, whose answers the test scripts. The title and
    // the filter of every dialog asked for are recorded.
    static void ActivarGuion(bool activo);
    static void SiguienteFichero(const QString& ruta, int indiceFiltro = 0);
    static QStringList TitulosMostrados();
    static QStringList FiltrosMostrados();
};

} // namespace praxi::ui
