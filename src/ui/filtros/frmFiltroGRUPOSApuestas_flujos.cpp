// frmFiltroGRUPOSApuestas: loading a text file, editing the ranges, the group XML file and the
// closing checks. Loads and saves run on the worker on copies; the window swaps the group in.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "files/base_xml_util.h"
#include "files/grupo_apuestas.h"
#include "ui/filtros/frmFiltroGRUPOSApuestas.h"
#include "ui/filtros/modelo_apuestas_grupo.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/trabajo.h"
#include "ui/widgets/caja_fichero.h"

namespace praxi::ui {

namespace {

// Both filters are written as pairs of description and pattern separated by bars, and each pair
// ends with a bar.
const QString kFiltroTexto = QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                                            "Todos los archivos (*.*)|*.*|");
const QString kFiltroGrupos = QStringLiteral("Ficheros de Grupos (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");
const QString kTituloCargar = QStringLiteral("Cargar Apuestas - Formato: 010203040506");
const QString kTituloAbrir = QStringLiteral("Abrir Grupo en XML");
const QString kPreguntaAbrir = QStringLiteral("EL GRUPO YA TIENE DATOS CARGADOS Y ESTOS SE PERDERAN, ¿ DESEA CARGAR "
                                              "EL FICHERO XML CON DATOS DE TODAS FORMAS ?");
const QString kErrorRangoAciertos =
    QStringLiteral("ERROR: El número de aciertos mínimo de la Apuesta ha de ser menor que el máximo");
const QString kErrorRangoApuestas =
    QStringLiteral("ERROR: El número mínimo de Apuestas a modificar no puede ser mayor que el máximo");

} // namespace

// The group read by a worker into tables of its own, and what the reader said.
struct frmFiltroGRUPOSApuestas::GrupoLeido {
    // The worker sets this to the group shown when the job was launched, and Adoptar copies only
    // this index of the tables.
    int grupo = 1;
    QString error;
    bool errorParser = false;
    QString mensaje; // text loads: "Se han cargado N Apuestas (máximo 5000)"
    // Fresh tables for every group are allocated, but only index grupo is filled. The unique_ptr
    // members make GrupoLeido move-only, which is why the callbacks pass it on with std::move.
    std::unique_ptr<praxi::ParametrosFiltros> parametros = std::make_unique<praxi::ParametrosFiltros>();
    std::unique_ptr<praxi::ApuestasDeGrupos> apuestas = std::make_unique<praxi::ApuestasDeGrupos>();
};

// Every enabled control is locked while a job runs (the worker must not see the group change)
// and given back as it was.
void frmFiltroGRUPOSApuestas::Bloquear(bool bloquear) {
    if (bloquear) {
        // The list is rebuilt on each lock, so only the controls enabled at that moment are
        // recorded. A control that was already disabled stays disabled when the lock is lifted.
        bloqueados_.clear();
        // findChildren walks every descendant, so controls inside the panels are locked too.
        for (QWidget* w : findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                 w == lstColumnas_) &&
                w->isEnabled()) {
                bloqueados_.push_back(w);
                w->setEnabled(false);
            }
        setCursor(Qt::BusyCursor);
        return;
    }
    // Only the recorded controls are re-enabled, which leaves the rest of the window in its
    // earlier state.
    for (QWidget* w : bloqueados_)
        w->setEnabled(true);
    bloqueados_.clear();
    unsetCursor();
}

// This is the failure callback of the worker. It unlocks, calls LimpiarGrupo and shows the error,
// and only then emits TrabajoTerminado.
void frmFiltroGRUPOSApuestas::Fallo(const QString& descripcion) {
    Bloquear(false);
    LimpiarGrupo();
    Mensajes::Mostrar(this, QStringLiteral("ERROR: ") + descripcion, Mensajes::Icono::Error);
    emit TrabajoTerminado();
}

// Group g of the worker's tables becomes the group shown.
void frmFiltroGRUPOSApuestas::Adoptar(const GrupoLeido& r) {
    const int g = r.grupo;
    auto& p = edicion_.filtros;
    const auto& leidos = *r.parametros;
    // Only index g of the per-group arrays is overwritten; the other groups in the edited state
    // keep their values.
    p.NombreFicheroGrupo[g] = leidos.NombreFicheroGrupo[g];
    p.NumeroApuestasGrupo[g] = leidos.NumeroApuestasGrupo[g];
    p.AciertosMinimoGrupo[g] = leidos.AciertosMinimoGrupo[g];
    p.AciertosMaximoGrupo[g] = leidos.AciertosMaximoGrupo[g];
    modelo_->Mostrar(nullptr, 0); // the list must not read the table while it is replaced
    // The whole table of group g is copied from the worker's tables into the edited tables.
    edicion_.grupos.grupo[g] = r.apuestas->grupo[g];
}

void frmFiltroGRUPOSApuestas::CargarTexto() {
    PeticionDialogo d;
    d.propietario = this;
    d.titulo = kTituloCargar;
    d.filtro = kFiltroTexto;
    const QString ruta = Dialogos::AbrirFichero(d);
    // An empty path means the dialog was cancelled, and nothing changes.
    if (ruta.isEmpty())
        return;
    // The box shows only the file name, and its tooltip keeps the full native path. TextoCargado
    // reads both back and sets them again after showing the group.
    txtFichero_->setText(QFileInfo(ruta).fileName());
    txtFichero_->setToolTip(QDir::toNativeSeparators(ruta));
    // The list shows nothing while the load runs.
    modelo_->Mostrar(nullptr, 0);
    Bloquear(true);
    // The group is taken by value now, so the result lands in the group that was shown at launch.
    const int g = Grupo();
    trabajo_->Lanzar(
        [ruta, g](ControlTrabajo&) {
            GrupoLeido r;
            r.grupo = g;
            const ficheros::CargaGrupo c = ficheros::CargarGrupoTexto(ruta, g, *r.parametros, *r.apuestas);
            r.error = c.error;
            r.mensaje = c.mensaje;
            return r;
        },
        [this](GrupoLeido r) { TextoCargado(std::move(r)); },
        [this](const QString& descripcion) { Fallo(descripcion); });
}

void frmFiltroGRUPOSApuestas::TextoCargado(GrupoLeido r) {
    Bloquear(false);
    if (!r.error.isEmpty()) {
        // Nothing of a failed file is kept: the group is left empty.
        LimpiarGrupo();
        Mensajes::Mostrar(this, r.error, Mensajes::Icono::Error);
        emit TrabajoTerminado();
        return;
    }
    const QString nombre = txtFichero_->text();
    const QString ruta = txtFichero_->toolTip();
    // n is the number of bets read, taken from the worker's copy of the counts.
    const int n = r.parametros->NumeroApuestasGrupo[r.grupo];
    Adoptar(r);
    modelo_->Mostrar(&edicion_.grupos.grupo[r.grupo], n);
    MostrarRangos(n);
    txtFichero_->setText(nombre);
    txtFichero_->setToolTip(ruta);
    // A fresh load resets the bounds to the whole group: with 120 bets loaded, they become 0 and
    // 120.
    MostrarLimites(0, n);
    Activar(true);
    Mensajes::Mostrar(this, r.mensaje, Mensajes::Icono::Aviso);
    emit TrabajoTerminado();
}

void frmFiltroGRUPOSApuestas::Modificar() {
    if (modelo_->rowCount() == 0) {
        Mensajes::Mostrar(this, QString::fromUtf8(ficheros::kSinFicheroGrupo), Mensajes::Icono::Aviso);
        return;
    }
    // The combo index is itself the hit count, since index 0 means 0 hits.
    const int minimo = cboAciertosMIN_->currentIndex();
    const int maximo = cboAciertosMAX_->currentIndex();
    // Equal values pass, so a single accepted count such as 3 to 3 is allowed.
    if (maximo < minimo) {
        Mensajes::Mostrar(this, kErrorRangoAciertos, Mensajes::Icono::Error);
        return;
    }
    // Bets are counted from 1, so index 0 is bet 1. For example, indices 9 and 19 apply the range
    // to bets 10 through 20 inclusive.
    const int desde = cboI1_->currentIndex() + 1;
    const int hasta = cboI2_->currentIndex() + 1;
    if (hasta < desde) {
        Mensajes::Mostrar(this, kErrorRangoApuestas, Mensajes::Icono::Error);
        return;
    }
    auto& tabla = edicion_.grupos.grupo[Grupo()];
    for (int k = desde; k <= hasta; ++k) {
        tabla[k].minimo = static_cast<uint8_t>(minimo);
        tabla[k].maximo = static_cast<uint8_t>(maximo);
    }
    // Only the rows from desde to hasta are refreshed in the list.
    modelo_->Cambiadas(desde, hasta);
    Activar(true);
}

void frmFiltroGRUPOSApuestas::GuardarXML() {
    if (modelo_->rowCount() == 0) {
        Mensajes::Mostrar(this, QString::fromUtf8(ficheros::kSinFicheroGrupo), Mensajes::Icono::Aviso);
        return;
    }
    const int g = Grupo();
    PeticionDialogo d;
    d.propietario = this;
    d.titulo = QStringLiteral("Guardar Grupo %1 en formato XML").arg(g);
    d.filtro = kFiltroGrupos;
    d.nombrePropuesto = QStringLiteral("Grupo%1.xml").arg(g);
    // The path the user chose is passed through NormalizarRutaXml.
    d.rutaFinal = &ficheros::xmlbase::NormalizarRutaXml;
    const QString ruta = Dialogos::GuardarFichero(d);
    if (ruta.isEmpty())
        return;
    // The bounds are normalised first, so the text saved in the next lines is the normalised text.
    NormalizarLimites();
    ficheros::DatosGrupoXML datos;
    datos.grupo = g;
    datos.nombre = txtFichero_->text();
    datos.minimo = txtAciertosMINIMO_->text();
    datos.maximo = txtAciertosMAXIMO_->text();
    datos.activado = edicion_.activado;
    datos.apuestas = modelo_->rowCount();
    // The worker writes from this copy of group g alone, not from the edited tables.
    auto copia = std::make_shared<praxi::ApuestasDeGrupos>();
    copia->grupo[g] = edicion_.grupos.grupo[g];
    Bloquear(true);
    // On success nothing is shown; only an error reported by GuardarGrupoXML produces a message.
    trabajo_->Lanzar([ruta, datos, copia](ControlTrabajo&) { return ficheros::GuardarGrupoXML(ruta, datos, *copia); },
                     [this](const ficheros::Guardado& r) {
                         Bloquear(false);
                         if (!r.error.isEmpty())
                             Mensajes::Mostrar(this, r.error, Mensajes::Icono::Error);
                         emit TrabajoTerminado();
                     },
                     [this](const QString& descripcion) {
                         Bloquear(false);
                         Mensajes::Mostrar(this,
                                           QStringLiteral("ERROR AL GUARDAR EL GRUPO EN XML (%1)").arg(descripcion),
                                           Mensajes::Icono::Error);
                         emit TrabajoTerminado();
                     });
}

void frmFiltroGRUPOSApuestas::AbrirXML() {
    // The question is asked only when the list has rows. Answering no leaves the group as it is.
    if (modelo_->rowCount() > 0 && !Mensajes::Preguntar(this, kPreguntaAbrir))
        return;
    PeticionDialogo d;
    d.propietario = this;
    d.titulo = kTituloAbrir;
    d.filtro = kFiltroGrupos;
    const QString ruta = Dialogos::AbrirFichero(d);
    if (ruta.isEmpty())
        return;
    // The group is cleared only after a path is chosen, so cancelling the dialog keeps it.
    LimpiarGrupo();
    Bloquear(true);
    const int g = Grupo();
    trabajo_->Lanzar(
        [ruta, g](ControlTrabajo&) {
            GrupoLeido r;
            r.grupo = g;
            // errorParser marks failures to parse the file, and XMLLeido treats them apart from
            // the others.
            const ficheros::LecturaGrupo l = ficheros::LeerGrupoXML(ruta, g, *r.parametros, *r.apuestas);
            r.error = l.error;
            r.errorParser = l.errorParser;
            return r;
        },
        [this](GrupoLeido r) { XMLLeido(std::move(r)); }, [this](const QString& descripcion) { Fallo(descripcion); });
}

// A file that cannot be parsed still shows the (cleared) group and switches the filter on; any
// other failure leaves the group cleared without touching the switch.
void frmFiltroGRUPOSApuestas::XMLLeido(GrupoLeido r) {
    Bloquear(false);
    // Whatever the reader left in group g replaces the current group before the error check. For
    // other failures it is cleared again on the next lines.
    Adoptar(r);
    if (!r.error.isEmpty() && !r.errorParser) {
        LimpiarGrupo();
        Mensajes::Mostrar(this, r.error, Mensajes::Icono::Error);
        emit TrabajoTerminado();
        return;
    }
    if (!r.error.isEmpty())
        Mensajes::Mostrar(this, r.error, Mensajes::Icono::Error);
    MostrarGrupo();
    Activar(true);
    emit TrabajoTerminado();
}

// The first group whose bounds cannot hold, as its message; empty when all four can.
QString frmFiltroGRUPOSApuestas::ComprobarGrupos() const {
    const auto& p = edicion_.filtros;
    for (int g = 1; g <= praxi::kNumGruposApuestas; ++g) {
        // Groups are indexed from 1, and the first failing group stops the scan.
        if (p.AciertosMaximoGrupo[g] < p.AciertosMinimoGrupo[g])
            return QStringLiteral("ERROR GRUPO %1: El número de aciertos mínimo ha de ser menor que el máximo").arg(g);
        // The maximum may equal the number of bets loaded but not exceed it. For example, 50 bets
        // with a maximum of 60 fails with "Hay 50 cargadas".
        if (p.AciertosMaximoGrupo[g] > p.NumeroApuestasGrupo[g])
            return QStringLiteral("ERROR GRUPO %1: El número de aciertos máximo es mayor que el número Total de "
                                  "Apuestas cargadas (Hay %2 cargadas)")
                .arg(g)
                .arg(p.NumeroApuestasGrupo[g]);
    }
    return {};
}

void frmFiltroGRUPOSApuestas::Volver() {
    // Closing is ignored while a load or a save runs.
    if (trabajo_->EnCurso())
        return;
    // GuardarGrupoActual runs before the checks, so ComprobarGrupos reads the state it leaves.
    GuardarGrupoActual();
    if (const QString error = ComprobarGrupos(); !error.isEmpty()) {
        Mensajes::Mostrar(this, error, Mensajes::Icono::Error);
        return;
    }
    const auto& p = edicion_.filtros;
    for (int g = 1; g <= praxi::kNumGruposApuestas; ++g) {
        // A warning applies only to a group that names a file but has no bets. At most one warning
        // is shown, because of the break, and the filter is then switched off.
        if (QString::fromStdString(p.NombreFicheroGrupo[g]).trimmed().isEmpty() || p.NumeroApuestasGrupo[g] > 0)
            continue;
        Mensajes::Mostrar(this,
                          QStringLiteral("AVISO GRUPO %1: Las Apuestas NO se han cargado, tiene que cargar manualmente "
                                         "el fichero.\nEl filtro será desactivado si no lo hace.")
                              .arg(g),
                          Mensajes::Icono::Aviso);
        Activar(false);
        break;
    }
    // The exit is marked as having passed these checks before accept() closes the dialog.
    saliendo_ = true;
    accept();
}

} // namespace praxi::ui
