// The tool windows the main window opens on its reduced bets.

#include <QLineEdit>

#include "files/formato.h"
#include "ui/frmPrincipal.h"
#include "ui/herramientas/frmGarantiasTOTAL.h"

namespace praxi::ui {

void frmPrincipal::AbrirGarantias() {
    if (calculoEnCurso_ || !HayApuestasReducidas())
        return;
    frmGarantiasTOTAL ventana(estado_, ficheros::LeerContador(txtApuestasCondicionadas_->text()), opcionesASCII_, this);
    ventana.exec();
}

} // namespace praxi::ui
