#pragma once
// FiltrarTecla: the key filter of numeric boxes, installed as an event filter on a QLineEdit.

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace praxi::ui {

class FiltroTeclas : public QObject {
    Q_OBJECT
public:
    // Mode 1: digits, Backspace, Escape. Mode 8: also "+"/"-" while the box is empty (a sign in
    // a non-empty box is dropped silently). Mode 17: also Enter. Other keys beep and are dropped.
    // Editing keys that are not characters (arrows, Delete, Home, End, Tab) pass, and so do
    // copy and select-all; other control characters (paste, cut) are dropped with a beep. Text
    // pasted from the context menu or dropped is refused whole unless the box stays numeric.
    // The filter is a child of the box.
    static FiltroTeclas* Instalar(QLineEdit* caja, int modo);

    FiltroTeclas(QLineEdit* caja, int modo);

    // Keys dropped with a beep since the filter was installed (tests read it).
    int Pitidos() const { return pitidos_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class Decision { Pasa, Descarta, DescartaConPitido };
    Decision Decidir(const QKeyEvent& tecla) const;

    QLineEdit* caja_;
    int modo_;
    int pitidos_ = 0;
};

} // namespace praxi::ui
