/*
 * Wraps a QProgressBar in a frame so the two carry the names picFondoProgressBar and
 * lblProgressBar. The bar is fixed at 0..100 and 14 pixels high, shows no text and is styled by
 * kEstilo. Values pass through PonerProgreso, which clamps them, and PonerNombre sets the
 * accessible name on both widgets together.
 */
#include "ui/widgets/barra_progreso.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <algorithm>

namespace praxi::ui {

namespace {

const QString kEstilo = QStringLiteral(
    "QProgressBar { border: 1px solid rgb(150, 160, 180); border-radius: 5px; background: rgb(235, 239, 245); }"
    "QProgressBar::chunk { border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 rgb(70, 120, 230), stop:1 rgb(0, 0, 200)); }");

} // namespace

BarraProgreso::BarraProgreso(QWidget* padre) : QFrame(padre), barra_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("picFondoProgressBar"));
    barra_->setObjectName(QStringLiteral("lblProgressBar"));
    barra_->setRange(0, 100);
    barra_->setValue(0);
    barra_->setTextVisible(false);
    barra_->setFixedHeight(14);
    barra_->setStyleSheet(kEstilo);
    auto* caja = new QHBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->addWidget(barra_);
    PonerNombre(QStringLiteral("Avance"));
}

void BarraProgreso::PonerProgreso(int porcentaje) {
    // Out-of-range input is clamped, not rejected: 150 shows as 100 and -5 as 0.
    const int valor = std::clamp(porcentaje, 0, 100);
    if (valor != barra_->value())
        barra_->setValue(valor);
}

void BarraProgreso::PonerNombre(const QString& nombre) {
    setAccessibleName(nombre);
    barra_->setAccessibleName(nombre);
}

int BarraProgreso::Progreso() const {
    return barra_->value();
}

} // namespace praxi::ui
