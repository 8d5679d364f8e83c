#include "ui/servicios/teclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace praxi::ui {

namespace {

bool EsTeclaDeEdicion(int tecla) {
    switch (tecla) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

FiltroTeclas* FiltroTeclas::Instalar(QLineEdit* caja, int modo) {
    return new FiltroTeclas(caja, modo);
}

FiltroTeclas::FiltroTeclas(QLineEdit* caja, int modo) : QObject(caja), caja_(caja), modo_(modo) {
    caja_->installEventFilter(this);
    // Paste from the context menu and drag and drop bypass the keys: the box refuses any text
    // that would leave it holding something other than digits (and a leading sign in mode 8).
    const QString patron = modo == 8 ? QStringLiteral("[+-]?[0-9]*") : QStringLiteral("[0-9]*");
    caja_->setValidator(new QRegularExpressionValidator(QRegularExpression(patron), caja_));
}

FiltroTeclas::Decision FiltroTeclas::Decidir(const QKeyEvent& tecla) const {
    const int codigo = tecla.key();
    if (codigo == Qt::Key_Backspace || codigo == Qt::Key_Escape || EsTeclaDeEdicion(codigo))
        return Decision::Pasa;
    if (codigo == Qt::Key_Return || codigo == Qt::Key_Enter)
        return modo_ == 17 ? Decision::Pasa : Decision::DescartaConPitido;
    if (tecla.matches(QKeySequence::Copy) || tecla.matches(QKeySequence::SelectAll))
        return Decision::Pasa;
    const QString texto = tecla.text();
    // Keys that type nothing (Shift, function keys) never reach a text box as characters.
    if (texto.isEmpty())
        return Decision::Pasa;
    if (texto.size() == 1 && texto.at(0) >= QLatin1Char('0') && texto.at(0) <= QLatin1Char('9'))
        return Decision::Pasa;
    if (modo_ == 8 && (texto == QLatin1String("+") || texto == QLatin1String("-")))
        return caja_->text().isEmpty() ? Decision::Pasa : Decision::Descarta;
    return Decision::DescartaConPitido;
}

bool FiltroTeclas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != caja_ || evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    const Decision d = Decidir(*static_cast<QKeyEvent*>(evento));
    if (d == Decision::Pasa)
        return false;
    if (d == Decision::DescartaConPitido) {
        ++pitidos_;
        QApplication::beep();
    }
    return true;
}

} // namespace praxi::ui
