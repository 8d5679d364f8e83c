#pragma once
// Shared by the print tests: an offscreen QGuiApplication for fonts and PDFs, bets to print, and
// the poppler tools that read back what was written.

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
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

} // namespace prueba
