#pragma once
// "Opciones": the number format and the horse separator of an exported bet file. The choice is
// kept in the shared OpcionesASCII for the whole run by "&Continuar"; "&Cancelar" (or Escape)
// leaves it as it was, and the caller saves nothing.

#include <QDialog>

#include "files/exportar_ascii.h"

class QComboBox;
class QPushButton;

namespace praxi::ui {

class frmOpcionesGuardar : public QDialog {
    Q_OBJECT
public:
    frmOpcionesGuardar(ficheros::OpcionesASCII& opciones, QWidget* padre = nullptr);

    QComboBox* cboFormatoNumero() const { return cboFormatoNumero_; }
    QComboBox* cboSeparacionEstrellas() const { return cboSeparacionEstrellas_; }
    QPushButton* cmdContinuar() const { return cmdContinuar_; }
    QPushButton* cmdCancelar() const { return cmdCancelar_; }

private:
    void Continuar();

    ficheros::OpcionesASCII& opciones_;
    QComboBox* cboFormatoNumero_;
    QComboBox* cboSeparacionEstrellas_;
    QPushButton* cmdContinuar_;
    QPushButton* cmdCancelar_;
};

} // namespace praxi::ui
