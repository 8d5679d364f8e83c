#pragma once
// FiltrarTecla: the key filter of numeric boxes, installed as an event filter on a QLineEdit.

#include <QObject>

class QLineEdit;

namespace praxi::ui {

class FiltroTeclas : public QObject {
    Q_OBJECT
public:
    // Mode 1: digits, Backspace, Escape. Mode 8: also "+"/"-" while the box is empty (a sign in
    // a non-empty box is dropped silently). Mode 17: also Enter. Other keys beep and are dropped.
    // Editing keys that are not characters (arrows, Delete, Home, End, Tab) pass.
    static void Instalar(QLineEdit* caja, int modo);

    FiltroTeclas(QLineEdit* caja, int modo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* caja_;
    int modo_;
};

} // namespace praxi::ui
