#pragma once
// Shared by the print tests: an offscreen QGuiApplication for fonts and PDFs, bets to print, and
// the poppler tools that read back what was written.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "print/boleto.h"

namespace prueba {

inline QGuiApplication& Aplicacion() {
    static int argc = 3;
    static char nombre[] = "test_print";
    static char opcion[] = "-platform";
    static char plataforma[] = "offscreen";
    static char* argv[] = {nombre, opcion, plataforma, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Bet i (0-based) of a list whose bets differ: numbers i%26+1 .. +5, horse i%12+1.
inline std::vector<praxi::impresion::ApuestaImpresa> Apuestas(int n) {
    std::vector<praxi::impresion::ApuestaImpresa> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 6; ++k)
            v[static_cast<size_t>(i)].numeros[static_cast<size_t>(k)] = static_cast<uint8_t>(i % 26 + 1 + k);
        v[static_cast<size_t>(i)].caballo = static_cast<uint8_t>(i % 12 + 1);
    }
    return v;
}

// Runs a poppler tool; its standard output, or a null array when it cannot run.
inline QByteArray Poppler(const QString& herramienta, const QStringList& args) {
    const QString ruta = QStandardPaths::findExecutable(herramienta);
    if (ruta.isEmpty())
        return {};
    QProcess p;
    p.start(ruta, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The text of every page, pages separated by form feeds (pdftotext -layout).
inline QString TextoPdf(const QString& pdf) {
    return QString::fromUtf8(
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

// A word of a PDF page and its box in points from the page's top-left corner (pdftotext -bbox).
struct PalabraPdf {
    QString texto;
    QRectF caja;
};

inline std::vector<PalabraPdf> PalabrasPdf(const QString& pdf, int pagina) {
    const QString n = QString::number(pagina);
    const QString html =
        QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                                                QStringLiteral("-l"), n, pdf, QStringLiteral("-")}));
    static const QRegularExpression palabra(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PalabraPdf> v;
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        v.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return v;
}

// The smallest rectangle holding every pixel darker than `umbral`; null on a blank page.
inline QRect Dibujado(const QImage& img, int umbral = 200) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < umbral)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Page `pagina` rasterised in grey at `ppp` pixels an inch.
inline QImage PaginaPdf(const QString& pdf, int pagina, int ppp) {
    const QString n = QString::number(pagina);
    const QByteArray png = Poppler(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
                                    QString::number(ppp), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf});
    return QImage::fromData(png, "PNG");
}

// The darkest grey (0 black .. 255 white) inside a box given in twips.
inline int MasOscuro(const QImage& img, const QRect& twips, int ppp) {
    const double f = ppp / 1440.0;
    int minimo = 255;
    for (int y = int(twips.top() * f); y <= int(twips.bottom() * f); ++y)
        for (int x = int(twips.left() * f); x <= int(twips.right() * f); ++x)
            if (img.valid(x, y))
                minimo = std::min(minimo, qGray(img.pixel(x, y)));
    return minimo;
}

// The number of pages of a PDF (pdfinfo); 0 when it cannot be read.
inline int PaginasPdf(const QString& pdf) {
    static const QRegularExpression paginas(QStringLiteral(R"(\nPages:\s+(\d+))"));
    const auto m = paginas.match(QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A slip page holding bet `a` alone in block 1, drawn `origen` twips from the page's corner: what
// differs from the layout (a cross or a machine mark missing, ink where no cross goes), one
// complaint a line; empty when the page is right.
inline std::string FallosBoleto(const QImage& pag, const praxi::impresion::ApuestaImpresa& a, QPoint origen, int ppp) {
    using namespace praxi::impresion;
    std::string fallos;
    // A cross is a glyph with anti-aliased edges; a machine mark is a solid box.
    constexpr int kCruz = 100;
    constexpr int kMarca = 50;
    const auto comprobar = [&](const char* que, int valor, QRect r, int tinta) {
        const int gris = MasOscuro(pag, r.translated(origen), ppp);
        if (tinta > 0 ? gris >= tinta : gris != 255)
            fallos += std::string(tinta ? "no ink at " : "ink at ") + que + ' ' + std::to_string(valor) + '\n';
    };
    for (const uint8_t n : a.numeros)
        comprobar("number", n, CruzNumero(1, n), kCruz);
    comprobar("horse", a.caballo, CruzCaballo(1, a.caballo), kCruz);
    comprobar("mark", 1, LineaMarca(1), kMarca);
    comprobar("right square", 0, CuadradoDerecho(), kMarca);
    comprobar("mark", 3, LineaMarca(3), 0);
    for (int n = 1; n <= praxi::kMaxNumero; ++n)
        if (std::find(a.numeros.begin(), a.numeros.end(), n) == a.numeros.end())
            comprobar("number", n, CruzNumero(1, n), 0);
    comprobar("block 2, number", a.numeros[0], CruzNumero(2, a.numeros[0]), 0);
    return fallos;
}

} // namespace prueba
