#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "ayuda_impresion.h"
#include "print/informe.h"

using namespace praxi::impresion;

namespace {

int Cajas(const Elementos& el) {
    return static_cast<int>(std::count_if(
        el.begin(), el.end(), [](const Elemento& e) { return e.texto.startsWith(QStringLiteral("Bol.: ")); }));
}

TEST(Informe, CajasYPaginasPorNumeroDeApuestas) {
    struct Caso {
        int n;
        int boletos;
        int paginas;
        int cajasPagina1;
        const char* pagina1;
    };
    const std::vector<Caso> casos{
        {100, 17, 1, 17, "Página 1/1"},
        {120, 20, 1, 20, "Página 1/1"},
        {121, 21, 2, 20, "Página 1/2"},
        {1, 1, 1, 1, "Página 1/1"},
    };
    for (const Caso& c : casos) {
        const auto apuestas = prueba::Apuestas(c.n);
        EXPECT_EQ(BoletosInforme(c.n), c.boletos) << c.n;
        EXPECT_EQ(PaginasInforme(c.n), c.paginas) << c.n;
        const Elementos el = ComponerPagina(apuestas, 1, {});
        EXPECT_EQ(Cajas(el), c.cajasPagina1) << c.n;
        const auto numero =
            std::find_if(el.begin(), el.end(), [](const Elemento& e) { return e.r == RectNumeroPagina(); });
        ASSERT_NE(numero, el.end());
        EXPECT_EQ(numero->texto, QString::fromUtf8(c.pagina1)) << c.n;
    }
    EXPECT_EQ(Cajas(ComponerPagina(prueba::Apuestas(121), 2, {})), 1);
}

TEST(Informe, TextoDeCaja) {
    std::vector<ApuestaImpresa> apuestas = prueba::Apuestas(100);
    apuestas[96] = {{1, 2, 3, 4, 5, 6}, 7};
    // Box 17 of 100 bets: bets 97..100 as four columns, the short separator.
    const QString esperado = QStringLiteral("Bol.: 17/17\r\n"
                                            "01 20 21 22 \r\n"
                                            "02 21 22 23 \r\n"
                                            "03 22 23 24 \r\n"
                                            "04 23 24 25 \r\n"
                                            "05 24 25 26 \r\n"
                                            "06 25 26 27 \r\n"
                                            "*\r\n"
                                            "07 02 03 04 \r\n");
    EXPECT_EQ(TextoCaja(apuestas, 17), esperado);
    const QString llena = TextoCaja(prueba::Apuestas(120), 20);
    EXPECT_TRUE(llena.startsWith(QStringLiteral("Bol.: 20/20\r\n")));
    EXPECT_TRUE(llena.contains(QStringLiteral("\r\n*  *  *  *  *  *\r\n")));
}

TEST(Informe, Cabecera) {
    EXPECT_EQ(TextoCabecera(100, QLocale(QLocale::Spanish, QLocale::Spain)),
              QStringLiteral("JUEGO DE LOTOTURF\r\nTotal Boletos  : 17\r\nTotal Apuestas : 100\r\n"
                             "Total Importe  : 100,00 Euros\r\n"));
}

TEST(Informe, CajasEnSuPosicion) {
    EXPECT_EQ(RectCaja(0), QRect(120, 1080, 2055, 1935));
    EXPECT_EQ(RectCaja(3), QRect(6600, 1080, 2055, 1935));
    EXPECT_EQ(RectCaja(5), QRect(2280, 3120, 2055, 1935));
    EXPECT_EQ(RectCaja(19), QRect(6600, 9240, 2055, 1935));
}

TEST(Informe, PdfConTodasLasPaginas) {
    prueba::Aplicacion();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("informe.pdf"));
    {
        QPdfWriter pdf(ruta);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        const PaginaEditable edicion{QStringLiteral("CABECERA"), QStringLiteral("PIE DE PRUEBA"), LogoPorDefecto()};
        const praxi::ficheros::Resultado r = ImprimirInforme(pdf, prueba::Apuestas(121), edicion);
        ASSERT_TRUE(r.Correcto()) << r.error.toStdString();
    }
    const QString texto = prueba::TextoPdf(ruta);
    EXPECT_EQ(texto.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 2/2"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Bol.: 21/21")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PIE DE PRUEBA")));
}

} // namespace

namespace {

// A report written as the program writes it (A4, no page margins) or onto a sheet whose printable
// area is smaller than the page (a printer's margins), read back as pixels and as words.
class PdfInforme : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::Aplicacion();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            << "pdftoppm (poppler-utils) missing";
    }
    QString Escribir(const QMarginsF& margenesMm, const PaginaEditable& edicion) {
        const QString ruta = dir_.filePath(QStringLiteral("informe.pdf"));
        QPdfWriter pdf(ruta);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(margenesMm, QPageLayout::Millimeter);
        layout_ = pdf.pageLayout();
        const praxi::ficheros::Resultado r = ImprimirInforme(pdf, prueba::Apuestas(120), edicion);
        EXPECT_TRUE(r.Correcto()) << r.error.toStdString();
        return ruta;
    }
    QTemporaryDir dir_;
    QPageLayout layout_;
};

TEST_F(PdfInforme, DentroDelAreaImprimibleYCentrado) {
    constexpr int kPpp = 50;
    constexpr double kPxPorMm = kPpp / 25.4;
    struct Caso {
        QMarginsF margenes; // mm
        bool encoge;
    };
    const std::vector<Caso> casos{{{0, 0, 0, 0}, false}, {{5, 5, 5, 5}, false}, {{40, 60, 30, 50}, true}};
    for (const Caso& c : casos) {
        const QString ruta = Escribir(c.margenes, {QStringLiteral("CABECERA"), QStringLiteral("PIE"), {}});
        const QImage img = prueba::PaginaPdf(ruta, 1, kPpp);
        ASSERT_FALSE(img.isNull());
        const QRect d = prueba::Dibujado(img);
        ASSERT_TRUE(d.isValid());
        // Inside the printable area and never closer than the report's margin to the sheet's edge.
        const double minimo = std::max(kMargenInforme / 1440.0 * 25.4, 0.0);
        const QMarginsF libre(std::max(minimo, c.margenes.left()), std::max(minimo, c.margenes.top()),
                              std::max(minimo, c.margenes.right()), std::max(minimo, c.margenes.bottom()));
        EXPECT_GE(d.left(), libre.left() * kPxPorMm - 1) << c.margenes.left();
        EXPECT_GE(d.top(), libre.top() * kPxPorMm - 1) << c.margenes.top();
        EXPECT_LE(d.right(), img.width() - libre.right() * kPxPorMm + 1) << c.margenes.right();
        EXPECT_LE(d.bottom(), img.height() - libre.bottom() * kPxPorMm + 1) << c.margenes.bottom();
        // Centred in what is free.
        const double izquierda = d.left() - libre.left() * kPxPorMm;
        const double derecha = img.width() - libre.right() * kPxPorMm - d.right();
        EXPECT_NEAR(izquierda, derecha, 3) << c.margenes.left();
        const double arriba = d.top() - libre.top() * kPxPorMm;
        const double abajo = img.height() - libre.bottom() * kPxPorMm - d.bottom();
        EXPECT_NEAR(arriba, abajo, 3) << c.margenes.top();
        EXPECT_EQ(ColocarPagina(layout_).escala < 1, c.encoge);
    }
}

TEST_F(PdfInforme, TextoSeparadoDeSusMarcos) {
    const QString ruta = Escribir({}, {QStringLiteral("CABECERA"), QStringLiteral("PIE"), {}});
    const ColocacionPagina c = ColocarPagina(layout_);
    // A layout box in points on the sheet.
    const auto enHoja = [&](const QRect& r) {
        return QRectF(c.origen + QPointF(r.topLeft()) * c.escala, QSizeF(r.size()) * c.escala);
    };
    std::vector<QRectF> cajas{enHoja(RectCabecera()), enHoja(RectPie()), enHoja(RectNumeroPagina())};
    for (int j = 0; j < kCajasPorPagina; ++j)
        cajas.push_back(enHoja(RectCaja(j)));
    for (QRectF& r : cajas)
        r = QRectF(r.topLeft() / 20, r.size() / 20);
    const auto palabras = prueba::PalabrasPdf(ruta, 1);
    ASSERT_GT(palabras.size(), 100u);
    // Half the padding at least, horizontally. Vertically the word's em square, centred where the
    // word is: the box a PDF reports follows the font's ascent and descent, which differ between the
    // fonts a machine may substitute for the report's one (Nimbus Mono's reach far past its glyphs).
    constexpr double kHueco = kRellenoCaja / 20.0 / 2;
    const double em = FuenteImpresion(Fuente::Informe).pixelSize() / 20.0 * c.escala;
    for (const prueba::PalabraPdf& w : palabras) {
        const QRectF glifos(w.caja.left(), w.caja.center().y() - em / 2, w.caja.width(), em);
        const auto dentro = std::find_if(cajas.begin(), cajas.end(), [&](const QRectF& r) {
            return r.adjusted(kHueco, 0, -kHueco, 0).contains(glifos);
        });
        EXPECT_NE(dentro, cajas.end()) << w.texto.toStdString() << " at " << w.caja.x() << "," << w.caja.y() << " "
                                       << w.caja.width() << "x" << w.caja.height();
    }
}

TEST(Informe, LogoConservaSuProporcion) {
    const QRectF caja(6600, 0, 2055, 975);
    struct Caso {
        QSize imagen;
        QRectF esperado;
    };
    const std::vector<Caso> casos{
        {{100, 100}, QRectF(6600 + (2055 - 975) / 2.0, 0, 975, 975)},
        {{411, 100}, QRectF(6600, (975 - 2055 * 100 / 411.0) / 2, 2055, 2055 * 100 / 411.0)},
        {{10, 1000}, QRectF(6600 + (2055 - 9.75) / 2, 0, 9.75, 975)},
    };
    for (const Caso& c : casos) {
        const QRectF r = RectImagenAjustada(c.imagen, caja);
        EXPECT_NEAR(r.x(), c.esperado.x(), 0.01) << c.imagen.width();
        EXPECT_NEAR(r.y(), c.esperado.y(), 0.01) << c.imagen.width();
        EXPECT_NEAR(r.width(), c.esperado.width(), 0.01) << c.imagen.width();
        EXPECT_NEAR(r.height(), c.esperado.height(), 0.01) << c.imagen.width();
    }
    EXPECT_TRUE(RectImagenAjustada({}, caja).isNull());
}

} // namespace
