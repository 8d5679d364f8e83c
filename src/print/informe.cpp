#include "print/informe.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <optional>

namespace praxi::impresion {

namespace {

const QString kFin = QStringLiteral("\r\n");

// "07 ": two digits and a blank, appended without a formatting pass (millions of them in a report).
void DosCifras(QString& s, int v) {
    s += QChar(u'0' + v / 10 % 10);
    s += QChar(u'0' + v % 10);
    s += QLatin1Char(' ');
}

Elemento Caja(const QRect& r, const QString& texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
    Elemento e{r, texto, Fuente::Informe, a};
    e.borde = true;
    return e;
}

} // namespace

QRect RectCabecera() {
    return {120, 0, 6375, 975};
}
QRect RectLogo() {
    return {6600, 0, 2055, 975};
}
QRect RectCaja(int j) {
    static constexpr std::array<int, 4> kIzquierda{120, 2280, 4440, 6600};
    return {kIzquierda[static_cast<size_t>(j % 4)], 1080 + 2040 * (j / 4), 2055, 1935};
}
QRect RectPie() {
    return {120, 11235, 6375, 360};
}
QRect RectNumeroPagina() {
    return {6480, 11240, 2175, 360};
}

int32_t BoletosInforme(int64_t n) {
    return static_cast<int32_t>((n + kApuestasPorCaja - 1) / kApuestasPorCaja);
}

int32_t PaginasInforme(int64_t n) {
    return (BoletosInforme(n) + kCajasPorPagina - 1) / kCajasPorPagina;
}

QString TextoCabecera(int64_t n, const QLocale& locale) {
    return QStringLiteral("JUEGO DE LOTOTURF") + kFin + QStringLiteral("Total Boletos  : ") +
           QString::number(BoletosInforme(n)) + kFin + QStringLiteral("Total Apuestas : ") + QString::number(n) + kFin +
           QStringLiteral("Total Importe  : ") + ficheros::FormatoEuros(n, locale) + kFin;
}

QString TextoCaja(const std::vector<ApuestaImpresa>& apuestas, int32_t i) {
    const int32_t total = BoletosInforme(static_cast<int64_t>(apuestas.size()));
    const size_t desde = static_cast<size_t>(i - 1) * kApuestasPorCaja;
    const size_t hasta = std::min(desde + kApuestasPorCaja, apuestas.size());
    QString s;
    s.reserve(200);
    s += QStringLiteral("Bol.: ") + QString::number(i) + QLatin1Char('/') + QString::number(total) + kFin;
    for (size_t k = 0; k < kNumerosPorApuesta; ++k) {
        for (size_t l = desde; l < hasta; ++l)
            DosCifras(s, apuestas[l].numeros[k]);
        s += kFin;
    }
    s += (hasta - desde == kApuestasPorCaja ? QStringLiteral("*  *  *  *  *  *") : QStringLiteral("*")) + kFin;
    for (size_t l = desde; l < hasta; ++l)
        DosCifras(s, apuestas[l].caballo);
    return s + kFin;
}

QString TextoPagina(int32_t p, int32_t total) {
    return QStringLiteral("Página %1/%2").arg(p).arg(total);
}

Elementos ComponerPagina(const std::vector<ApuestaImpresa>& apuestas, int32_t p, const PaginaEditable& edicion) {
    const auto n = static_cast<int64_t>(apuestas.size());
    const int32_t boletos = BoletosInforme(n);
    Elementos el;
    el.push_back(Caja(RectCabecera(), edicion.cabecera));
    el.push_back(Caja(RectPie(), edicion.pie));
    el.push_back(Caja(RectNumeroPagina(), TextoPagina(p, PaginasInforme(n)), Qt::AlignCenter));
    for (int j = 0; j < kCajasPorPagina; ++j) {
        const int32_t i = kCajasPorPagina * (p - 1) + j + 1;
        if (i > boletos)
            break;
        el.push_back(Caja(RectCaja(j), TextoCaja(apuestas, i)));
    }
    return el;
}

ColocacionPagina ColocarPagina(const QPageLayout& l) {
    constexpr double kTwipsPorPunto = 20;
    const QRectF hoja = l.fullRectPoints();
    const QRectF area = l.paintRectPoints();
    const double m = kMargenInforme / kTwipsPorPunto;
    const QRectF libre = area.intersected(hoja.adjusted(m, m, -m, -m));
    const double escala =
        std::min({1.0, libre.width() * kTwipsPorPunto / kAnchoPagina, libre.height() * kTwipsPorPunto / kAltoPagina});
    const QSizeF sobra = libre.size() * kTwipsPorPunto - QSizeF(kAnchoPagina, kAltoPagina) * escala;
    const QPointF desde = (libre.topLeft() - area.topLeft()) * kTwipsPorPunto;
    return {desde + QPointF(sobra.width() / 2, sobra.height() / 2), escala};
}

QRectF RectImagenAjustada(QSize imagen, const QRectF& caja) {
    if (imagen.isEmpty())
        return {};
    const QSizeF tam = QSizeF(imagen).scaled(caja.size(), Qt::KeepAspectRatio);
    return {caja.center() - QPointF(tam.width() / 2, tam.height() / 2), tam};
}

void PintarPagina(QPainter& pintor, const std::vector<ApuestaImpresa>& apuestas, int32_t p,
                  const PaginaEditable& edicion) {
    PintorElementos elementos(pintor);
    PintarPagina(elementos, pintor, apuestas, p, edicion);
}

void PintarPagina(PintorElementos& elementos, QPainter& pintor, const std::vector<ApuestaImpresa>& apuestas, int32_t p,
                  const PaginaEditable& edicion) {
    pintor.fillRect(QRect(0, 0, kAnchoPagina, kAltoPagina), Qt::white);
    if (!edicion.logo.isNull()) {
        const QRect caja = RectLogo().adjusted(kRellenoCaja, kRellenoCaja, -kRellenoCaja, -kRellenoCaja);
        pintor.drawImage(RectImagenAjustada(edicion.logo.size(), caja), edicion.logo);
    }
    Elementos el = ComponerPagina(apuestas, p, edicion);
    el.push_back(Caja(RectLogo(), {}));
    elementos.Pintar(el);
}

ficheros::Resultado ImprimirInforme(QPagedPaintDevice& dispositivo, const std::vector<ApuestaImpresa>& apuestas,
                                    const PaginaEditable& edicion, const Seguimiento& seguimiento) {
    dispositivo.setPageOrientation(QPageLayout::Portrait);
    const ColocacionPagina c = ColocarPagina(dispositivo.pageLayout());
    std::optional<PintorElementos> elementos; // made with the document's painter, kept for every page
    return ImprimirPaginas(
        dispositivo, QPageLayout::Portrait, PaginasInforme(static_cast<int64_t>(apuestas.size())),
        [&](QPainter& pintor, int32_t p) {
            if (!elementos)
                elementos.emplace(pintor);
            pintor.save();
            pintor.translate(c.origen);
            pintor.scale(c.escala, c.escala);
            PintarPagina(*elementos, pintor, apuestas, p, edicion);
            pintor.restore();
        },
        seguimiento);
}

QImage LogoPorDefecto() {
    QImage img(411, 195, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, 0, 195);
    fondo.setColorAt(0, QColor(0x1f, 0x5f, 0x2f));
    fondo.setColorAt(1, QColor(0x0c, 0x33, 0x18));
    p.fillRect(img.rect(), fondo);
    // A horse's head suggested by a curve, and the program's name.
    QPainterPath cabeza;
    cabeza.moveTo(40, 170);
    cabeza.cubicTo(30, 90, 70, 30, 120, 25);
    cabeza.lineTo(135, 45);
    cabeza.cubicTo(150, 70, 150, 110, 120, 120);
    cabeza.cubicTo(100, 125, 95, 150, 100, 170);
    cabeza.closeSubpath();
    p.fillPath(cabeza, QColor(0xf2, 0xc1, 0x4e));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(40);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(150, 40, 255, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("PRAXI"));
    p.drawText(QRect(150, 100, 255, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LANDOR"));
    return img;
}

} // namespace praxi::impresion
