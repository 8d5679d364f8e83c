// The BASE flows: new combination, open and save a BASE file.

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

#include "files/base_xml.h"
#include "ui/frmPrincipal.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"

namespace praxi::ui {

namespace {

const QString kSinGuardar = QStringLiteral("Sin guardar.xml");
const QString kFiltroBase = QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");
const QString kTituloAbrir = QStringLiteral("Abrir una BASE de PRAXILANDOR en XML");
const QString kTituloGuardar = QStringLiteral("Guardar una BASE de PRAXILANDOR en XML");
const QString kPreguntaInicializar =
    QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?");
const QString kPreguntaAbrir =
    QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
const QString kErrorGuardar = QStringLiteral("ERROR AL GUARDAR EL FICHERO");

} // namespace

void frmPrincipal::InicializarCombinacion() {
    if (!combinacionGuardada_ && !Mensajes::Preguntar(this, kPreguntaInicializar))
        return;
    DesmarcarNumeros();
    DesmarcarCaballos();
    praxi::InicializarFiltros(estado_.cfg.filtros);
    txtFicheroBASE_->setText(kSinGuardar);
    txtFicheroBASE_->setToolTip(QString());
    txtFicheroASCII_->clear();
    txtFicheroASCII_->setToolTip(QString());
    estado_.cfg.ficheroASCII.clear();
    LimpiarEliminadas();
    for (QCheckBox* c : chkFiltros_)
        c->setChecked(false);
    combinacionGuardada_ = true;
}

void frmPrincipal::AbrirBase() {
    if (!combinacionGuardada_ && !Mensajes::Preguntar(this, kPreguntaAbrir))
        return;
    ParametrosDialogo& p = Dialogos::Parametros();
    p.propietario = this;
    p.filtro = kFiltroBase;
    p.titulo = kTituloAbrir;
    p.nombreFichero.clear();
    const QString ruta = Dialogos::DialogoAbrirFichero();
    if (ruta.isEmpty())
        return;
    txtFicheroBASE_->setText(QFileInfo(ruta).fileName());
    txtFicheroBASE_->setToolTip(ruta);
    LimpiarEliminadas();

    const ficheros::LecturaBase lectura = ficheros::LeerBaseXML(ruta, estado_.cfg);
    MostrarSeleccion();
    MostrarOpciones(); // a change of type recomputes the counters, as a click on the list does
    if (lectura.combinacionLeida)
        ActualizarContadores();
    if (!lectura.error.isEmpty())
        Mensajes::Mostrar(this, ficheros::MensajeErroresBase(lectura.error), Mensajes::Icono::Error);
    if (!lectura.baseASCII.isEmpty())
        Mensajes::Mostrar(this, ficheros::MensajeBaseASCII(lectura.baseASCII), Mensajes::Icono::Aviso);
    combinacionGuardada_ = true;
}

void frmPrincipal::GuardarBase() {
    ParametrosDialogo& p = Dialogos::Parametros();
    p.propietario = this;
    p.filtro = kFiltroBase;
    p.titulo = kTituloGuardar;
    p.nombreFichero = txtFicheroBASE_->text().isEmpty() ? kSinGuardar : txtFicheroBASE_->text();
    const QString ruta = Dialogos::DialogoGuardarFichero();
    if (ruta.isEmpty())
        return;
    estado_.cfg.ficheroASCII = txtFicheroASCII_->toolTip().toStdString();
    const QString escrita = ficheros::GuardarBaseXML(estado_.cfg, ruta).ruta;
    if (escrita.isEmpty()) {
        Mensajes::Mostrar(this, kErrorGuardar, Mensajes::Icono::Error);
        return;
    }
    txtFicheroBASE_->setText(QFileInfo(escrita).fileName());
    combinacionGuardada_ = true;
}

} // namespace praxi::ui
