#pragma once
// What a layout is made of: boxes in twips (1/1440 inch) that hold a text or a solid fill. The
// slip and the report are lists of these, painted the same way onto a printer, a PDF or a preview.

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "files/resultado.h"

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
    bool negro = false;   // a solid black box (machine marks)
    bool borde = false;   // a thin frame around the box (report), its text kept off the frame
    bool ajustar = false; // a text wider than its box shrinks (down to a limit) and is then elided
};

using Elementos = std::vector<Elemento>;

// The font of a kind of text, sized in twips (the painter's unit once `EscalaTwips` is applied).
QFont FuenteImpresion(Fuente f);

// Makes one logical unit of `p` one twip of its device, with the origin at `origen` twips from the
// device's origin (the printable area's top-left corner on a printer); negative origins allowed.
void EscalaTwips(QPainter& p, QPoint origen);

// Blank kept between a frame and the text inside it.
inline constexpr int kRellenoCaja = 60;

// The text of a fitted element as it is painted: the font (shrunk as needed) and the text
// (elided when even the smallest font is too wide for the box).
struct TextoAjustado {
    QFont fuente;
    QString texto;
};
TextoAjustado AjustarTexto(const Elemento& e);

// Paints every element with the painter already in twips.
void PintarElementos(QPainter& p, const Elementos& elementos);

// The device's paintable area (a printer's printable area, a PDF's page) in twips.
QSize AreaTwips(const QPaintDevice& d);

// What a long print job reports and obeys: `progreso(hechas, total)` after every page, and a stop
// flag tested before every page. A stopped job ends with `kImpresionDetenida` as its error and,
// on a printer, abandons the document.
struct Seguimiento {
    std::function<void(int32_t, int32_t)> progreso;
    const std::atomic<bool>* parada = nullptr;
    bool Detenido() const { return parada != nullptr && parada->load(std::memory_order_relaxed); }
};

inline const QString kImpresionDetenida = QStringLiteral("IMPRESIÓN DETENIDA");

// Sets up the process's memory for a job of many pages (once is enough; more is harmless).
void PrepararMemoria();

// Ends a stopped job: abandons the document when the device is a printer.
ficheros::Resultado Detener(QPagedPaintDevice& d, QPainter& p);

// A document of `paginas` pages in orientation `o`: `pintar(pintor, pagina)` paints page 1, 2, ...
// with the painter in twips from the area's top-left corner; ends the document. The error is the
// message to show.
ficheros::Resultado ImprimirPaginas(QPagedPaintDevice& d, QPageLayout::Orientation o, int32_t paginas,
                                    const std::function<void(QPainter&, int32_t)>& pintar,
                                    const Seguimiento& seguimiento = {});

} // namespace praxi::impresion
