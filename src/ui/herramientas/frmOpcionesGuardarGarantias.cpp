#include "ui/herramientas/frmOpcionesGuardarGarantias.h"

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
QComboBox* Lista(const std::array<const char*, N>& textos, int seleccion, const QString& nombre,
                 const QString& accesible, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setAccessibleName(accesible);
    for (const char* t : textos)
        c->addItem(QString::fromUtf8(t));
    c->setCurrentIndex(seleccion >= 0 && seleccion < static_cast<int>(N) ? seleccion : 0);
    return c;
}

} // namespace

frmOpcionesGuardarGarantias::frmOpcionesGuardarGarantias(ficheros::OpcionesASCII& opciones,
                                                         const QStringList& porcentajes, QWidget* padre)
    : QDialog(padre), opciones_(opciones),
      cboFormatoNumero_(Lista(ficheros::kFormatosNumeroASCII, opciones.FormatoNumeroASCII,
                              QStringLiteral("cboFormatoNumero"), QStringLiteral("Formato"), this)),
      cboSeparacionEstrellas_(Lista(ficheros::kSeparadoresCaballoASCII, opciones.SeparadorCaballoASCII,
                                    QStringLiteral("cboSeparacionEstrellas"),
                                    QString::fromUtf8("Separación Nº Caballo"), this)),
      cboTipoGarantia_(new QComboBox(this)), cmdContinuar_(new QPushButton(QStringLiteral("&Continuar"), this)) {
    setObjectName(QStringLiteral("frmOpcionesGuardarGarantias"));
    setWindowTitle(QStringLiteral("Opciones"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QuitarCerrar(this);
    cboTipoGarantia_->setObjectName(QStringLiteral("cboTipoGarantia"));
    cboTipoGarantia_->setAccessibleName(QStringLiteral("Guardar apuestas"));
    for (const QString& p : porcentajes)
        cboTipoGarantia_->addItem(NombreDeFila(p));
    cboTipoGarantia_->setCurrentIndex(0);
    cmdContinuar_->setObjectName(QStringLiteral("cmdContinuar"));
    cmdContinuar_->setDefault(true);

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Formato :"), cboFormatoNumero_);
    formulario->addRow(QString::fromUtf8("Separación Nº Caballo :"), cboSeparacionEstrellas_);
    formulario->addRow(QStringLiteral("Guardar apuestas :"), cboTipoGarantia_);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(formulario);
    raiz->addWidget(cmdContinuar_, 0, Qt::AlignRight);
    connect(cmdContinuar_, &QPushButton::clicked, this, &frmOpcionesGuardarGarantias::Continuar);
}

QString frmOpcionesGuardarGarantias::NombreDeFila(const QString& porcentaje) {
    const qsizetype p = porcentaje.lastIndexOf(QLatin1Char('%'));
    return p < 0 ? porcentaje : porcentaje.mid(p + 2);
}

void frmOpcionesGuardarGarantias::Continuar() {
    opciones_.FormatoNumeroASCII = cboFormatoNumero_->currentIndex();
    opciones_.SeparadorCaballoASCII = cboSeparacionEstrellas_->currentIndex();
    tipoGarantiaGuardar_ = kBaseTipo - std::max(cboTipoGarantia_->currentIndex(), 0);
    accept();
}

// There is no cancel: only "Continuar" leaves the dialog.
void frmOpcionesGuardarGarantias::closeEvent(QCloseEvent* e) {
    e->ignore();
}

void frmOpcionesGuardarGarantias::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

} // namespace praxi::ui
