/*
 * Builds the runs window: on the left, a list box with the allowed values of NumerosSeguidos and
 * its "M" button, above fixed-width examples; on the right, the run figures panel. The list
 * changes only through EditarAciertos, which gets the stored field and the box to refresh. The
 * figure boxes are read back only by ComprobarCierre, which always lets the window close.
 */
#include "ui/filtros/frmFiltroSEGUIDOS.h"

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

namespace {

// Each example is a sorted bet followed by "->" and the count shown for it, one example for each
// value from 1 to 6.
const std::array<const char*, 6> kEjemplos{"01 03 05 07 09 11->1", "01 02 05 07 09 11->2", "01 02 03 07 09 11->3",
                                           "01 02 03 04 09 11->4", "01 02 03 04 05 11->5", "01 02 03 04 05 06->6"};

} // namespace

frmFiltroSEGUIDOS::frmFiltroSEGUIDOS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre)
    : EditorFiltro(edicion, praxi::kSeguidos, std::move(activar), padre),
      txtNumero_(CajaLista(QStringLiteral("txtNumero"), QStringLiteral("Seguidos permitidos"))) {
    setObjectName(QStringLiteral("frmFiltroSEGUIDOS"));
    setWindowTitle(QStringLiteral("SEGUIDOS"));
    txtNumero_->setText(ListaValores(p_.NumerosSeguidos));
    auto* cmdModificar = new QPushButton(QStringLiteral("M"), this);
    cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    cmdModificar->setAccessibleName(QStringLiteral("Modificar los seguidos permitidos"));
    cmdModificar->setToolTip(cmdModificar->accessibleName());
    cmdModificar->setAutoDefault(false);
    cmdModificar->setFixedWidth(32);
    connect(cmdModificar, &QPushButton::clicked, this, [this] { EditarAciertos(&p_.NumerosSeguidos, 1, txtNumero_); });

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Titulo(QStringLiteral("SEGUIDOS")));
    auto* numero = new QHBoxLayout;
    auto* lblNumero = new QLabel(QStringLiteral("Nº : "), this);
    lblNumero->setBuddy(txtNumero_);
    numero->addWidget(lblNumero);
    numero->addWidget(txtNumero_);
    numero->addWidget(cmdModificar);
    izquierda->addLayout(numero);
    izquierda->addSpacing(6);
    // The family name monospace plus the TypeWriter hint makes Qt pick a fixed-width font, so the
    // examples line up column by column.
    QFont fija(QStringLiteral("monospace"));
    fija.setStyleHint(QFont::TypeWriter);
    for (const char* ejemplo : kEjemplos) {
        auto* l = new QLabel(QString::fromLatin1(ejemplo), this);
        l->setFont(fija);
        izquierda->addWidget(l);
    }
    izquierda->addStretch();

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addSpacing(12);
    cuerpo->addWidget(CrearPanelFiguras(praxi::kFigurasSeguidos, p_.FigurasSeguidos, chkFigura_));
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cuerpo);
    raiz->addWidget(CrearVolver(), 0, Qt::AlignRight);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmFiltroSEGUIDOS::ComprobarCierre() {
    // Index 0 of chkFigura_ is skipped; boxes 1 onward write 1 or 0 into FigurasSeguidos at the
    // same index.
    for (size_t f = 1; f < chkFigura_.size(); ++f)
        p_.FigurasSeguidos[f] = chkFigura_[f]->isChecked() ? 1 : 0;
    return true;
}

} // namespace praxi::ui
