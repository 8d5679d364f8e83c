#pragma once
// "Opciones": the number format and the horse separator of an exported bet file. The choice is
// kept in the shared OpcionesASCII for the whole run; "&Continuar" is the only way out.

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

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Continuar();

    ficheros::OpcionesASCII& opciones_;
    QComboBox* cboFormatoNumero_;
    QComboBox* cboSeparacionEstrellas_;
    QPushButton* cmdContinuar_;
};

} // namespace praxi::ui
