#include "ui/impresion/aviso_pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"

namespace praxi::ui {

AvisoPdf::AvisoPdf(QWidget* padre)
    : QFrame(padre), lblPdfGuardado_(new QLabel(this)), cmdAbrirPdf_(new QPushButton(QStringLiteral("Abrir"), this)),
      cmdAbrirCarpeta_(new QPushButton(QStringLiteral("Abrir carpeta"), this)) {
    setObjectName(QStringLiteral("picPdfGuardado"));
    setFrameShape(QFrame::StyledPanel);
    lblPdfGuardado_->setObjectName(QStringLiteral("lblPdfGuardado"));
    lblPdfGuardado_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblPdfGuardado_->setWordWrap(true);
    cmdAbrirPdf_->setObjectName(QStringLiteral("cmdAbrirPdf"));
    cmdAbrirPdf_->setAccessibleName(QStringLiteral("Abrir el PDF guardado"));
    cmdAbrirPdf_->setToolTip(QStringLiteral("Abre el PDF con el visor del escritorio"));
    cmdAbrirCarpeta_->setObjectName(QStringLiteral("cmdAbrirCarpetaPdf"));
    cmdAbrirCarpeta_->setAccessibleName(QStringLiteral("Abrir la carpeta del PDF"));
    cmdAbrirCarpeta_->setToolTip(QStringLiteral("Abre la carpeta que contiene el PDF"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(6, 3, 6, 3);
    fila->addWidget(lblPdfGuardado_, 1);
    fila->addWidget(cmdAbrirPdf_);
    fila->addWidget(cmdAbrirCarpeta_);
    connect(cmdAbrirPdf_, &QPushButton::clicked, this, [this] { Abrir(ruta_); });
    connect(cmdAbrirCarpeta_, &QPushButton::clicked, this, [this] { Abrir(QFileInfo(ruta_).absolutePath()); });
    hide();
}

void AvisoPdf::Mostrar(const QString& ruta) {
    ruta_ = ruta;
    const QString texto = QStringLiteral("PDF guardado en ") + QDir::toNativeSeparators(ruta);
    lblPdfGuardado_->setText(texto);
    lblPdfGuardado_->setAccessibleName(texto);
    show();
}

void AvisoPdf::Abrir(const QString& ruta) {
    if (!Shell::AbrirFichero(ruta))
        Mensajes::Mostrar(this, QStringLiteral("AVISO: No se ha podido abrir ") + QDir::toNativeSeparators(ruta) +
                                    QStringLiteral(" con el escritorio."));
}

} // namespace praxi::ui
