/*
 * A bar of two fixed-width buttons and an optional title label that steps a block number held by
 * reference in the caller's state. Mover changes that number and Actualizar brings the buttons and
 * the title in line with it. Cambiado is emitted afterwards, so listeners read the already updated
 * state.
 */
#include "ui/widgets/navegador_bloques.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace praxi::ui {

namespace {

QPushButton* Boton(const QString& texto, const QString& nombre, const QString& accesible, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAccessibleName(accesible);
    b->setToolTip(accesible);
    b->setFixedWidth(36);
    // The button is not auto-default, so Return in a dialog does not step the block.
    b->setAutoDefault(false);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

} // namespace

NavegadorBloques::NavegadorBloques(int16_t& bloque, int ultimo, std::function<QString(int)> titulo, QWidget* padre)
    : QWidget(padre), bloque_(bloque), ultimo_(ultimo), titulo_(std::move(titulo)),
      cmdMENOSBloque_(
          Boton(QStringLiteral("-"), QStringLiteral("cmdMENOSBloque"), QStringLiteral("Bloque anterior"), this)),
      cmdMASBloque_(
          Boton(QStringLiteral("+"), QStringLiteral("cmdMASBloque"), QStringLiteral("Bloque siguiente"), this)) {
    // The correction is written back through the reference, so the program state itself becomes 1.
    if (bloque_ < 1 || bloque_ > ultimo_)
        bloque_ = 1;
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(cmdMENOSBloque_);
    if (titulo_) {
        lblTitulo_ = new QLabel(this);
        lblTitulo_->setObjectName(QStringLiteral("lblNumeroGrupo"));
        lblTitulo_->setAlignment(Qt::AlignCenter);
        lblTitulo_->setMinimumWidth(110);
        QFont f = lblTitulo_->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        lblTitulo_->setFont(f);
        h->addWidget(lblTitulo_);
    }
    h->addWidget(cmdMASBloque_);
    connect(cmdMENOSBloque_, &QPushButton::clicked, this, [this] { Mover(-1); });
    connect(cmdMASBloque_, &QPushButton::clicked, this, [this] { Mover(1); });
    // Sets the initial enabled states and the title before the bar is first shown.
    Actualizar();
}

void NavegadorBloques::Mover(int paso) {
    const int destino = bloque_ + paso;
    // Steps past either end are ignored: with ultimo_ 5 and block 5, "+" would give 6, so nothing
    // changes and nothing is emitted.
    if (destino < 1 || destino > ultimo_)
        return;
    bloque_ = static_cast<int16_t>(destino);
    Actualizar();
    emit Cambiado(bloque_);
}

// "-" only past block 1, "+" only before the last; a button that loses the focus by being
// disabled hands it to the other one, so the keyboard can go on.
void NavegadorBloques::Actualizar() {
    const bool teniaFoco = cmdMENOSBloque_->hasFocus() || cmdMASBloque_->hasFocus();
    cmdMENOSBloque_->setEnabled(bloque_ > 1);
    cmdMASBloque_->setEnabled(bloque_ < ultimo_);
    if (teniaFoco && !cmdMENOSBloque_->hasFocus() && !cmdMASBloque_->hasFocus())
        (cmdMASBloque_->isEnabled() ? cmdMASBloque_ : cmdMENOSBloque_)->setFocus();
    if (lblTitulo_ != nullptr) {
        lblTitulo_->setText(titulo_(bloque_));
        // The label's accessible name follows its text, so a screen reader announces the current
        // block title.
        lblTitulo_->setAccessibleName(lblTitulo_->text());
    }
}

} // namespace praxi::ui
