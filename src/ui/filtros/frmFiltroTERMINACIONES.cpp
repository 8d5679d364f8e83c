/*
 * Builds the endings window from three parts. Ten rows, one for each last digit 0 to 9, show the
 * allowed counts of TerminadosEn[d], each with an "M" button. A pair of boxes holds the bounds of
 * the sum of endings, and a panel holds the endings figures. The digit lists change only through
 * EditarAciertos and are stored as they are picked. The two bounds and the figures are written
 * only by ComprobarCierre, once both bounds are filled and the maximum is not below the minimum; a
 * refused close leaves all three as they were.
 */
#include "ui/filtros/frmFiltroTERMINACIONES.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/filtros.h"

namespace praxi::ui {

frmFiltroTERMINACIONES::frmFiltroTERMINACIONES(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre)
    : EditorFiltro(edicion, praxi::kTerminaciones, std::move(activar), padre) {
    setObjectName(QStringLiteral("frmFiltroTERMINACIONES"));
    setWindowTitle(QStringLiteral("TERMINACIONES"));

    // The boxes start from the stored bounds. The tooltips only show the limits and the bets that
    // reach them; nothing in this window enforces 2 or 53.
    txtSumaTerminacionesMinimo_ =
        CajaNumero(QStringLiteral("txtSumaTerminacionesMinimo"), QStringLiteral("Suma de terminaciones mínima"),
                   p_.SumaTerminacionesMinimo, 2);
    txtSumaTerminacionesMinimo_->setToolTip(QStringLiteral("Mínimo valor permitido 2(10,11,20,30,40,41)"));
    txtSumaTerminacionesMaximo_ =
        CajaNumero(QStringLiteral("txtSumaTerminacionesMaximo"), QStringLiteral("Suma de terminaciones máxima"),
                   p_.SumaTerminacionesMaximo, 2);
    txtSumaTerminacionesMaximo_->setToolTip(QStringLiteral("Máximo valor permitido 53(09,19,29,39,48,49)"));
    auto* suma = new QHBoxLayout;
    auto* lblSuma = new QLabel(QStringLiteral("Suma de Terminaciones :"), this);
    lblSuma->setBuddy(txtSumaTerminacionesMinimo_);
    suma->addWidget(lblSuma);
    suma->addStretch();
    suma->addWidget(txtSumaTerminacionesMinimo_);
    suma->addWidget(new QLabel(QStringLiteral("-"), this));
    suma->addWidget(txtSumaTerminacionesMaximo_);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Titulo(QStringLiteral("TERMINACIONES")));
    izquierda->addWidget(CrearFilasDigitos());
    izquierda->addSpacing(6);
    izquierda->addLayout(suma);
    izquierda->addStretch();
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addSpacing(12);
    cuerpo->addWidget(CrearPanelFiguras(praxi::kFigurasTerminaciones, p_.FigurasTerminaciones, chkFigura_));
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cuerpo);
    raiz->addWidget(CrearVolver(), 0, Qt::AlignRight);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

// Rows "Terminados en d :", the allowed counts and their "M" button.
QWidget* frmFiltroTERMINACIONES::CrearFilasDigitos() {
    auto* filas = new QWidget(this);
    auto* g = new QGridLayout(filas);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    // Digit d takes grid row d, with its title, list box and button in columns 0, 1 and 2.
    for (int d = 0; d <= 9; ++d) {
        const QString digito = QString::number(d);
        auto* titulo = new QLabel(QStringLiteral("Terminados en ") + digito + QStringLiteral(" :"), filas);
        titulo->setObjectName(QStringLiteral("lblTitTerminados_") + digito);
        txtAciertos_[d] = CajaLista(QStringLiteral("txtAciertos_") + digito,
                                    QStringLiteral("Cantidades permitidas de terminados en ") + digito);
        txtAciertos_[d]->setText(ListaValores(p_.TerminadosEn[d]));
        titulo->setBuddy(txtAciertos_[d]);
        auto* cmd = new QPushButton(QStringLiteral("M"), filas);
        cmd->setObjectName(QStringLiteral("cmdModificar_") + digito);
        cmd->setAccessibleName(QStringLiteral("Modificar terminados en ") + digito);
        cmd->setToolTip(cmd->accessibleName());
        cmd->setAutoDefault(false);
        cmd->setFixedWidth(32);
        // d is captured by value, so after the loop ends each button still edits its own digit's
        // list and box.
        connect(cmd, &QPushButton::clicked, this,
                [this, d] { EditarAciertos(&p_.TerminadosEn[d], 0, txtAciertos_[d]); });
        g->addWidget(titulo, d, 0);
        g->addWidget(txtAciertos_[d], d, 1);
        g->addWidget(cmd, d, 2);
    }
    return filas;
}

// Both bounds are read trimmed, so spaces around a number are ignored and a box holding only
// spaces counts as blank.
bool frmFiltroTERMINACIONES::ComprobarCierre() {
    const QString minimo = txtSumaTerminacionesMinimo_->text().trimmed();
    const QString maximo = txtSumaTerminacionesMaximo_->text().trimmed();
    if (minimo.isEmpty()) {
        Error(QStringLiteral("ERROR: el valor de la suma de terminaciones mínima esta en blanco"));
        return false;
    }
    if (maximo.isEmpty()) {
        Error(QStringLiteral("ERROR: el valor de la suma de terminaciones máxima esta en blanco"));
        return false;
    }
    // Equal bounds pass, e.g. 20-20, while 30-20 stops the close. The bounds are compared as
    // numbers, and text that is not a number reads as 0.
    if (maximo.toInt() < minimo.toInt()) {
        Error(QStringLiteral("ERROR: la suma de terminaciones máxima debe ser mayor que la mínima"));
        return false;
    }
    // The figures are written before the bounds, but only after every check has passed, so a
    // refused close stores nothing from this window.
    for (size_t f = 1; f < chkFigura_.size(); ++f)
        p_.FigurasTerminaciones[f] = chkFigura_[f]->isChecked() ? 1 : 0;
    p_.SumaTerminacionesMinimo = static_cast<uint8_t>(minimo.toInt());
    p_.SumaTerminacionesMaximo = static_cast<uint8_t>(maximo.toInt());
    return true;
}

} // namespace praxi::ui
