// The tool windows the main window opens: guarantees, scrutiny, analysis, the bet generator and
// the own systems.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "files/formato.h"
#include "ui/frmPrincipal.h"
#include "ui/herramientas/frmAnalisis.h"
#include "ui/herramientas/frmEscrutar.h"
#include "ui/herramientas/frmGarantiasTOTAL.h"
#include "ui/herramientas/frmGeneradorApuestas.h"
#include "ui/herramientas/frmSistemasPropios.h"
#include "ui/impresion/frmImprimir.h"
#include "ui/impresion/frmImprimirInforme.h"

namespace praxi::ui {

void frmPrincipal::ConectarHerramientas() {
    connect(menuEscrutador_, &QAction::triggered, this, &frmPrincipal::AbrirEscrutador);
    connect(menuAnalisis_, &QAction::triggered, this, &frmPrincipal::AbrirAnalisis);
    connect(cmdGeneradorApuestas_, &QPushButton::clicked, this, &frmPrincipal::AbrirGenerador);
    connect(menuGeneradorApuestas_, &QAction::triggered, this, &frmPrincipal::AbrirGenerador);
    connect(menuSistemasPropios_, &QAction::triggered, this, &frmPrincipal::AbrirSistemasPropios);
    connect(menuImprimirCombinacion_, &QAction::triggered, this, &frmPrincipal::AbrirImprimir);
    connect(cmdImprimirInformeApuestas_, &QToolButton::clicked, this, &frmPrincipal::AbrirImprimirInforme);
}

// nReducidas: what the reduced counter shows, when the table still holds those bets.
int32_t frmPrincipal::ApuestasReducidasActuales() const {
    const int64_t contador = contadores_.reducidas;
    return static_cast<int32_t>(
        std::min<int64_t>(contador, static_cast<int64_t>(estado_.calculo->TablaReducidas.size())));
}

void frmPrincipal::AbrirGarantias() {
    if (calculoEnCurso_ || !HayApuestasReducidas())
        return;
    frmGarantiasTOTAL ventana(estado_, contadores_.condicionadas, opcionesASCII_, this);
    ventana.exec();
}

void frmPrincipal::AbrirEscrutador() {
    if (calculoEnCurso_)
        return;
    frmEscrutar ventana(
        estado_, [this](const praxi::CombinacionGanadora& g) { CambiarGanadora(g); }, ApuestasReducidasActuales(),
        this);
    ventana.AjustesImpresion(configImpresion_);
    ventana.exec();
}

// The main window's rules name what counts as an edit of the combination (marks, filter labels,
// "Calcular"); the winning combination is not among them.
void frmPrincipal::CambiarGanadora(const praxi::CombinacionGanadora& g) {
    estado_.cfg.ganadora = g;
}

void frmPrincipal::AbrirAnalisis() {
    if (calculoEnCurso_ || !HayApuestasReducidas())
        return;
    frmAnalisis ventana(estado_, ApuestasReducidasActuales(), this);
    ventana.exec();
}

void frmPrincipal::AbrirGenerador() {
    if (calculoEnCurso_)
        return;
    frmGeneradorApuestas ventana(
        opcionesASCII_, [this](const QString& ruta) { ImportarFicheroApuestas(ruta); }, this);
    ventana.exec();
}

// Works on a bet file of its own: no precondition.
void frmPrincipal::AbrirSistemasPropios() {
    if (calculoEnCurso_)
        return;
    frmSistemasPropios ventana(opcionesASCII_, configImpresion_, this);
    ventana.exec();
}

namespace {

// The reduced bets the counter shows, each played with the marked horse.
std::vector<impresion::ApuestaImpresa> ApuestasImprimir(const Estado& e, int32_t n) {
    const auto caballo = static_cast<uint8_t>(e.cfg.seleccion.CaballoJugado());
    std::vector<impresion::ApuestaImpresa> v;
    v.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        v.push_back({e.calculo->TablaReducidas[static_cast<size_t>(i)], caballo});
    return v;
}

} // namespace

void frmPrincipal::AbrirImprimir() {
    if (calculoEnCurso_ || !HayApuestasReducidas())
        return;
    const QString nombre = estado_.cfg.desdeFichero ? txtFicheroASCII_->text() : txtFicheroBASE_->text();
    frmImprimir ventana(OrigenImpresion::Principal, ApuestasImprimir(estado_, ApuestasReducidasActuales()), nombre,
                        ficheros::TextoResumen(DatosParaInforme()), configImpresion_, this);
    ventana.exec();
}

void frmPrincipal::AbrirImprimirInforme() {
    if (calculoEnCurso_ || !HayApuestasReducidas())
        return;
    frmImprimirInforme ventana(ApuestasImprimir(estado_, ApuestasReducidasActuales()), this);
    ventana.exec();
}

} // namespace praxi::ui
