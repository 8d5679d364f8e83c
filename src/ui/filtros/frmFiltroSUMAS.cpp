/*
 * Edits six alternative intervals of a bet's sum, each with a minimum box and a maximum box. Box j
 * - 1 edits interval j, because SumaMinima and SumaMaxima are read and written at 1..6. Nothing is
 * stored while the window is open. ComprobarCierre checks all six intervals first and writes every
 * one only when none fails, so a refused close keeps the values stored before.
 */
#include "ui/filtros/frmFiltroSUMAS.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace praxi::ui {

frmFiltroSUMAS::frmFiltroSUMAS(const EdicionFiltro& edicion, ActivarFiltro activar, QWidget* padre)
    : EditorFiltro(edicion, praxi::kSumas, std::move(activar), padre) {
    setObjectName(QStringLiteral("frmFiltroSUMAS"));
    setWindowTitle(QStringLiteral("SUMAS"));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    auto* lblMinima = new QLabel(QStringLiteral("Suma Mínima :"), this);
    auto* lblMaxima = new QLabel(QStringLiteral("Suma Máxima :"), this);
    g->addWidget(lblMinima, 1, 0);
    g->addWidget(lblMaxima, 2, 0);
    for (int j = 1; j <= 6; ++j) {
        // Interval j takes the odd column 2j - 1 (1, 3, ..., 11). The even column after it, up to
        // 10, holds an "OR" spanning both rows, and column 0 holds the row labels.
        const int columna = 2 * j - 1;
        const QString intervalo = QStringLiteral("Int.") + QString::number(j);
        g->addWidget(Titulo(intervalo), 0, columna, Qt::AlignCenter);
        txtSumaMinima_[j - 1] =
            CajaNumero(QStringLiteral("txtSumaMinima_") + QString::number(j - 1),
                       QStringLiteral("Suma mínima del intervalo ") + QString::number(j), p_.SumaMinima[j], 3);
        txtSumaMaxima_[j - 1] =
            CajaNumero(QStringLiteral("txtSumaMaxima_") + QString::number(j - 1),
                       QStringLiteral("Suma máxima del intervalo ") + QString::number(j), p_.SumaMaxima[j], 3);
        g->addWidget(txtSumaMinima_[j - 1], 1, columna, Qt::AlignCenter);
        g->addWidget(txtSumaMaxima_[j - 1], 2, columna, Qt::AlignCenter);
        if (j < 6) {
            auto* o = new QLabel(QStringLiteral("OR"), this);
            o->setStyleSheet(QStringLiteral("color: rgb(100,100,100);"));
            g->addWidget(o, 1, columna + 1, 2, 1, Qt::AlignCenter);
        }
    }
    lblMinima->setBuddy(txtSumaMinima_[0]);
    lblMaxima->setBuddy(txtSumaMaxima_[0]);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(g);
    raiz->addSpacing(6);
    raiz->addWidget(CrearVolver(), 0, Qt::AlignRight);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmFiltroSUMAS::ComprobarCierre() {
    for (int j = 0; j < 6; ++j) {
        const QString minimo = txtSumaMinima_[j]->text().trimmed();
        const QString maximo = txtSumaMaxima_[j]->text().trimmed();
        // A blank box stops the close even in an interval whose other box is 0.
        if (minimo.isEmpty() || maximo.isEmpty()) {
            Error(QStringLiteral("ERROR: No se permiten valores nulos en los intervalos"));
            return false;
        }
        // toInt gives 0 for text that is not a number, so such a box counts as 0.
        const int a = minimo.toInt(), b = maximo.toInt();
        // Only a 0 in both boxes switches an interval off and skips its other checks; a single 0
        // does not, e.g. 0-150 fails the minimum test.
        if (a == 0 && b == 0)
            continue;
        // Worked cases: 21-250 passes; 20-250 stops here; 40-300 stops at the maximum test;
        // 200-100 stops at the order test; 100-100 passes.
        if (a < 21) {
            Error(QStringLiteral("ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21"));
            return false;
        }
        if (b > 279) {
            Error(QStringLiteral("ERROR: La suma máxima de los intervalos activados(<>0) debe ser menor que 279"));
            return false;
        }
        if (b < a) {
            Error(QStringLiteral("ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima"));
            return false;
        }
    }
    for (int j = 1; j <= 6; ++j) {
        p_.SumaMinima[j] = static_cast<int16_t>(txtSumaMinima_[j - 1]->text().trimmed().toInt());
        p_.SumaMaxima[j] = static_cast<int16_t>(txtSumaMaxima_[j - 1]->text().trimmed().toInt());
    }
    return true;
}

} // namespace praxi::ui
