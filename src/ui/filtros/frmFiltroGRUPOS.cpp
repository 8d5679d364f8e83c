/*
 * Shows three groups at a time out of a numbered set, and a block navigator picks which three.
 * Every number click and hits edit writes straight into the filter options for the group that
 * panel shows. Because of that, ComprobarCierre only validates and never stores. Changing the
 * block repaints the titles, numbers and hits lists from the options for the new groups.
 */
#include "ui/filtros/frmFiltroGRUPOS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/navegador_bloques.h"
#include "ui/widgets/panel_numeros.h"

namespace praxi::ui {

namespace {

QString TituloGrupo(int grupo) {
    return QStringLiteral("GRUPO ") + QString::number(grupo);
}

} // namespace

frmFiltroGRUPOS::frmFiltroGRUPOS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre)
    : EditorFiltro(edicion, praxi::kGrupos, std::move(activar), padre),
      bloques_(new NavegadorBloques(p_.BloqueGrupos, praxi::kBloquesGrupos, {}, this)) {
    setObjectName(QStringLiteral("frmFiltroGRUPOS"));
    setWindowTitle(QStringLiteral("GRUPOS DE NUMEROS (Máx. ") + QString::number(praxi::kMaxGrupos) + QLatin1Char(')'));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    for (int k = 0; k < 3; ++k) {
        auto* panel = new PanelNumeros(k, QStringLiteral("lblTitGrupo"), TituloGrupo(Grupo(k)), this);
        panel->Habilitar(seleccion_);
        paneles_[k] = panel;
        txtAciertos_[k] = CajaLista(QStringLiteral("txtAciertos_") + QString::number(k), QString());
        auto* cmd = new QPushButton(QStringLiteral("Modificar"), this);
        cmd->setObjectName(QStringLiteral("cmdModificar_") + QString::number(k));
        cmd->setAutoDefault(false);
        // Grupo(k) is worked out at click time, so the button edits the group shown now. The list
        // of allowed hits offers 0..6.
        connect(cmd, &QPushButton::clicked, this,
                [this, k] { EditarAciertos(&p_.GruposAciertos[Grupo(k)], 0, txtAciertos_[k]); });
        // A toggled number is saved and ticks the switch. A panel reset (Inicializado) is saved
        // without ticking it.
        connect(panel, &PanelNumeros::NumeroConmutado, this, [this, k] {
            paneles_[k]->Guardar(p_.GruposNumeros[Grupo(k)]);
            Activar();
        });
        connect(panel, &PanelNumeros::Inicializado, this,
                [this, k] { paneles_[k]->Guardar(p_.GruposNumeros[Grupo(k)]); });
        // The hits row is as wide as the panel above it.
        auto* aciertos = new QHBoxLayout;
        aciertos->setSpacing(4);
        // The list box takes the panel width minus the button and the 4-pixel gap, so the box and
        // button together match the panel.
        txtAciertos_[k]->setFixedWidth(panel->sizeHint().width() - cmd->sizeHint().width() - aciertos->spacing());
        aciertos->addWidget(txtAciertos_[k]);
        aciertos->addWidget(cmd);
        g->addWidget(panel, 0, k);
        g->addLayout(aciertos, 1, k);
    }
    auto* pie = new QHBoxLayout;
    pie->addWidget(bloques_);
    pie->addStretch();
    pie->addWidget(CrearVolver());
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addSpacing(6);
    raiz->addLayout(pie);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    connect(bloques_, &NavegadorBloques::Cambiado, this, &frmFiltroGRUPOS::MostrarBloque);
    // Fills the panels for the block in force at opening.
    MostrarBloque();
}

int frmFiltroGRUPOS::Grupo(int panel) const {
    // For example, block 2, panel 0 is group 4, and block 1, panel 2 is group 3.
    return (bloques_->Bloque() - 1) * 3 + panel + 1;
}

void frmFiltroGRUPOS::MostrarBloque() {
    for (int k = 0; k < 3; ++k) {
        const int grupo = Grupo(k);
        paneles_[k]->PonerTitulo(TituloGrupo(grupo));
        paneles_[k]->Mostrar(p_.GruposNumeros[grupo]);
        txtAciertos_[k]->setText(ListaValores(p_.GruposAciertos[grupo]));
        txtAciertos_[k]->setAccessibleName(QStringLiteral("Aciertos permitidos del ") + TituloGrupo(grupo));
        // The Modificar buttons are found by object name, because only the list boxes are kept as
        // members.
        findChild<QPushButton*>(QStringLiteral("cmdModificar_") + QString::number(k))
            ->setAccessibleName(QStringLiteral("Modificar los aciertos del ") + TituloGrupo(grupo));
    }
}

bool frmFiltroGRUPOS::ComprobarCierre() {
    // Every group is checked, not only the three on screen. A group passes when it has both
    // numbers and hits, or neither.
    for (int g = 1; g <= praxi::kMaxGrupos; ++g) {
        const auto& numeros = p_.GruposNumeros[g];
        const auto& aciertos = p_.GruposAciertos[g];
        // The numbers row skips index 0, while the hits row counts values 0..6.
        const bool hayNumeros = std::any_of(numeros.begin() + 1, numeros.end(), [](uint8_t v) { return v != 0; });
        const bool hayAciertos = std::any_of(aciertos.begin(), aciertos.end(), [](uint8_t v) { return v == 1; });
        const QString grupo = QStringLiteral("ERROR en GRUPO") + QString::number(g);
        if (hayNumeros && !hayAciertos) {
            Error(grupo + QStringLiteral(" : Debe rellenar al menos un acierto"));
            return false;
        }
        if (!hayNumeros && hayAciertos) {
            Error(grupo + QStringLiteral(" : No ha marcado ningún número y hay aciertos seleccionados"));
            return false;
        }
    }
    return true;
}

} // namespace praxi::ui
