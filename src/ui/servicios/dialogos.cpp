#include "ui/servicios/dialogos.h"

#include <QFileDialog>
#include <QFileInfo>
#include <deque>

namespace praxi::ui {

namespace {

struct RespuestaGuion {
    QString ruta;
    int indiceFiltro = 0;
};

struct EstadoDialogos {
    ParametrosDialogo parametros;
    bool guion = false;
    std::deque<RespuestaGuion> respuestas;
    QStringList titulos;
};

EstadoDialogos& Estado() {
    static EstadoDialogos estado;
    return estado;
}

// "*.XML" → "*.XML *.xml": Linux file names are case sensitive, the patterns were not meant to be.
QString PatronesSinMayusculas(const QString& patrones) {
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
    QString d = descripcion.trimmed();
    const qsizetype abre = d.lastIndexOf(QLatin1Char('('));
    if (d.endsWith(QLatin1Char(')')) && abre > 0)
        return d.left(abre).trimmed();
    return d;
}

enum class Tipo { Abrir, Guardar };

QString Resultado(ParametrosDialogo& p, const QString& ruta) {
    p.nombreFichero = ruta.trimmed();
    p.tituloFichero = p.nombreFichero.isEmpty() ? QString() : QFileInfo(p.nombreFichero).fileName();
    return p.nombreFichero;
}

QString Guionizado(EstadoDialogos& estado) {
    ParametrosDialogo& p = estado.parametros;
    estado.titulos.append(p.titulo);
    RespuestaGuion r;
    if (!estado.respuestas.empty()) {
        r = estado.respuestas.front();
        estado.respuestas.pop_front();
    }
    if (!r.ruta.isEmpty() && r.indiceFiltro > 0)
        p.indiceFiltro = r.indiceFiltro;
    return Resultado(p, r.ruta);
}

QString Mostrar(Tipo tipo) {
    EstadoDialogos& estado = Estado();
    if (estado.guion)
        return Guionizado(estado);
    ParametrosDialogo& p = estado.parametros;
    const QStringList filtros = Dialogos::FiltrosQt(p.filtro);
    QFileDialog dialogo(p.propietario, p.titulo);
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setNameFilters(filtros);
    if (p.indiceFiltro >= 1 && p.indiceFiltro <= filtros.size())
        dialogo.selectNameFilter(filtros.at(p.indiceFiltro - 1));
    if (tipo == Tipo::Abrir) {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        if (!p.nombreFichero.isEmpty())
            dialogo.selectFile(p.nombreFichero);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return Resultado(p, QString());
    const qsizetype indice = filtros.indexOf(dialogo.selectedNameFilter());
    if (indice >= 0)
        p.indiceFiltro = static_cast<int>(indice) + 1;
    return Resultado(p, dialogo.selectedFiles().constFirst());
}

} // namespace

ParametrosDialogo& Dialogos::Parametros() {
    return Estado().parametros;
}

QString Dialogos::DialogoAbrirFichero() {
    return Mostrar(Tipo::Abrir);
}

QString Dialogos::DialogoGuardarFichero() {
    return Mostrar(Tipo::Guardar);
}

QStringList Dialogos::FiltrosQt(const QString& filtro) {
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

void Dialogos::ActivarGuion(bool activo) {
    EstadoDialogos& estado = Estado();
    estado.guion = activo;
    estado.respuestas.clear();
    estado.titulos.clear();
}

void Dialogos::SiguienteFichero(const QString& ruta, int indiceFiltro) {
    Estado().respuestas.push_back({ruta, indiceFiltro});
}

QStringList Dialogos::TitulosMostrados() {
    return Estado().titulos;
}

} // namespace praxi::ui
