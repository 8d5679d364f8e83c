#pragma once
// A read-only box that shows a file name: when the name is wider than the box it is elided in the
// middle (start and extension stay readable) instead of being clipped; text() keeps it whole and
// the callers put the full path in the tooltip.

#include <QLineEdit>

namespace praxi::ui {

class CajaFichero : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaFichero(const QString& texto = {}, QWidget* padre = nullptr);
    // What the box shows now.
    QString TextoVisible() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QRect ZonaTexto() const;
};

} // namespace praxi::ui
