#pragma once
// The line a printing window shows once a PDF is written: where it is, and two buttons that open
// the document and its folder with the desktop.

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace praxi::ui {

class AvisoPdf : public QFrame {
    Q_OBJECT
public:
    // Hidden until a PDF is written.
    explicit AvisoPdf(QWidget* padre = nullptr);

    // Shows "PDF guardado en <ruta>" with its buttons.
    void Mostrar(const QString& ruta);
    const QString& Ruta() const { return ruta_; }

private:
    void Abrir(const QString& ruta);

    QString ruta_;
    QLabel* lblPdfGuardado_;       // child
    QPushButton* cmdAbrirPdf_;     // child
    QPushButton* cmdAbrirCarpeta_; // child
};

} // namespace praxi::ui
