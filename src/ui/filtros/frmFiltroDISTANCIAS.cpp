/*
 * Edits minimum and maximum distance bounds for six rows, using the two-digit number boxes of the
 * base editor. The boxes start from the stored values, but nothing is written back while the
 * dialog is open. ComprobarCierre checks every row before it stores any of them, so a refused
 * close leaves the options as they were.
 */
#include "ui/filtros/frmFiltroDISTANCIAS.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace praxi::ui {

namespace {

// Row captions and the pair each closing message names, in the order of the parameters.
const std::array<const char*, 6> kFilas{"Números 1 y 2 :", "Números 2 y 3 :", "Números 3 y 4 :",
                                        "Números 4 y 5 :", "Números 5 y 6 :", "General (números del 1 al 6) :"};
// These suffixes also end the accessible names of both boxes in the row.
const std::array<const char*, 6> kPares{"(números 1 y 2)", "(números 2 y 3)", "(números 3 y 4)",
                                        "(números 4 y 5)", "(números 5 y 6)", "(números del 1 al 6)"};

} // namespace

frmFiltroDISTANCIAS::frmFiltroDISTANCIAS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre)
    : EditorFiltro(edicion, praxi::kDistancias, std::move(activar), padre) {
    setObjectName(QStringLiteral("frmFiltroDISTANCIAS"));
    setWindowTitle(QStringLiteral("DISTANCIAS"));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->addWidget(Titulo(QStringLiteral("Min.")), 0, 1, Qt::AlignCenter);
    g->addWidget(Titulo(QStringLiteral("Máx.")), 0, 3, Qt::AlignCenter);
    for (int k = 0; k < 6; ++k) {
        // The pair code builds the object names, for example txtDistancia<pair>Min and
        // txtDistancia<pair>Max.
        const QString par = QString::fromLatin1(praxi::kParesDistancia[k]);
        const QString fila = QString::fromUtf8(kFilas[k]);
        txtMinimo_[k] =
            CajaNumero(QStringLiteral("txtDistancia") + par + QStringLiteral("Min"),
                       QStringLiteral("Distancia mínima ") + QString::fromUtf8(kPares[k]), p_.DistanciaMinima[k], 2);
        txtMaximo_[k] =
            CajaNumero(QStringLiteral("txtDistancia") + par + QStringLiteral("Max"),
                       QStringLiteral("Distancia máxima ") + QString::fromUtf8(kPares[k]), p_.DistanciaMaxima[k], 2);
        auto* etiqueta = new QLabel(fila, this);
        // The caption is the buddy of the minimum box, so it points to the row's first box.
        etiqueta->setBuddy(txtMinimo_[k]);
        g->addWidget(etiqueta, k + 1, 0);
        g->addWidget(txtMinimo_[k], k + 1, 1);
        g->addWidget(new QLabel(QStringLiteral("-"), this), k + 1, 2, Qt::AlignCenter);
        g->addWidget(txtMaximo_[k], k + 1, 3);
    }
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addSpacing(6);
    raiz->addWidget(CrearVolver(), 0, Qt::AlignRight);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

// The checks run in order: blank minimums, then blank maximums, then per-row ordering. Only if all
// pass are the rows stored. Equal bounds pass, and only a maximum below the minimum fails: min 5
// with max 3 is refused, min 4 with max 4 is accepted. Text that does not parse reads as 0 through
// toInt.
bool frmFiltroDISTANCIAS::ComprobarCierre() {
    for (QLineEdit* c : txtMinimo_)
        if (c->text().trimmed().isEmpty()) {
            Error(QStringLiteral("ERROR: algún valor de distancia mínima esta en blanco"));
            return false;
        }
    for (QLineEdit* c : txtMaximo_)
        if (c->text().trimmed().isEmpty()) {
            Error(QStringLiteral("ERROR: algún valor de distancia máxima esta en blanco"));
            return false;
        }
    for (int k = 0; k < 6; ++k)
        if (txtMaximo_[k]->text().trimmed().toInt() < txtMinimo_[k]->text().trimmed().toInt()) {
            Error(QStringLiteral("ERROR: La distancia máxima debe ser mayor que la mínima") +
                  QString::fromUtf8(kPares[k]));
            return false;
        }
    for (int k = 0; k < 6; ++k) {
        p_.DistanciaMinima[k] = static_cast<int16_t>(txtMinimo_[k]->text().trimmed().toInt());
        p_.DistanciaMaxima[k] = static_cast<int16_t>(txtMaximo_[k]->text().trimmed().toInt());
    }
    return true;
}

} // namespace praxi::ui
