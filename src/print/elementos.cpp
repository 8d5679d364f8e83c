#include "print/elementos.h"

#include "print/pintor.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPrinter>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace praxi::impresion {

// Font sizes in twips: one point is twenty twips, so the painter's scale sizes them as the paper.
QFont FuenteImpresion(Fuente f) {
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

void EscalaTwips(QPainter& p, QPoint origen) {
    const QPaintDevice* d = p.device();
    p.scale(d->logicalDpiX() / double(kTwipsPorPulgada), d->logicalDpiY() / double(kTwipsPorPulgada));
    p.translate(origen);
}

TextoAjustado AjustarTexto(const Elemento& e) {
    // Below two thirds of its size a text is no longer worth printing small: it is elided instead.
    constexpr double kMenor = 2.0 / 3.0;
    QFont f = FuenteImpresion(e.fuente);
    const int ancho = e.r.width();
    const double natural = QFontMetricsF(f).horizontalAdvance(e.texto);
    if (natural <= ancho)
        return {f, e.texto};
    const int tamano = f.pixelSize();
    f.setPixelSize(std::max(static_cast<int>(tamano * kMenor), static_cast<int>(tamano * ancho / natural)));
    const QFontMetricsF m(f);
    return {f, m.horizontalAdvance(e.texto) <= ancho ? e.texto : m.elidedText(e.texto, Qt::ElideRight, ancho)};
}

void PintarElementos(QPainter& p, const Elementos& elementos) {
    PintorElementos(p).Pintar(elementos);
}

QSize AreaTwips(const QPaintDevice& d) {
    return {d.width() * kTwipsPorPulgada / d.logicalDpiX(), d.height() * kTwipsPorPulgada / d.logicalDpiY()};
}

void PrepararMemoria() {
#if defined(__GLIBC__)
    // A PDF page allocates and frees a compression buffer of a few hundred KB. By default glibc
    // hands that memory back to the system after every page and faults it in again on the next,
    // which took most of the time of a long job; keeping up to 64 MB of freed memory avoids it.
    constexpr int kRetenido = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, kRetenido);
    mallopt(M_MMAP_THRESHOLD, kRetenido);
#endif
}

ficheros::Resultado Detener(QPagedPaintDevice& d, QPainter& p) {
    if (auto* impresora = dynamic_cast<QPrinter*>(&d))
        impresora->abort();
    else
        p.end();
    return {kImpresionDetenida};
}

ficheros::Resultado ImprimirPaginas(QPagedPaintDevice& d, QPageLayout::Orientation o, int32_t paginas,
                                    const std::function<void(QPainter&, int32_t)>& pintar,
                                    const Seguimiento& seguimiento) {
    const QString error = QStringLiteral("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (%1)");
    PrepararMemoria();
    d.setPageOrientation(o);
    QPainter pintor;
    if (!pintor.begin(&d))
        return {error.arg(QStringLiteral("no se puede abrir el documento"))};
    EscalaTwips(pintor, {});
    for (int32_t p = 1; p <= paginas; ++p) {
        if (seguimiento.Detenido())
            return Detener(d, pintor);
        if (p > 1 && !d.newPage())
            return {error.arg(QStringLiteral("no se puede empezar una página nueva"))};
        pintar(pintor, p);
        if (seguimiento.progreso)
            seguimiento.progreso(p, paginas);
    }
    if (!pintor.end())
        return {error.arg(QStringLiteral("no se puede terminar el documento"))};
    return {};
}

} // namespace praxi::impresion
