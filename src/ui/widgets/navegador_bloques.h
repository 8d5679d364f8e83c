#pragma once
// The block bar of the block editors: "-", an optional title and "+". It moves the block kept
// in the program state between 1 and the last block and keeps the buttons' enabled states.

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace praxi::ui {

class NavegadorBloques : public QWidget {
    Q_OBJECT
public:
    // `bloque` lives in the program state; a value outside 1..`ultimo` is taken as 1.
    // `titulo`, when given, is the caption shown between the buttons for a block.
    NavegadorBloques(int16_t& bloque, int ultimo, std::function<QString(int)> titulo = {}, QWidget* padre = nullptr);

    int Bloque() const { return bloque_; }
    QLabel* Titulo() const { return lblTitulo_; }

signals:
    void Cambiado(int bloque); // after "+" or "-"

private:
    void Mover(int paso);
    void Actualizar();

    int16_t& bloque_;
    int ultimo_;
    std::function<QString(int)> titulo_;
    QPushButton* cmdMENOSBloque_;
    QLabel* lblTitulo_ = nullptr;
    QPushButton* cmdMASBloque_;
};

} // namespace praxi::ui
