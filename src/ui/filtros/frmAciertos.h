#pragma once
// frmAciertos: the small modal dialog that picks a set of values 0..6 (allowed hits, run
// lengths, counts of an ending). It works directly on the shared selection its caller filled.

#include <QDialog>
#include <array>
#include <cstdint>

#include "core/parametros_filtros.h"

class QPushButton;
class QToolButton;

namespace praxi::ui {

class frmAciertos : public QDialog {
    Q_OBJECT
public:
    frmAciertos(praxi::Fila7& seleccionados, QWidget* padre);

    // The range offered; the caller sets it before showing the dialog.
    int16_t MinimoAcierto = 0;
    int16_t MaximoAcierto = 6;
    // Hides the label of value 0 (callers that offer 1..6).
    void OcultarCero();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Pintar();
    void Pulsar(int valor);
    void Todos(bool seleccionar);
    bool EnRango(int valor) const { return valor >= MinimoAcierto && valor <= MaximoAcierto; }

    praxi::Fila7& seleccionados_;
    std::array<QPushButton*, 7> lblAciertos_{};
    QToolButton* imgNinguno_;
    QToolButton* imgTodos_;
};

} // namespace praxi::ui
