// The tool windows the main window opens on its bets: guarantees, scrutiny, analysis and the bet generator.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "files/formato.h"
#include "ui/frmPrincipal.h"
#include "ui/herramientas/frmAnalisis.h"
#include "ui/herramientas/frmEscrutar.h"
#include "ui/herramientas/frmGarantiasTOTAL.h"
#include "ui/herramientas/frmGeneradorApuestas.h"

namespace praxi::ui {

void frmPrincipal::ConectarHerramientas() {
    connect(imgEscrutador_, &QAction::triggered, this, &frmPrincipal::AbrirEscrutador);
    connect(menuEscrutador_, &QAction::triggered, this, &frmPrincipal::AbrirEscrutador);
    connect(imgAnalisis_, &QAction::triggered, this, &frmPrincipal::AbrirAnalisis);
    connect(menuAnalisis_, &QAction::triggered, this, &frmPrincipal::AbrirAnalisis);
    connect(cmdGeneradorApuestas_, &QPushButton::clicked, this, &frmPrincipal::AbrirGenerador);
    connect(menuGeneradorApuestas_, &QAction::triggered, this, &frmPrincipal::AbrirGenerador);
}

// nReducidas: what the reduced counter shows, when the table still holds those bets.
int32_t frmPrincipal::ApuestasReducidasActuales() const {
    const int64_t contador = ficheros::LeerContador(txtApuestasReducidas_->text());
    return static_cast<int32_t>(std::min<int64_t>(contador, static_cast<int64_t>(estado_.TablaReducidas.size())));
}

void frmPrincipal::AbrirGarantias() {
    if (calculoEnCurso_ || !HayApuestasReducidas())
        return;
    frmGarantiasTOTAL ventana(estado_, ficheros::LeerContador(txtApuestasCondicionadas_->text()), opcionesASCII_, this);
    ventana.exec();
}

void frmPrincipal::AbrirEscrutador() {
    if (calculoEnCurso_)
        return;
    frmEscrutar ventana(estado_, ApuestasReducidasActuales(), this);
    ventana.exec();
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

} // namespace praxi::ui
