#include "ui/herramientas/comun.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace praxi::ui::herramientas {

QString Indice(const char* nombre, int i) {
    return QString::fromLatin1(nombre) + QLatin1Char('_') + QString::number(i);
}

QLabel* Celda(const QString& nombre, const QString& accesible, int ancho, int alto) {
    auto* l = Nombrar(new QLabel, nombre, accesible);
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

QLabel* Titulo(const QString& texto) {
    auto* l = new QLabel(texto);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace praxi::ui::herramientas
