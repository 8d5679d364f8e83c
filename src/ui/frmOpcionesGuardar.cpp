#include "ui/frmOpcionesGuardar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/servicios/ventanas.h"

namespace praxi::ui {

namespace {

template <size_t N>
QComboBox* Lista(const std::array<const char*, N>& textos, int seleccion, const QString& nombre, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    for (const char* t : textos)
        c->addItem(QString::fromUtf8(t));
    c->setCurrentIndex(seleccion >= 0 && seleccion < static_cast<int>(N) ? seleccion : 0);
    return c;
}

} // namespace

frmOpcionesGuardar::frmOpcionesGuardar(ficheros::OpcionesASCII& opciones, QWidget* padre)
    : QDialog(padre), opciones_(opciones),
      cboFormatoNumero_(
          Lista(ficheros::kFormatosNumeroASCII, opciones.FormatoNumeroASCII, QStringLiteral("cboFormatoNumero"), this)),
      cboSeparacionEstrellas_(Lista(ficheros::kSeparadoresCaballoASCII, opciones.SeparadorCaballoASCII,
                                    QStringLiteral("cboSeparacionEstrellas"), this)),
      cmdContinuar_(new QPushButton(tr("&Continuar"), this)) {
    setObjectName(QStringLiteral("frmOpcionesGuardar"));
    setWindowTitle(QStringLiteral("Opciones"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QuitarCerrar(this);
    cmdContinuar_->setObjectName("cmdContinuar");
    cmdContinuar_->setDefault(true);

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Formato :"), cboFormatoNumero_);
    formulario->addRow(QStringLiteral("Separación Nº Caballo :"), cboSeparacionEstrellas_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(formulario);
    raiz->addWidget(cmdContinuar_, 0, Qt::AlignRight);
    connect(cmdContinuar_, &QPushButton::clicked, this, &frmOpcionesGuardar::Continuar);
}

void frmOpcionesGuardar::Continuar() {
    opciones_.FormatoNumeroASCII = cboFormatoNumero_->currentIndex();
    opciones_.SeparadorCaballoASCII = cboSeparacionEstrellas_->currentIndex();
    accept();
}

// There is no cancel: only "Continuar" leaves the dialog.
void frmOpcionesGuardar::closeEvent(QCloseEvent* e) {
    e->ignore();
}

void frmOpcionesGuardar::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

} // namespace praxi::ui
