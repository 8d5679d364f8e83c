/*
 * Edits which splits of even and odd numbers a six-number bet may have: seven boxes, one for each
 * count of even numbers from 0 to 6, each tied to ParesActivos[e]. A click writes 1 or 0 into that
 * entry and calls Activar at once. There is no closing check, so the window only builds and wires
 * the grid.
 */
#include "ui/filtros/frmFiltroPARESIMPARES.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace praxi::ui {

frmFiltroPARESIMPARES::frmFiltroPARESIMPARES(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre)
    : EditorFiltro(edicion, praxi::kParesImpares, std::move(activar), padre) {
    setObjectName(QStringLiteral("frmFiltroPARESIMPARES"));
    setWindowTitle(QStringLiteral("PARES E IMPARES"));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(24);
    g->addWidget(Titulo(QStringLiteral("PARES")), 0, 0, Qt::AlignCenter);
    g->addWidget(Titulo(QStringLiteral("IMPARES")), 0, 1, Qt::AlignCenter);
    bool marcado = false;
    // Row e + 1 holds e evens and 6 - e odds, e.g. e = 2 shows 2, 4 and the box chkParesImpares_2;
    // row 0 holds the titles.
    for (int e = 0; e <= 6; ++e) {
        const QString texto =
            QString::number(e) + QStringLiteral(" pares y ") + QString::number(6 - e) + QStringLiteral(" impares");
        auto* chk = new QCheckBox(this);
        chk->setObjectName(QStringLiteral("chkParesImpares_") + QString::number(e));
        chk->setAccessibleName(texto);
        chk->setChecked(p_.ParesActivos[e] != 0);
        marcado = marcado || chk->isChecked();
        connect(chk, &QCheckBox::clicked, this, [this, e](bool activo) {
            p_.ParesActivos[e] = activo ? 1 : 0;
            Activar();
        });
        g->addWidget(new QLabel(QString::number(e), this), e + 1, 0, Qt::AlignCenter);
        g->addWidget(new QLabel(QString::number(6 - e), this), e + 1, 1, Qt::AlignCenter);
        g->addWidget(chk, e + 1, 2);
        chkParesImpares_[e] = chk;
    }
    // A stored mark put into its box counts as a click: it stores the box and ticks the switch.
    for (int e = 0; e <= 6; ++e)
        if (chkParesImpares_[e]->isChecked())
            p_.ParesActivos[e] = 1;
    // Any stored nonzero value ends up as 1, e.g. a stored 2 ticks its box and is rewritten as 1.
    // Activar runs once for all stored marks, and is not called when no box started ticked.
    if (marcado)
        Activar();
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addSpacing(6);
    raiz->addWidget(CrearVolver(), 0, Qt::AlignRight);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace praxi::ui
