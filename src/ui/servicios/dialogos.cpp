/*
 * Wraps QFileDialog for opening and saving bet files. It turns pipe-separated filter strings into
 * Qt name filters, keeps the folder of the last accepted path in Ajustes, and keeps the last
 * chosen filter number in one process-wide state. A request is a PeticionDialogo, built by
 * AbrirApuestas or GuardarApuestas. AbrirFichero shows the dialog once; GuardarFichero shows it
 * again until the player answers yes to the create or replace question, or cancels. With the
 * script on (ActivarGuion), Mostrar opens no window: it takes its answers from a queue that
 * SiguienteFichero fills and records each title and filter it was given, so tests can drive the
 * dialogs.
 */
#include "ui/servicios/dialogos.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <deque>

#include "ui/servicios/ajustes.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"

namespace praxi::ui {

namespace {

// The settings key for the folder of the last accepted file.
const QString kClaveCarpeta = QStringLiteral("dialogos/carpeta");
// Description and pattern pairs. The trailing bar leaves an empty seventh part, which the pair
// loop in FiltrosQt never reaches.
const QString kFiltroApuestas = QStringLiteral(
    "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|");

// A chosen name without extension gets ".txt", as a player expects of a bet file.
QString ConExtensionTxt(const QString& ruta) {
    // "apuestas" becomes "apuestas.txt"; "apuestas.asc" keeps its extension.
    return QFileInfo(ruta).suffix().isEmpty() ? ruta + QStringLiteral(".txt") : ruta;
}

struct RespuestaGuion {
    QString ruta;
    int indiceFiltro = 0;
};

// What is shared from one dialog to the next for the program's life, and the test script.
struct EstadoDialogos {
    // The filter number starts at 1 and counts from 1; a request with 0 keeps the remembered one.
    int indiceFiltro = 1;
    bool guion = false;
    std::deque<RespuestaGuion> respuestas;
    QStringList titulos;
    QStringList filtros;
};

// One state, made on first use, lasts for the life of the program.
EstadoDialogos& Estado() {
    static EstadoDialogos estado;
    return estado;
}

// "*.XML" → "*.XML *.xml": Linux file names are case sensitive, the patterns were not meant to be.
QString PatronesSinMayusculas(const QString& patrones) {
    // "*.TXT" gives "*.TXT *.txt", "*.txt" gives "*.txt *.TXT", and "*.*" gives "*". Repeats are
    // added only once.
    QStringList lista;
    for (const QString& p : patrones.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString patron = p.trimmed();
        if (patron == QLatin1String("*.*")) {
            lista.append(QStringLiteral("*"));
            continue;
        }
        for (const QString& variante : {patron, patron.toLower(), patron.toUpper()})
            if (!variante.isEmpty() && !lista.contains(variante))
                lista.append(variante);
    }
    return lista.join(QLatin1Char(' '));
}

// The description without the pattern it already shows in brackets at its end.
QString SinPatronFinal(const QString& descripcion) {
    // "Ficheros de Apuestas (*.TXT)" becomes "Ficheros de Apuestas". Because abre must be above 0,
    // a description that is only a bracket is kept as it is.
    QString d = descripcion.trimmed();
    const qsizetype abre = d.lastIndexOf(QLatin1Char('('));
    if (d.endsWith(QLatin1Char(')')) && abre > 0)
        return d.left(abre).trimmed();
    return d;
}

enum class Tipo { Abrir, Guardar };

// An empty path (a cancel) leaves the saved folder as it was; otherwise the folder of the accepted
// path is saved.
QString Aceptada(const QString& ruta) {
    QString limpia = ruta.trimmed();
    if (!limpia.isEmpty())
        Ajustes::Escribir(kClaveCarpeta, QFileInfo(limpia).absolutePath());
    return limpia;
}

QString Guionizado(EstadoDialogos& estado, const PeticionDialogo& p) {
    // The title and filter are recorded for the test to check. An empty queue gives an empty path,
    // which works as a cancel, and only a non-empty answer with a number above 0 changes the
    // filter.
    estado.titulos.append(p.titulo);
    estado.filtros.append(p.filtro);
    RespuestaGuion r;
    if (!estado.respuestas.empty()) {
        r = estado.respuestas.front();
        estado.respuestas.pop_front();
    }
    if (!r.ruta.isEmpty() && r.indiceFiltro > 0)
        estado.indiceFiltro = r.indiceFiltro;
    return r.ruta.trimmed();
}

// One showing of the dialog: the chosen path or "".
QString Mostrar(Tipo tipo, const PeticionDialogo& p, const QString& nombre) {
    EstadoDialogos& estado = Estado();
    // The request's filter number, when above 0, replaces the remembered one before the dialog
    // uses it.
    if (p.indiceFiltro > 0)
        estado.indiceFiltro = p.indiceFiltro;
    if (estado.guion)
        return Guionizado(estado, p);
    const QStringList filtros = Dialogos::FiltrosQt(p.filtro);
    QFileDialog dialogo(p.propietario, p.titulo, Dialogos::CarpetaInicial());
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setNameFilters(filtros);
    // The number is used only when a filter with that position exists.
    if (estado.indiceFiltro >= 1 && estado.indiceFiltro <= filtros.size())
        dialogo.selectNameFilter(filtros.at(estado.indiceFiltro - 1));
    if (tipo == Tipo::Abrir) {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        // The program asks itself, about the path it will really write.
        dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!nombre.isEmpty())
            dialogo.selectFile(nombre);
    }
    // A cancel, or no selected file, returns an empty string.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    // The filter the player ends on is remembered, counting from 1, for the next dialog.
    const qsizetype indice = filtros.indexOf(dialogo.selectedNameFilter());
    if (indice >= 0)
        estado.indiceFiltro = static_cast<int>(indice) + 1;
    return dialogo.selectedFiles().constFirst().trimmed();
}

} // namespace

PeticionDialogo Dialogos::AbrirApuestas(QWidget* propietario) {
    PeticionDialogo p;
    p.propietario = propietario;
    p.filtro = kFiltroApuestas;
    p.indiceFiltro = 1;
    p.titulo = QStringLiteral("Abrir Fichero");
    return p;
}

PeticionDialogo Dialogos::GuardarApuestas(QWidget* propietario, const QString& titulo, const QString& propuesto) {
    PeticionDialogo p = AbrirApuestas(propietario);
    p.titulo = titulo;
    p.nombrePropuesto = propuesto;
    // A save adds ".txt" to a name that has no extension before asking about it.
    p.rutaFinal = &ConExtensionTxt;
    return p;
}

QString Dialogos::AbrirFichero(const PeticionDialogo& p) {
    return Aceptada(Mostrar(Tipo::Abrir, p, {}));
}

QString Dialogos::GuardarFichero(const PeticionDialogo& p) {
    QString nombre = p.nombrePropuesto;
    // A script that runs out of answers cancels, so this loop always ends in a test too.
    while (true) {
        const QString elegida = Mostrar(Tipo::Guardar, p, nombre);
        if (elegida.isEmpty())
            return {};
        const QString ruta = p.rutaFinal ? p.rutaFinal(elegida) : elegida;
        // A broken symbolic link is not found by exists(), but isSymLink catches it, so the player
        // gets the replace question.
        const bool existe = QFileInfo::exists(ruta) || QFileInfo(ruta).isSymLink();
        // The player has just typed a new name, so creating it is the expected answer; replacing
        // a file is not.
        if (Mensajes::Preguntar(p.propietario, existe ? PreguntaReemplazar(ruta) : PreguntaCrear(ruta), !existe))
            return Aceptada(ruta);
        // After a "no", the dialog opens again with the name the player chose already filled in.
        nombre = elegida;
    }
}

int Dialogos::IndiceFiltro() {
    return Estado().indiceFiltro;
}

// The last folder is used only while it is still a directory; otherwise the program's folder is
// used.
QString Dialogos::CarpetaInicial() {
    QString ultima = Ajustes::Leer(kClaveCarpeta).toString();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir())
        return ultima;
    return Shell::CarpetaPrograma();
}

QString Dialogos::PreguntaReemplazar(const QString& ruta) {
    return QDir::toNativeSeparators(ruta) + QStringLiteral(" ya existe.\n¿Desea reemplazarlo?");
}

QString Dialogos::PreguntaCrear(const QString& ruta) {
    return QDir::toNativeSeparators(ruta) + QStringLiteral("\nEste archivo no existe.\n¿Desea crearlo?");
}

QStringList Dialogos::FiltrosQt(const QString& filtro) {
    // For example, "A (*.TXT)|*.TXT|" splits into "A (*.TXT)", "*.TXT" and "", which gives the one
    // filter "A (*.TXT *.txt)". A pair whose description and patterns are both empty is dropped.
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        const QString patrones = PatronesSinMayusculas(partes.at(i + 1));
        if (partes.at(i).trimmed().isEmpty() && patrones.isEmpty())
            continue;
        filtros.append(SinPatronFinal(partes.at(i)) + QStringLiteral(" (") + patrones + QLatin1Char(')'));
    }
    return filtros;
}

QString Dialogos::FiltroQt(const QString& filtro) {
    return FiltrosQt(filtro).join(QStringLiteral(";;"));
}

// Turning the script on or off empties the answer queue and the recorded titles and filters.
void Dialogos::ActivarGuion(bool activo) {
    EstadoDialogos& estado = Estado();
    estado.guion = activo;
    estado.respuestas.clear();
    estado.titulos.clear();
    estado.filtros.clear();
}

void Dialogos::SiguienteFichero(const QString& ruta, int indiceFiltro) {
    // Each answer queued here is used by one showing, in order.
    Estado().respuestas.push_back({ruta, indiceFiltro});
}

QStringList Dialogos::TitulosMostrados() {
    return Estado().titulos;
}

QStringList Dialogos::FiltrosMostrados() {
    return Estado().filtros;
}

} // namespace praxi::ui
