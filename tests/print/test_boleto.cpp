/*
 * Tests the slip layout and its printing. The geometry helpers must return fixed twip rectangles,
 * and ComponerBoleto must add or drop elements according to its options. The slip-count,
 * slip-choice and margin helpers must parse and validate as the tables show. The PdfBoletos
 * fixture prints through ImprimirBoletos to a zero-margin A4 PDF, which the poppler helpers read
 * back as text, word boxes or a grey raster. Pixel checks take the darkest grey inside a twip box,
 * so a mark counts as printed when that grey falls below a threshold.
 */
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "ayuda_impresion.h"
#include "print/boletos.h"
#include "print/pdf.h"

using namespace praxi::impresion;

namespace {

// One expected cross: horse or number, block, value and its top-left corner in twips; every cross
// box is 135 by 255.
struct CasoCruz {
    bool caballo;
    int bloque;
    int valor;
    QPoint esquina;
};

// Numbers fill columns of eight, 285 twips apart down and 210 across, and each block lies 1275 to
// the right of the previous one. Number 31 is column 3, row 6, so block 1 puts it at x
// 780+3*210=1410 and y 210+6*285=1920, and block 6 adds 5*1275 to reach 7785. Horses fill rows of
// four from y 2775: horse 12 is row 2, column 3, at (1410, 3345).
TEST(Boleto, CrucesEnSuPosicion) {
    const std::vector<CasoCruz> casos{
        {false, 1, 1, {780, 210}},    {false, 1, 2, {780, 495}},  {false, 1, 3, {780, 780}},
        {false, 1, 4, {780, 1065}},   {false, 1, 5, {780, 1350}}, {false, 1, 6, {780, 1635}},
        {false, 1, 8, {780, 2205}},   {false, 1, 9, {990, 210}},  {false, 1, 25, {1410, 210}},
        {false, 6, 31, {7785, 1920}}, {false, 2, 1, {2055, 210}}, {true, 1, 12, {1410, 3345}},
        {true, 1, 1, {780, 2775}},    {true, 1, 5, {780, 3060}},  {true, 6, 4, {7785, 2775}},
    };
    for (const CasoCruz& c : casos) {
        const QRect r = c.caballo ? CruzCaballo(c.bloque, c.valor) : CruzNumero(c.bloque, c.valor);
        EXPECT_EQ(r, QRect(c.esquina, QSize(135, 255)))
            << (c.caballo ? "caballo " : "numero ") << c.valor << " bloque " << c.bloque;
    }
}

// Consecutive left edges step by 1320 and then 1200 in turn; odd blocks sit at top 3780 and even
// ones at 3915.
TEST(Boleto, LineasDeInformacionAlternanAltura) {
    const int izquierda[] = {600, 1920, 3120, 4440, 5640, 6960};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(LineaInfo(k), QRect(izquierda[k - 1], k % 2 ? 3780 : 3915, 1380, 150)) << k;
}

// Counts the elements flagged negro.
int Negros(const Elementos& el) {
    return static_cast<int>(std::count_if(el.begin(), el.end(), [](const Elemento& e) { return e.negro; }));
}

// The first element whose rectangle equals r exactly, or null; it serves both to test that an
// element is present and to read its text.
const Elemento* Con(const Elementos& el, const QRect& r) {
    const auto it = std::find_if(el.begin(), el.end(), [&](const Elemento& e) { return e.r == r; });
    return it == el.end() ? nullptr : &*it;
}

// One bet printed as slip 2 of 17 under each set of options. The cases show the first flag
// controls the three footer texts and the second all seven black elements. The third drops the
// horse cross together with the information line, and the fourth drops the information line alone.
// Number crosses 1..6 stay in every case, and nothing is drawn for number 7 or in block 2.
TEST(Boleto, OpcionesQuitanSusElementos) {
    const std::vector<ApuestaImpresa> una{{{1, 2, 3, 4, 5, 6}, 12}};
    struct Caso {
        OpcionesBoleto o;
        int negros;
        bool pie;
        bool caballo;
        bool info;
    };
    const std::vector<Caso> casos{
        {{true, true, true, true, QStringLiteral("MI BASE"), QStringLiteral("https://web.es")}, 7, true, true, true},
        {{false, true, true, true, QStringLiteral("MI BASE"), QStringLiteral("https://web.es")}, 7, false, true, true},
        {{true, false, true, true, QStringLiteral("MI BASE"), QStringLiteral("https://web.es")}, 0, true, true, true},
        {{true, true, false, true, QStringLiteral("MI BASE"), QStringLiteral("https://web.es")}, 7, true, false, false},
        {{true, true, true, false, QStringLiteral("MI BASE"), QStringLiteral("https://web.es")}, 7, true, true, false},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        const Elementos el = ComponerBoleto(una, 2, 17, c.o);
        EXPECT_EQ(Negros(el), c.negros) << i;
        EXPECT_EQ(Con(el, RectNumeroBoleto()) != nullptr, c.pie) << i;
        EXPECT_EQ(Con(el, RectNombreBase()) != nullptr, c.pie) << i;
        EXPECT_EQ(Con(el, RectWeb()) != nullptr, c.pie) << i;
        EXPECT_EQ(Con(el, CruzCaballo(1, 12)) != nullptr, c.caballo) << i;
        EXPECT_EQ(Con(el, LineaInfo(1)) != nullptr, c.info) << i;
        for (int n = 1; n <= 6; ++n)
            EXPECT_NE(Con(el, CruzNumero(1, n)), nullptr) << i << " numero " << n;
        EXPECT_EQ(Con(el, CruzNumero(1, 7)), nullptr) << i;
        EXPECT_EQ(Con(el, CruzNumero(2, 1)), nullptr) << i;
        if (c.pie) {
            // The footer shows the slip number and the total exactly as they were passed to
            // ComponerBoleto.
            EXPECT_EQ(Con(el, RectNumeroBoleto())->texto, QStringLiteral("Bol.: 2 de 17"));
        }
        if (c.info) {
            // The information line joins the six numbers with commas and puts the horse after an
            // asterisk.
            EXPECT_EQ(Con(el, LineaInfo(1))->texto, QStringLiteral("1,2,3,4,5,6*12"));
        }
    }
}

// A name of 18 characters stays whole; a longer one gets a space after the eighteenth character.
TEST(Boleto, NombreLargoSeParteTrasDieciocho) {
    EXPECT_EQ(NombrePie(QStringLiteral("123456789012345678")), QStringLiteral("123456789012345678"));
    EXPECT_EQ(NombrePie(QStringLiteral("123456789012345678XYZ")), QStringLiteral("123456789012345678 XYZ"));
}

// The result is the number of bets divided by bets per slip, rounded up: 100 at 6 gives 16.67, so
// 17; 100 at 5 gives exactly 20.
TEST(Boletos, CuentaDeBoletos) {
    EXPECT_EQ(NumeroBoletos(100, 6), 17);
    EXPECT_EQ(NumeroBoletos(100, 5), 20);
    EXPECT_EQ(NumeroBoletos(6, 6), 1);
    EXPECT_EQ(NumeroBoletos(1, 1), 1);
    EXPECT_EQ(NumeroBoletos(736281, 1), 736281);
}

TEST(Boletos, EleccionDeBoletos) {
    const QString intervalo = QStringLiteral("ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 17");
    const QString uno = QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 17");
    const QString vacio = QStringLiteral("ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS");
    struct Caso {
        Eleccion e;
        const char* a;
        const char* b;
        const char* s;
        QString error;
        int primero;
        int cuantos;
    };
    const std::vector<Caso> casos{
        {Eleccion::Todos, "", "", "", {}, 1, 17},
        {Eleccion::Intervalo, "3", "2", "", intervalo, 0, 0},
        {Eleccion::Intervalo, "0", "1", "", intervalo, 0, 0},
        {Eleccion::Intervalo, "1", "18", "", intervalo, 0, 0},
        {Eleccion::Intervalo, "99999999999999999999", "18", "", intervalo, 0, 0},
        {Eleccion::Intervalo, "", "5", "", vacio, 0, 0},
        {Eleccion::Intervalo, "4", "", "", vacio, 0, 0},
        {Eleccion::Intervalo, "1", "17", "", {}, 1, 17},
        {Eleccion::Intervalo, "5", "5", "", {}, 5, 1},
        {Eleccion::Uno, "", "", "0", uno, 0, 0},
        {Eleccion::Uno, "", "", "18", uno, 0, 0},
        {Eleccion::Uno, "", "", "", uno, 0, 0},
        {Eleccion::Uno, "", "", "17", {}, 17, 1},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        const TramoBoletos t =
            ElegirBoletos(c.e, QString::fromUtf8(c.a), QString::fromUtf8(c.b), QString::fromUtf8(c.s), 17);
        EXPECT_EQ(t.error, c.error) << i;
        EXPECT_EQ(t.primero, c.primero) << i;
        EXPECT_EQ(t.cuantos, c.cuantos) << i;
    }
}

// Either sign is accepted; a blank, a bare sign or trailing letters give 1000.
TEST(Boletos, MargenEnBlancoONoNumericoEsMil) {
    EXPECT_EQ(ValidarMargen(QStringLiteral("-200")), -200);
    EXPECT_EQ(ValidarMargen(QStringLiteral("+15")), 15);
    EXPECT_EQ(ValidarMargen(QStringLiteral("")), 1000);
    EXPECT_EQ(ValidarMargen(QStringLiteral("-")), 1000);
    EXPECT_EQ(ValidarMargen(QStringLiteral("12a")), 1000);
}

// A PDF of slips read back with poppler: the information lines of the slips printed, and the
// crosses and marks dark where the layout puts them after the margins.
class PdfBoletos : public ::testing::Test {
protected:
    // The offscreen QGuiApplication must exist before fonts and QPdfWriter are used, and pdftotext
    // is required because every test here reads its PDF back.
    void SetUp() override {
        prueba::Aplicacion();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext (poppler-utils) missing";
    }
    // Prints `cuantos` slips starting at bet index p; p is passed by reference because
    // ImprimirBoletos advances it and the tests check its final value.
    QString Escribir(const TrabajoBoletos& t, int64_t& p, int32_t cuantos) {
        QString ruta = dir_.filePath(QStringLiteral("boletos.pdf"));
        QPdfWriter pdf(ruta);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        const praxi::ficheros::Resultado r = ImprimirBoletos(pdf, t, p, cuantos);
        EXPECT_TRUE(r.Correcto()) << r.error.toStdString();
        return ruta;
    }
    QTemporaryDir dir_;
};

TEST_F(PdfBoletos, UltimoBoletoDeCienApuestas) {
    // Bet 96 (0-based), the first on slip 17, is replaced with a known bet so its information line
    // can be searched for.
    std::vector<ApuestaImpresa> apuestas = prueba::Apuestas(100);
    apuestas[96] = {{1, 2, 3, 4, 5, 6}, 12};
    TrabajoBoletos t;
    t.apuestas = &apuestas;
    t.opciones.nombreBase = QStringLiteral("PRUEBA");
    int64_t p = 96; // slip 17: bets 97..100
    const QString texto = prueba::TextoPdf(Escribir(t, p, 1));
    // p ends at 102, six past its start although only four bets were left: it advances by a whole
    // slip.
    EXPECT_EQ(p, 102);
    EXPECT_TRUE(texto.contains(QStringLiteral("1,2,3,4,5,6*12"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Bol.: 17 de 17"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PRUEBA")));
    EXPECT_EQ(texto.count(QLatin1Char('*')), 4) << "blocks 5 and 6 stay empty";
    EXPECT_EQ(texto.count(QLatin1Char('\f')), 1) << "one page";
}

// The footer's web address is the one given, without its scheme; none given, none printed.
TEST_F(PdfBoletos, DireccionWebDelPie) {
    const std::vector<ApuestaImpresa> apuestas = prueba::Apuestas(1);
    TrabajoBoletos t;
    t.apuestas = &apuestas;
    struct Caso {
        QString web;
        QString impresa;
    };
    // Only the host part is printed, "http" never appears, and an empty address prints nothing.
    for (const Caso& c : {Caso{QString(), QString()},
                          Caso{QStringLiteral("https://mi-web.example.net"), QStringLiteral("mi-web.example.net")},
                          Caso{QStringLiteral("http://otra.example.net"), QStringLiteral("otra.example.net")}}) {
        t.opciones.web = c.web;
        int64_t p = 0;
        const QString texto = prueba::TextoPdf(Escribir(t, p, 1));
        EXPECT_EQ(texto.contains(QStringLiteral("example.net")), !c.impresa.isEmpty()) << c.web.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("http"))) << c.web.toStdString();
        if (!c.impresa.isEmpty()) {
            EXPECT_TRUE(texto.contains(c.impresa)) << texto.toStdString();
        }
    }
}

TEST_F(PdfBoletos, CrucesOscurasTrasLosMargenes) {
    const std::vector<ApuestaImpresa> apuestas{{{1, 2, 3, 4, 5, 6}, 12}, {{7, 8, 9, 10, 11, 31}, 1}};
    TrabajoBoletos t;
    t.apuestas = &apuestas;
    // One bet per slip gives one page per bet, so page 2 holds the second bet; the margins act as
    // the x and y offset of the whole slip, in twips.
    t.porBoleto = 1;
    t.margenes = {1500, 700};
    int64_t p = 0;
    const QString ruta = Escribir(t, p, 2);
    EXPECT_EQ(prueba::TextoPdf(ruta).count(QLatin1Char('\f')), 2);
    // At 150 pixels an inch one pixel is 1440/150 = 9.6 twips, fine enough to sample a
    // 135-twip-wide cross.
    constexpr int kPpp = 150;
    const QImage pag2 = prueba::PaginaPdf(ruta, 2, kPpp);
    ASSERT_FALSE(pag2.isNull());
    // Slip 2 holds the second bet alone, in block 1.
    EXPECT_EQ(prueba::FallosBoleto(pag2, apuestas[1], t.margenes, kPpp), "");
    // Nothing is printed where the slip would be without the margins.
    EXPECT_EQ(prueba::MasOscuro(pag2, CruzNumero(1, 31).adjusted(0, 0, 0, 0), kPpp), 255);
}

TEST_F(PdfBoletos, MargenNegativoDesplazaALaIzquierda) {
    const std::vector<ApuestaImpresa> apuestas{{{1, 2, 3, 4, 5, 6}, 12}};
    TrabajoBoletos t;
    t.apuestas = &apuestas;
    // A -200 margin moves the whole slip 200 twips left, so number 1's cross moves from x 780 to
    // 580 and stays on the page.
    t.margenes = {-200, 0};
    int64_t p = 0;
    const QString ruta = Escribir(t, p, 1);
    constexpr int kPpp = 150;
    const QImage pag = prueba::PaginaPdf(ruta, 1, kPpp);
    ASSERT_FALSE(pag.isNull());
    // Grey below 100 means the cross glyph reached the shifted box.
    EXPECT_LT(prueba::MasOscuro(pag, CruzNumero(1, 1).translated(-200, 0), kPpp), 100);
    // The first machine mark (left 150) falls off the page at -200.
    EXPECT_LT(prueba::MasOscuro(pag, CuadradoIzquierdo().translated(-200, 0), kPpp), 50);
}

// The footer's web address: a text too wide for its box shrinks, and beyond that is elided;
// what is painted stays inside the box.
TEST_F(PdfBoletos, TextoAjustadoNoSaleDeSuCaja) {
    // A text that fits, a longer one that may have to shrink, and one so long it must be elided.
    const std::vector<QString> textos{QStringLiteral("corta.es"), QStringLiteral("praxilandor.example.org"),
                                      QStringLiteral("una-direccion-muy-larga-de-verdad.example.org/boletos")};
    for (const QString& texto : textos) {
        Elemento e{RectWeb(), texto, Fuente::Pie, Qt::AlignHCenter | Qt::AlignTop};
        e.ajustar = true;
        const TextoAjustado a = AjustarTexto(e);
        // The fitted text must measure no wider than the box, and its pixel size must stay at
        // least two thirds of the footer font's.
        EXPECT_LE(QFontMetricsF(a.fuente).horizontalAdvance(a.texto), RectWeb().width()) << texto.toStdString();
        EXPECT_GE(a.fuente.pixelSize(), FuenteImpresion(Fuente::Pie).pixelSize() * 2 / 3) << texto.toStdString();
        const QString ruta = dir_.filePath(QStringLiteral("web.pdf"));
        {
            QPdfWriter pdf(ruta);
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter p(&pdf);
            EscalaTwips(p, {});
            PintarElementos(p, {e});
        }
        const auto palabras = prueba::PalabrasPdf(ruta, 1);
        // The texts contain no spaces, so whatever was painted must still come back as one word.
        ASSERT_EQ(palabras.size(), 1u) << texto.toStdString();
        // pdftotext reports points and a point is 20 twips, so the box is divided by 20; the
        // half-point slack absorbs rounding.
        const QRectF caja(QPointF(RectWeb().topLeft()) / 20, QSizeF(RectWeb().size()) / 20);
        EXPECT_GE(palabras[0].caja.left(), caja.left() - 0.5) << texto.toStdString();
        EXPECT_LE(palabras[0].caja.right(), caja.right() + 0.5) << texto.toStdString();
    }
    // Built without setting ajustar, the short text comes back unchanged.
    EXPECT_EQ(AjustarTexto({RectWeb(), QStringLiteral("corta.es"), Fuente::Pie}).texto, QStringLiteral("corta.es"));
}

// A long job tells every slip and stops when asked: the stopped PDF leaves no file behind, and a
// job that runs to its end is written whole.
TEST_F(PdfBoletos, SeguimientoYParada) {
    const std::vector<ApuestaImpresa> apuestas = prueba::Apuestas(60);
    TrabajoBoletos t;
    t.apuestas = &apuestas;
    // The pass with 3 stops once progress reports three slips. The pass with 0 never matches,
    // because counts start at 1, so it runs all ten slips.
    for (const int32_t pararEn : {3, 0}) {
        std::atomic<bool> parar{false};
        std::vector<std::pair<int32_t, int32_t>> vistos;
        Seguimiento s;
        s.parada = &parar;
        // Progress is reported once per slip with the slips done and the total. Setting parar here
        // must stop the job before the next slip, which is why exactly pararEn calls are expected.
        s.progreso = [&](int32_t hechas, int32_t total) {
            vistos.emplace_back(hechas, total);
            if (hechas == pararEn)
                parar = true;
        };
        const QString ruta = dir_.filePath(QStringLiteral("parada.pdf"));
        // EscribirPdf runs the callback on a device for that path. The checks below require that a
        // stopped job returns kImpresionDetenida and leaves neither the PDF nor any other file in
        // the folder.
        const praxi::ficheros::Resultado r = EscribirPdf(ruta, [&](QPagedPaintDevice& d) {
            int64_t p = 0;
            return ImprimirBoletos(d, t, p, 10, s);
        });
        const size_t esperados = pararEn > 0 ? static_cast<size_t>(pararEn) : 10u;
        ASSERT_EQ(vistos.size(), esperados) << pararEn;
        for (size_t i = 0; i < vistos.size(); ++i)
            EXPECT_EQ(vistos[i], std::make_pair(static_cast<int32_t>(i + 1), 10)) << pararEn;
        if (pararEn > 0) {
            EXPECT_EQ(r.error, kImpresionDetenida);
            EXPECT_FALSE(QFile::exists(ruta));
            EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{}) << "no temporary file left";
        } else {
            EXPECT_TRUE(r.Correcto()) << r.error.toStdString();
            EXPECT_EQ(prueba::TextoPdf(ruta).count(QLatin1Char('\f')), 10);
            QFile::remove(ruta);
        }
    }
}

// The preview can show the slip's boxes faintly under the crosses: grey frames where no cross
// is, never as dark as a cross; printing leaves them out.
TEST_F(PdfBoletos, CasillasTenuesEnLaVistaPrevia) {
    const std::vector<ApuestaImpresa> apuestas{{{1, 2, 3, 4, 5, 6}, 12}};
    TrabajoBoletos t;
    t.apuestas = &apuestas;
    constexpr int kPpp = 150;
    // With casillas, the empty box of number 31 in block 3 must be grey, between 150 and 240;
    // without it, pure white. Number 1 of block 1 must stay darker than 100 in both runs.
    for (const bool casillas : {true, false}) {
        t.casillas = casillas;
        int64_t p = 0;
        const QImage pag = prueba::PaginaPdf(Escribir(t, p, 1), 1, kPpp);
        ASSERT_FALSE(pag.isNull());
        const QRect vacia = CruzNumero(3, 31).translated(t.margenes);
        const int gris = prueba::MasOscuro(pag, vacia, kPpp);
        if (casillas) {
            EXPECT_LT(gris, 240);
            EXPECT_GT(gris, 150);
        } else {
            EXPECT_EQ(gris, 255);
        }
        EXPECT_LT(prueba::MasOscuro(pag, CruzNumero(1, 1).translated(t.margenes), kPpp), 100);
    }
}

} // namespace
