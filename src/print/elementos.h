#pragma once
// What a layout is made of: boxes in twips (1/1440 inch) that hold a text or a solid fill. The
// slip and the report are lists of these, painted the same way onto a printer, a PDF or a preview.

#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

namespace praxi::impresion {

inline constexpr int kTwipsPorPulgada = 1440;

enum class Fuente {
    Cruz,    // the crosses: Arial 8.25 bold
    Info,    // information line of a bet: Verdana 6
    Pie,     // footer of the slip: Courier New 8.25
    Informe, // the report: Courier New 8.25 bold
};

struct Elemento {
    QRect r; // left, top, width, height in twips
    QString texto;
    Fuente fuente = Fuente::Cruz;
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop;
    bool negro = false; // a solid black box (machine marks)
    bool borde = false; // a thin frame around the box (report)
};

using Elementos = std::vector<Elemento>;

// Makes one logical unit of `p` one twip of its device, with the origin at `origen` twips from the
// device's origin (the printable area's top-left corner on a printer); negative origins allowed.
void EscalaTwips(QPainter& p, QPoint origen);

// Paints every element with the painter already in twips.
void PintarElementos(QPainter& p, const Elementos& elementos);

} // namespace praxi::impresion
