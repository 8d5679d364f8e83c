#pragma once
// A label that shows a value (a count, a cell of a table) tells assistive technology the value
// as its name, the label's own text, and what the value is as its description.

#include <QLabel>
#include <QString>

namespace praxi::ui {

inline void ExponerValor(QLabel* etiqueta, const QString& descripcion) {
    etiqueta->setAccessibleName(QString());
    etiqueta->setAccessibleDescription(descripcion);
}

} // namespace praxi::ui
