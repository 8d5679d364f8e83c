#include "ui/widgets/selector_impresora.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace praxi::ui {

SelectorImpresora::SelectorImpresora(QWidget* padre) : QComboBox(padre) {
    setObjectName(QStringLiteral("cboNombreImpresora"));
    setAccessibleName(QStringLiteral("Impresora"));
    addItems(QPrinterInfo::availablePrinterNames());
    addItem(kImprimirAPdf);
    const QString defecto = QPrinterInfo::defaultPrinterName();
    setCurrentIndex(defecto.isEmpty() ? count() - 1 : std::max(0, findText(defecto)));
    setToolTip(currentText());
    connect(this, &QComboBox::currentTextChanged, this, &QComboBox::setToolTip);
}

bool SelectorImpresora::APdf() const {
    return currentText() == kImprimirAPdf;
}

std::unique_ptr<QPrinter> SelectorImpresora::CrearImpresora() const {
    if (APdf())
        return nullptr;
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(currentText()), QPrinter::HighResolution);
}

} // namespace praxi::ui
