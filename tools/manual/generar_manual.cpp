// Build tool: turns the manual's HTML source into the PDF that "Ayuda" opens.
// Usage: praxi_generar_manual SOURCE.html OUTPUT.pdf
// Images are read relative to the source's folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

namespace {

constexpr qint64 kTamanoMaximoFuente = 4 * 1024 * 1024;

int Fallo(const char* texto, const QString& ruta) {
    std::fprintf(stderr, "%s: %s\n", texto, qPrintable(ruta));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: praxi_generar_manual FUENTE.html SALIDA.pdf\n");
        return 2;
    }
    const QString fuente = QString::fromLocal8Bit(argv[1]);
    const QString salida = QString::fromLocal8Bit(argv[2]);
    QFile f(fuente);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kTamanoMaximoFuente)
        return Fallo("no se puede leer", fuente);

    const QString salidaAbsoluta = QFileInfo(salida).absoluteFilePath();
    // Images are resolved from the working folder as well as the base address; a missing one
    // leaves the layout of a sized image without an end, so both point at the source's folder.
    const QString carpeta = QFileInfo(fuente).absolutePath();
    QDir::setCurrent(carpeta);
    QTextDocument documento;
    documento.setBaseUrl(QUrl::fromLocalFile(carpeta + QLatin1Char('/')));
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression imagen(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (auto it = imagen.globalMatch(html); it.hasNext();) {
        const QString ruta = QDir(carpeta).filePath(it.next().captured(1));
        if (!QFileInfo(ruta).isFile())
            return Fallo("falta la imagen", ruta);
    }
    documento.setHtml(html);

    const QString temporal = salidaAbsoluta + QStringLiteral(".tmp");
    {
        QPdfWriter pdf(temporal);
        pdf.setTitle(QStringLiteral("Manual de PRAXILANDOR"));
        pdf.setCreator(QStringLiteral("PRAXILANDOR"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        pdf.setResolution(96);
        documento.print(&pdf);
    }
    QFile::remove(salidaAbsoluta);
    if (!QFile::rename(temporal, salidaAbsoluta))
        return Fallo("no se puede escribir", salida);
    return 0;
}
