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
