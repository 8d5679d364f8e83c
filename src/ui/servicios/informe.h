#pragma once
// Text reports: written whole in the program folder and opened in the desktop's text editor.
// Every failure is shown in a message; without an editor the message says where the report is.

#include <QByteArray>
#include <QString>

class QWidget;

namespace praxi::ui {

// True when the report was written and opened.
bool AbrirInforme(QWidget* padre, const QString& nombre, const QByteArray& utf8);
bool AbrirInforme(QWidget* padre, const QString& nombre, const QString& texto);

} // namespace praxi::ui
