#include "print/elementos.h"

#include <QFont>
#include <QPaintDevice>

namespace praxi::impresion {

namespace {

// Font sizes in twips: one point is twenty twips, so the painter's scale sizes them as the paper.
QFont FuenteDe(Fuente f) {
    QFont font;
    switch (f) {
    case Fuente::Cruz:
        font = QFont(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(165);
        break;
    case Fuente::Info:
        font = QFont(QStringLiteral("Verdana"));
        font.setPixelSize(120);
        break;
    case Fuente::Pie:
        font = QFont(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        font.setPixelSize(165);
        break;
    case Fuente::Informe:
        font = QFont(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        font.setBold(true);
        font.setPixelSize(165);
        break;
    }
    return font;
}

} // namespace

void EscalaTwips(QPainter& p, QPoint origen) {
    const QPaintDevice* d = p.device();
    p.scale(d->logicalDpiX() / double(kTwipsPorPulgada), d->logicalDpiY() / double(kTwipsPorPulgada));
    p.translate(origen);
}

void PintarElementos(QPainter& p, const Elementos& elementos) {
    for (const Elemento& e : elementos) {
        if (e.negro) {
            p.fillRect(e.r, Qt::black);
            continue;
        }
        if (e.borde) {
            p.setPen(QPen(Qt::black, 15));
            p.setBrush(Qt::NoBrush);
            p.drawRect(e.r);
        }
        if (e.texto.isEmpty())
            continue;
        p.setPen(Qt::black);
        p.setFont(FuenteDe(e.fuente));
        QString texto = e.texto;
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A text longer than its box prints whole, as on the paper there is room around it.
        p.drawText(e.r, static_cast<int>(e.alineacion) | Qt::TextDontClip, texto);
    }
}

} // namespace praxi::impresion
