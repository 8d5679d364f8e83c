#pragma once
// The printer list of the printing windows: the installed printers and "Imprimir a PDF" (the only
// entry when none is installed), the default printer chosen, its name as the tooltip.

#include <QComboBox>
#include <QString>
#include <memory>

class QPrinter;

namespace praxi::ui {

// The entry offered always, and the only one when no printer is installed.
inline const QString kImprimirAPdf = QStringLiteral("Imprimir a PDF");

class SelectorImpresora : public QComboBox {
    Q_OBJECT
public:
    // objectName "cboNombreImpresora", accessible name "Impresora".
    explicit SelectorImpresora(QWidget* padre = nullptr);

    // "Imprimir a PDF" is chosen.
    bool APdf() const;
    // The chosen printer, at its high resolution; null for "Imprimir a PDF".
    std::unique_ptr<QPrinter> CrearImpresora() const;
};

} // namespace praxi::ui
