#pragma once
// frmGraficoAyudaReverso, "Gráfico de Ayuda Reverso de los boletos": a drawing of the slip with the
// two margins marked by arrows, from the same layout the printer uses.

#include <QDialog>

namespace praxi::ui {

class frmGraficoAyudaReverso : public QDialog {
    Q_OBJECT
public:
    explicit frmGraficoAyudaReverso(QWidget* padre = nullptr);
};

} // namespace praxi::ui
