/*
 * A modal dialog with two combo boxes that edits the number format and the horse separator in an
 * OpcionesASCII owned by the caller. The combos start at the stored indices. Only "&Continuar"
 * writes the chosen indices back and accepts; "C&ancelar" rejects without touching the options.
 */
#include "ui/frmOpcionesGuardar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/servicios/ventanas.h"

namespace praxi::ui {

namespace {

// Fills a combo with N UTF-8 texts and selects seleccion, falling back to the first entry when it
// is out of range, e.g. a stored 5 with three texts shows entry 0.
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

// The combos and buttons are made in the initializer list with this dialog as their parent, in the
// same order as the members are declared.
frmOpcionesGuardar::frmOpcionesGuardar(ficheros::OpcionesASCII& opciones, QWidget* padre)
    : QDialog(padre), opciones_(opciones),
      cboFormatoNumero_(
          Lista(ficheros::kFormatosNumeroASCII, opciones.FormatoNumeroASCII, QStringLiteral("cboFormatoNumero"), this)),
      cboSeparacionEstrellas_(Lista(ficheros::kSeparadoresCaballoASCII, opciones.SeparadorCaballoASCII,
                                    QStringLiteral("cboSeparacionEstrellas"), this)),
      cmdContinuar_(new QPushButton(tr("&Continuar"), this)), cmdCancelar_(new QPushButton(tr("C&ancelar"), this)) {
    setObjectName(QStringLiteral("frmOpcionesGuardar"));
    setWindowTitle(QStringLiteral("Opciones"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QuitarCerrar(this);
    cmdContinuar_->setObjectName("cmdContinuar");
    // As the default button, "&Continuar" is the one that Return presses.
    cmdContinuar_->setDefault(true);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Vuelve sin guardar las apuestas"));

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Formato :"), cboFormatoNumero_);
    formulario->addRow(QStringLiteral("Separación Nº Caballo :"), cboSeparacionEstrellas_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(formulario);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdContinuar_);
    botones->addWidget(cmdCancelar_);
    raiz->addLayout(botones);
    connect(cmdContinuar_, &QPushButton::clicked, this, &frmOpcionesGuardar::Continuar);
    connect(cmdCancelar_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOpcionesGuardar::Continuar() {
    opciones_.FormatoNumeroASCII = cboFormatoNumero_->currentIndex();
    opciones_.SeparadorCaballoASCII = cboSeparacionEstrellas_->currentIndex();
    accept();
}

} // namespace praxi::ui
