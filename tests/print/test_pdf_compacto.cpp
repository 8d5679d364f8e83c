// The PDF files the program writes share the resource dictionary Qt repeats on every page: the
// result must draw and read exactly as Qt's own document, be smaller, and keep a sound
// cross-reference table (no reader repairs it silently, as poppler would).
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "ayuda_impresion.h"
#include "print/boletos.h"
#include "print/informe.h"
#include "print/pdf.h"

using namespace praxi::impresion;

namespace {

using Pintura = std::function<praxi::ficheros::Resultado(QPagedPaintDevice&)>;

// What is wrong with the table of a PDF: an entry in use that does not point at its object, the
// table not where startxref says, or a reference to an object the table has as free.
std::string FallosTabla(const QByteArray& pdf) {
    const qsizetype sx = pdf.lastIndexOf("startxref\n");
    const qsizetype tabla = pdf.mid(sx + 10).split('\n').value(0).toLongLong();
    if (sx < 0 || !pdf.mid(tabla).startsWith("xref\n0 "))
        return "startxref does not point at the table";
    const QList<QByteArray> lineas = pdf.mid(tabla).split('\n');
    const int n = lineas.value(1).split(' ').value(1).toInt();
    std::set<int> libres;
    std::string fallos;
    for (int i = 0; i < n; ++i) {
        const QList<QByteArray> e = lineas.value(2 + i).split(' ');
        if (e.value(2) == "f")
            libres.insert(i);
        else if (!pdf.mid(e.value(0).toLongLong()).startsWith(QByteArray::number(i) + " 0 obj\n"))
            fallos += "entry " + std::to_string(i) + " points elsewhere\n";
    }
    static const QRegularExpression referencia(QStringLiteral(R"((\d+) 0 R\b)"));
    // The references outside the streams (whose bytes are compressed).
    for (auto it = referencia.globalMatch(QString::fromLatin1(pdf.left(tabla))); it.hasNext();) {
        const int r = it.next().captured(1).toInt();
        if (libres.count(r) > 0 || r >= n)
            fallos += "reference to free object " + std::to_string(r) + '\n';
    }
    return fallos;
}

TEST(PdfCompacto, DibujaIgualQueQtConMenosBytes) {
    prueba::Aplicacion();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<ApuestaImpresa> apuestas = prueba::Apuestas(300);
    TrabajoBoletos t;
    t.apuestas = &apuestas;
    t.opciones.nombreBase = QStringLiteral("PRUEBA");
    const PaginaEditable edicion{QStringLiteral("CABECERA"), QStringLiteral("PIE"), LogoPorDefecto()};
    struct Caso {
        const char* nombre;
        Pintura pintar;
        int paginas;
    };
    const std::vector<Caso> casos{
        {"slips",
         [&](QPagedPaintDevice& d) {
             int64_t p = 0;
             return ImprimirBoletos(d, t, p, 40);
         },
         40},
        {"report with a logo", [&](QPagedPaintDevice& d) { return ImprimirInforme(d, apuestas, edicion); },
         PaginasInforme(300)},
    };
    for (const Caso& c : casos) {
        const QString qt = dir.filePath(QStringLiteral("qt.pdf"));
        {
            QPdfWriter pdf(qt);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setResolution(kTwipsPorPulgada);
            ASSERT_TRUE(c.pintar(pdf).Correcto()) << c.nombre;
        }
        const QString nuestro = dir.filePath(QStringLiteral("nuestro.pdf"));
        QFile::remove(nuestro);
        const praxi::ficheros::Resultado r = EscribirPdf(nuestro, c.pintar);
        ASSERT_TRUE(r.Correcto()) << c.nombre << ": " << r.error.toStdString();
        QFile f(nuestro);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(FallosTabla(bytes), "") << c.nombre;
        EXPECT_LT(bytes.size() + (c.paginas - 1) * 150, QFileInfo(qt).size()) << c.nombre;
        EXPECT_EQ(prueba::PaginasPdf(nuestro), c.paginas) << c.nombre;
        EXPECT_EQ(prueba::TextoPdf(nuestro), prueba::TextoPdf(qt)) << c.nombre;
        for (const int pagina : {1, c.paginas})
            EXPECT_EQ(prueba::PaginaPdf(nuestro, pagina, 60), prueba::PaginaPdf(qt, pagina, 60))
                << c.nombre << ", page " << pagina;
    }
}

} // namespace
