#include "ui/herramientas/comun.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "core/juego.h"
#include "ui/recursos/iconos.h"
#include "ui/widgets/valor_accesible.h"

namespace praxi::ui::herramientas {

QLabel* Celda(const QString& nombre, const QString& accesible, int ancho, int alto) {
    auto* l = Nombrar(new QLabel, nombre);
    ExponerValor(l, accesible);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setFixedSize(ancho, alto);
    l->setAutoFillBackground(true);
    PintarFondo(l, kBlanco);
    return l;
}

void PintarFondo(QLabel* l, const QColor& color) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
}

QColor FondoDe(const QLabel* l) {
    return l->palette().color(QPalette::Window);
}

void SinBotonPorDefecto(QDialog* d) {
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

FilaAzar CrearFilaAzar() {
    FilaAzar a;
    a.cboNumeros = Nombrar(new QComboBox, QStringLiteral("cboNumeros"), QStringLiteral("Cantidad de números al azar"));
    a.cboNumeros->setToolTip(a.cboNumeros->accessibleName());
    for (int i = 1; i <= kMaxNumero; ++i)
        a.cboNumeros->addItem(QString::number(i));
    a.cboNumeros->setCurrentIndex(5);
    a.cmdAlazar = Nombrar(new QPushButton(QStringLiteral("Azar")), QStringLiteral("cmdAlazar"),
                          QStringLiteral("Genera X números al azar"));
    a.cmdAlazar->setToolTip(a.cmdAlazar->accessibleName());
    a.cmdAlazar->setIcon(IconoPraxi(QStringLiteral("azar")));
    a.fila = new QWidget;
    auto* h = new QHBoxLayout(a.fila);
    h->setContentsMargins(0, 0, 0, 0);
    auto* etiqueta = new QLabel(QStringLiteral("Al azar :"));
    etiqueta->setBuddy(a.cboNumeros);
    h->addWidget(etiqueta);
    h->addWidget(a.cboNumeros);
    h->addWidget(a.cmdAlazar, 1);
    return a;
}

} // namespace praxi::ui::herramientas
