// The analysis window: counts of the numbers and horses, the "%"/"Nº" switch with its rounding,
// the light-yellow and empty-white looks, and its report.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <memory>

#include "ayuda_frmPrincipal.h"
#include "ayuda_herramientas.h"
#include "ui/herramientas/frmAnalisis.h"

using praxi::ui::frmAnalisis;
using praxi::ui::Shell;
using namespace praxi::ui::herramientas;
using prueba::Fondo;
using prueba::TextoDe;

namespace {

// Shows an analysis window over a state whose reduced bets are the given ones, with one horse
// marked, analysing every bet.
struct Analisis {
    praxi::Estado estado;
    std::unique_ptr<frmAnalisis> w;

    Analisis(const std::vector<praxi::Combinacion>& apuestas, int caballo) {
        prueba::GuionCompleto();
        // The bets go in through CambiarCalculo, as the calculation's reduced table.
        praxi::CambiarCalculo(estado, [&apuestas](praxi::Calculo& c) { c.TablaReducidas = apuestas; });
        estado.cfg.seleccion.CaballoMarcado[static_cast<size_t>(caballo)] = true;
        // The second argument is how many of the bets are analysed; here it is all of them.
        w = std::make_unique<frmAnalisis>(estado, static_cast<int32_t>(apuestas.size()));
        w->show();
    }
    // Labels count from zero, so number x is read from lblN_(x-1) and horse x from lblC_(x-1); for
    // example number 1 is lblN_0.
    QString Numero(int x) const { return TextoDe(w.get(), Indice("lblN", x - 1)); }
    QString Caballo(int x) const { return TextoDe(w.get(), Indice("lblC", x - 1)); }
    QColor FondoNumero(int x) const { return Fondo(w.get(), Indice("lblN", x - 1)); }
    QPushButton* Switch() const { return prueba::Hijo<QPushButton>(w.get(), "cmdSwitch"); }
};

// Three bets that all hold 5; 1 occurs once, 2 twice, 31 never.
const std::vector<praxi::Combinacion> kTres{{1, 2, 5, 6, 7, 8}, {2, 3, 5, 6, 7, 9}, {3, 4, 5, 6, 7, 10}};

} // namespace

class TestFrmAnalisis : public QObject {
    Q_OBJECT
private slots:
    // The percentages use a comma and two decimals: 1 of 3 bets gives 33,33 %, 2 of 3 rounds to
    // 66,67 %, and a number in every bet shows 100 % with no decimals.
    void valores_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<QString>("porcentaje");
        QTest::addRow("en todas") << 5 << "3"
                                  << "100 %";
        QTest::addRow("una de tres") << 1 << "1"
                                     << "33,33 %";
        QTest::addRow("dos de tres") << 2 << "2"
                                     << "66,67 %";
        // A number in no bet shows an empty cell in both modes, on white instead of light yellow.
        QTest::addRow("en ninguna") << 31 << ""
                                    << "";
    }
    void valores() {
        QFETCH(int, numero);
        QFETCH(QString, cuenta);
        QFETCH(QString, porcentaje);
        Analisis a(kTres, 2);
        // The background depends only on whether the number occurs, so it must not change when the
        // switch is pressed.
        const QColor fondo = cuenta.isEmpty() ? kBlanco : kAmarilloAnalisis;
        QCOMPARE(a.Switch()->text(), QStringLiteral("%"));
        QCOMPARE(a.Numero(numero), cuenta);
        QCOMPARE(a.FondoNumero(numero), fondo);
        // The button shows the mode that a click would switch to: "%" while counts are shown, "Nº"
        // while percentages are.
        a.Switch()->click();
        QCOMPARE(a.Switch()->text(), QStringLiteral("Nº"));
        QCOMPARE(a.Numero(numero), porcentaje);
        QCOMPARE(a.FondoNumero(numero), fondo);
        a.Switch()->click();
        QCOMPARE(a.Switch()->text(), QStringLiteral("%"));
        QCOMPARE(a.Numero(numero), cuenta);
    }

    void caballos() {
        Analisis a(kTres, 2);
        // Each bet holds the single marked horse, so horse 2 counts 3 and every other horse stays
        // empty and white.
        QCOMPARE(a.Caballo(2), QStringLiteral("3"));
        QCOMPARE(Fondo(a.w.get(), "lblC_1"), kAmarilloAnalisis);
        for (int h : {1, 3, 12}) {
            QVERIFY(a.Caballo(h).isEmpty());
            QCOMPARE(Fondo(a.w.get(), Indice("lblC", h - 1)), kBlanco);
        }
        a.Switch()->click();
        QCOMPARE(a.Caballo(2), QStringLiteral("100 %"));
        QVERIFY(a.Caballo(1).isEmpty());
    }

    // Only the first publicApuestasAnalizar bets count.
    void soloLasApuestasPedidas() {
        prueba::GuionCompleto();
        praxi::Estado estado;
        praxi::CambiarCalculo(estado, [](praxi::Calculo& c) { c.TablaReducidas = kTres; });
        estado.cfg.seleccion.CaballoMarcado[4] = true;
        // With 1 as the count only the first bet {1,2,5,6,7,8} is analysed: number 1 shows 1,
        // number 3, found only in later bets, stays empty, and horse 4 shows 1.
        frmAnalisis w(estado, 1);
        w.show();
        QCOMPARE(TextoDe(&w, "lblN_0"), QStringLiteral("1"));
        QVERIFY(TextoDe(&w, "lblN_2").isEmpty());
        QCOMPARE(TextoDe(&w, "lblC_3"), QStringLiteral("1"));
    }

    void informe() {
        Analisis a(kTres, 2);
        prueba::Hijo<QAbstractButton>(a.w.get(), "cmdVerAnalisis")->click();
        // The scripted shell records the path it was asked to open instead of opening it, so the
        // report can be read back from that file.
        QCOMPARE(Shell::Abiertos().size(), 1);
        QVERIFY(Shell::Abiertos()[0].endsWith(QStringLiteral("PRAXILANDOR_ANALISIS.txt")));
        QFile f(Shell::Abiertos()[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QVERIFY(texto.contains(QStringLiteral("33,33")));
        QVERIFY(texto.contains(QStringLiteral("POR FRECUENCIA")));
    }

    void soloSeSaleConVolver() {
        Analisis a(kTres, 2);
        // Closing the window another way, as its close button would, leaves it visible.
        a.w->close();
        QVERIFY(a.w->isVisible());
        prueba::Hijo<QAbstractButton>(a.w.get(), "cmdVolver")->click();
        QVERIFY(!a.w->isVisible());
    }

    void escapeEsVolver() {
        Analisis a(kTres, 2);
        QTest::keyClick(a.w.get(), Qt::Key_Escape);
        QVERIFY(!a.w->isVisible());
    }

    void aspecto() {
        Analisis a(kTres, 2);
        QCOMPARE(a.w->windowTitle(), QStringLiteral("ANALISIS"));
        prueba::ComprobarControles(a.w.get());
        prueba::Capturar(a.w.get(), QStringLiteral("analisis.png"));
    }
};

// The test's main sets the locale before QApplication reads it, so the decimal commas above do not
// depend on the machine.
PRAXI_MAIN_VENTANA(TestFrmAnalisis)
#include "test_frmAnalisis.moc"
