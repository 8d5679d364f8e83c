#pragma once
// Painting the elements of many pages quickly: the fonts and their glyph tables are looked up
// once per job, a text is turned into glyphs without a layout pass, and the texts of a page go out
// as one run per font instead of one text object each.

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QStringView>
#include <QVector>
#include <utility>
#include <vector>

#include "print/elementos.h"

namespace praxi::impresion {

class PintorElementos {
public:
    // `p` already in twips (EscalaTwips); it must outlive the painter of elements. Every element
    // moves by `origen` twips: done here rather than by the painter, a PDF gets the coordinates
    // without a transformation written around each drawing.
    explicit PintorElementos(QPainter& p, QPoint origen = {}) : p_(p), origen_(origen) {}

    // Paints every element of the list, the texts last, above the frames and fills.
    void Pintar(const Elementos& elementos);

private:
    // The glyphs of a line and their advances.
    struct Glifos {
        QVector<quint32> indices;
        QVector<QPointF> avances;
        qreal ancho = 0;
    };

    // A font as it is painted: its glyph table and its metrics, and the glyphs of the texts
    // already met (a slip repeats "X" some forty times a page).
    struct Letra {
        QFont fuente;
        QRawFont cruda;
        qreal ascenso = 0;
        qreal interlinea = 0;
        QHash<QString, Glifos> cortas; // the short lines met (the crosses), with their glyphs
        QVector<quint32> glifos;       // this page's run
        QVector<QPointF> posiciones;
    };

    // The font of kind `tipo`, or `ajustada` (a fitted text's smaller size) when given.
    Letra& LetraDe(Fuente tipo, const QFont* ajustada);
    // The glyphs of one line; null when the font lacks one of its characters.
    const Glifos* Linea(Letra& l, QStringView linea);
    // Queues the text of `e` in font `l`; false when it must be painted the slow way.
    bool Encolar(const Elemento& e, Letra& l, const QString& texto);
    void Volcar();

    QPainter& p_;
    QPoint origen_;
    std::vector<QRect> negros_;                                 // this page's solid boxes
    Glifos larga_;                                              // the glyphs of the last long line, not worth keeping
    std::vector<std::pair<std::pair<int, int>, Letra>> letras_; // by kind of font and pixel size
};

} // namespace praxi::impresion
