/*
 * Builds six number panels, "BOLA 1" to "BOLA 6", in a grid of two rows of three; panel k edits
 * NumerosPosicion[k + 1]. Each panel is filled from its stored set and writes the set back in two
 * cases: when a number is toggled, which also calls Activar, and when the panel reports
 * Inicializado, which does not call it.
 */
#include "ui/filtros/frmFiltroPOSICIONES.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/panel_numeros.h"

namespace praxi::ui {

frmFiltroPOSICIONES::frmFiltroPOSICIONES(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre)
    : EditorFiltro(edicion, praxi::kPosiciones, std::move(activar), padre) {
    setObjectName(QStringLiteral("frmFiltroPOSICIONES"));
    setWindowTitle(QStringLiteral("POSICIONES"));
    auto* g = new QGridLayout;
    g->setSpacing(10);
    for (int k = 0; k < 6; ++k) {
        const int posicion = k + 1;
        auto* panel = new PanelNumeros(k, QStringLiteral("lblTitBola"),
                                       QStringLiteral("BOLA ") + QString::number(posicion), this);
        panel->Habilitar(seleccion_);
        panel->Mostrar(p_.NumerosPosicion[posicion]);
        connect(panel, &PanelNumeros::NumeroConmutado, this, [this, k, posicion] {
            paneles_[k]->Guardar(p_.NumerosPosicion[posicion]);
            Activar();
        });
        connect(panel, &PanelNumeros::Inicializado, this,
                [this, k, posicion] { paneles_[k]->Guardar(p_.NumerosPosicion[posicion]); });
        paneles_[k] = panel;
        // k / 3 and k % 3 place panel k, so BOLA 4 (k = 3) goes to row 1, column 0.
        g->addWidget(panel, k / 3, k % 3);
    }
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addSpacing(6);
    raiz->addWidget(CrearVolver(), 0, Qt::AlignRight);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace praxi::ui
