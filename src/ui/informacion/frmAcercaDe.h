#pragma once
// frmAcercaDe, "Acerca de ...": the program's name and version, its release date and a link to
// its web address, over a field of stars drifting right, drawn by a timer at a steady rate.

#include <QDialog>
#include <QEvent>
#include <cstdint>

#include "core/aleatorio.h"
#include "core/campo_estrellas.h"

class QLabel;
class QTimer;

namespace praxi::ui {

class frmAcercaDe : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMilisegundosPorCuadro = 20; // 50 frames a second

    explicit frmAcercaDe(QWidget* padre = nullptr);

    // A fixed seed instead of the clock (tests and screenshots).
    void FijarSemilla(uint64_t semilla);
    // One round of the animation, as the timer runs it.
    void Avanzar();
    const praxi::CampoEstrellas& Campo() const { return campo_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void AbrirWeb();

    praxi::Generador azar_;
    praxi::CampoEstrellas campo_;
    QTimer* reloj_ = nullptr;
    QLabel* lblPrograma_ = nullptr;
    QLabel* lblFecha_ = nullptr;
    QLabel* lblLinkZentoral_ = nullptr;
};

} // namespace praxi::ui
