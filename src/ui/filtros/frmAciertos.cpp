/*
 * Shows a modal row of seven checkable buttons for the values 0..6. Clicks write straight into the
 * caller's row: a flag is 1 when picked, 0 when not. The caller sets MinimoAcierto and
 * MaximoAcierto after construction. The buttons are enabled and ticked only in showEvent, so the
 * range in force when the dialog appears is the one used. Two icon buttons set or clear the whole
 * range, and "&Volver" accepts the dialog, which ends in the caller's finished handler.
 */
#include "ui/filtros/frmAciertos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/recursos/iconos.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/fabrica.h"

namespace praxi::ui {

namespace {

// Selected: white on blue RGB(0, 0, 255); not selected: black on white.
const QString kAspecto = QStringLiteral(
    "QPushButton { background: white; color: black; border: 1px solid rgb(150,160,180); border-radius: 4px;"
    " min-width: 30px; min-height: 26px; font-weight: bold; }"
    "QPushButton:checked { background: rgb(0,0,255); color: white; border-color: rgb(0,0,170); }"
    "QPushButton:focus { border: 2px solid rgb(255,140,0); }"
    "QPushButton:disabled { color: rgb(165,165,165); background: rgb(240,240,240); }");

// The two list buttons: the shared icon button, with the hand the program's clickable icons show.
QToolButton* Imagen(const QString& nombre, const QString& icono, const QString& ayuda, QWidget* padre) {
    QToolButton* b = BotonIcono(nombre, icono, ayuda, 22, padre);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// Keeps a reference to the caller's row, and no copy of it, so every click changes the caller's
// values directly.
frmAciertos::frmAciertos(praxi::Fila7& seleccionados, QWidget* padre)
    : QDialog(padre), seleccionados_(seleccionados),
      imgNinguno_(Imagen(QStringLiteral("imgNinguno"), QStringLiteral("desmarcar_todos"),
                         QStringLiteral("Inicializa todos los aciertos"), this)),
      imgTodos_(Imagen(QStringLiteral("imgTodos"), QStringLiteral("marcar_todos"),
                       QStringLiteral("Selecciona todos los aciertos"), this)) {
    setObjectName(QStringLiteral("frmAciertos"));
    setWindowTitle(QStringLiteral("ACIERTOS"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    QuitarCerrar(this);

    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    // Button v stands for value v, and `lblAciertos_[v]` is indexed the same way.
    for (int v = 0; v <= 6; ++v) {
        auto* l = new QPushButton(QString::number(v), this);
        l->setObjectName(QStringLiteral("lblAciertos_") + QString::number(v));
        l->setAccessibleName(QStringLiteral("Aciertos ") + QString::number(v));
        l->setCheckable(true);
        l->setAutoDefault(false);
        l->setStyleSheet(kAspecto);
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &QPushButton::clicked, this, [this, v] { Pulsar(v); });
        lblAciertos_[v] = l;
        fila->addWidget(l);
    }
    auto* pie = new QHBoxLayout;
    pie->addWidget(imgNinguno_);
    pie->addWidget(imgTodos_);
    pie->addStretch();
    auto* cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setAccessibleName(QStringLiteral("Volver"));
    cmdVolver->setAutoDefault(false);
    pie->addWidget(cmdVolver);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(fila);
    raiz->addLayout(pie);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(imgTodos_, &QToolButton::clicked, this, [this] { Todos(true); });
    connect(imgNinguno_, &QToolButton::clicked, this, [this] { Todos(false); });
    // Accepting finishes the dialog; the caller reads the row back then.
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAciertos::OcultarCero() {
    // Only hides the button. Whether value 0 can be picked still depends on MinimoAcierto.
    lblAciertos_[0]->hide();
}

void frmAciertos::showEvent(QShowEvent* evento) {
    // The buttons are repainted here rather than in the constructor, because the range is set
    // after construction.
    Pintar();
    QDialog::showEvent(evento);
}

void frmAciertos::Pintar() {
    for (int v = 0; v <= 6; ++v) {
        // A value outside the range shows unticked and disabled, but its flag in the row is left
        // as it was. For example, with minimo 1, a stored flag for 0 stays 1.
        lblAciertos_[v]->setEnabled(EnRango(v));
        lblAciertos_[v]->setChecked(EnRango(v) && seleccionados_[v] == 1);
    }
}

// The click has already toggled the button: the selection follows it.
void frmAciertos::Pulsar(int valor) {
    if (EnRango(valor))
        seleccionados_[valor] = lblAciertos_[valor]->isChecked() ? 1 : 0;
}

void frmAciertos::Todos(bool seleccionar) {
    // The range is clipped to 0..6. For example, with minimo 1 and maximo 6, values 1..6 change
    // and value 0 keeps its flag.
    for (int v = MinimoAcierto; v <= MaximoAcierto; ++v) {
        if (v < 0 || v > 6)
            continue;
        lblAciertos_[v]->setChecked(seleccionar);
        seleccionados_[v] = seleccionar ? 1 : 0;
    }
}

} // namespace praxi::ui
