// The bet generator: its counters, "Azar", the checks of "&Generar" in their order, the file it
// writes (distinct bets, every bet of the pool when all are asked for) and the question that
// loads them into the main window.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "ayuda_frmPrincipal.h"
#include "ayuda_herramientas.h"
#include "ui/frmOpcionesGuardar.h"
#include "ui/herramientas/frmGeneradorApuestas.h"
#include "ui/servicios/teclado.h"

using praxi::ui::Dialogos;
using praxi::ui::frmGeneradorApuestas;
using praxi::ui::Mensajes;
using namespace praxi::ui::herramientas;
using prueba::TextoDe;

using prueba::ElegirOpciones;

namespace {

// Fixture for one bet-generator window: it is built after the scripted helpers are reset, with a
// fixed seed, and shown, and every path the window hands to its load callback is appended to
// cargados.
struct Generador {
    // Declared before w, so opciones and cargados are built before the window and destroyed after
    // it. The window's callback reaches cargados through this, and generaYPregunta reads the
    // format back from opciones.
    praxi::ficheros::OpcionesASCII opciones;
    QStringList cargados;
    std::unique_ptr<frmGeneradorApuestas> w;

    Generador() {
        // Runs before the window exists, so everything its constructor triggers already happens
        // under the scripted helpers.
        prueba::GuionCompleto();
        w = std::make_unique<frmGeneradorApuestas>(opciones, [this](const QString& r) { cargados << r; });
        // A fixed seed makes "Azar" and the random draws repeat from run to run; distintasYAlAzar
        // replaces it before any draw.
        w->FijarSemilla(5);
        w->show();
    }
    void Clic(const QString& n) const { QTest::mouseClick(prueba::Hijo(w.get(), n), Qt::LeftButton); }
    // Clicks the first n number buttons, indices 0 to n-1; for example Numeros(5) marks 1 to 5. A
    // click toggles, so calling it twice for the same numbers unmarks them.
    void Numeros(int n) const {
        for (int x = 1; x <= n; ++x)
            Clic(Indice("lblNumero", x - 1));
    }
    // Horses are given 1-based and clicked by their 0-based index, so Caballos({4}) clicks
    // "lblNumeroCaballo_3", which azar checks.
    void Caballos(std::initializer_list<int> caballos) const {
        for (int h : caballos)
            Clic(Indice("lblNumeroCaballo", h - 1));
    }
    // Uses setText, which skips the key filter; cantidadSoloCifras covers typing.
    void Cantidad(const QString& t) const { prueba::Hijo<QLineEdit>(w.get(), "txtApuestas")->setText(t); }
    bool Marcado(int x) const {
        return prueba::Hijo<QAbstractButton>(w.get(), Indice("lblNumero", x - 1))->isChecked();
    }
};

// Reads the file as Latin-1 and splits on CRLF. Empty pieces are dropped, so a trailing CRLF adds
// no empty last line. An unreadable file gives an empty list, and the size checks then fail
// instead of crashing.
QStringList Lineas(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

class TestFrmGeneradorApuestas : public QObject {
    Q_OBJECT
private slots:
    void contadores() {
        Generador g;
        QCOMPARE(g.w->windowTitle(), QStringLiteral("GENERAR APUESTAS ALEATORIAS"));
        QCOMPARE(TextoDe(g.w.get(), "txtApuestas"), QStringLiteral("1"));
        QCOMPARE(prueba::Hijo<QComboBox>(g.w.get(), "cboNumeros")->currentText(), QStringLiteral("6"));
        // With fewer than 6 numbers no bet can be formed, so the initial-bets count stays 0 while
        // the marked count reads 5.
        g.Numeros(5);
        QCOMPARE(TextoDe(g.w.get(), "lblTipoCombinacion"), QStringLiteral("5"));
        QCOMPARE(TextoDe(g.w.get(), "lblApuestasIniciales"), QStringLiteral("0"));
        g.Clic("imgALLNumeros");
        QCOMPARE(TextoDe(g.w.get(), "lblTipoCombinacion"), QStringLiteral("31"));
        // All 31 numbers give C(31,6) = 31·30·29·28·27·26 / 720 = 736281 bets, shown with a dot as
        // the thousands separator.
        QCOMPARE(TextoDe(g.w.get(), "lblApuestasIniciales"), QStringLiteral("736.281"));
        g.Clic("imgININumeros");
        QCOMPARE(TextoDe(g.w.get(), "lblTipoCombinacion"), QStringLiteral("0"));
    }

    void azar() {
        Generador g;
        // The horse is marked first, to show that "Azar" leaves it alone (checked at the end).
        g.Caballos({4});
        auto* cbo = prueba::Hijo<QComboBox>(g.w.get(), "cboNumeros");
        cbo->setCurrentText(QStringLiteral("31"));
        g.Clic("cmdAlazar");
        QCOMPARE(TextoDe(g.w.get(), "lblTipoCombinacion"), QStringLiteral("31"));
        // The second draw replaces the first: the count reads 6, not 31 or 37.
        cbo->setCurrentText(QStringLiteral("6"));
        g.Clic("cmdAlazar");
        QCOMPARE(TextoDe(g.w.get(), "lblTipoCombinacion"), QStringLiteral("6"));
        QVERIFY(prueba::Hijo<QAbstractButton>(g.w.get(), "lblNumeroCaballo_3")->isChecked());
    }

    void cantidadSoloCifras() {
        Generador g;
        auto* caja = prueba::Hijo<QLineEdit>(g.w.get(), "txtApuestas");
        caja->clear();
        // Only the digits reach the box. The filter counts two beeps for the 'x' and the Return.
        QTest::keyClicks(caja, "1x2");
        QTest::keyClick(caja, Qt::Key_Return);
        QCOMPARE(caja->text(), QStringLiteral("12"));
        QCOMPARE(caja->findChild<praxi::ui::FiltroTeclas*>()->Pitidos(), 2);
        QCOMPARE(caja->maxLength(), 8);
    }

    // The first check that fails speaks; nothing is asked or written then.
    void comprobaciones_data() {
        // Each row sets how many numbers, the quantity text, the horses, and the single message
        // and icon that must show.
        QTest::addColumn<int>("numeros");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QList<int>>("caballos");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("icono");
        const int aviso = int(Mensajes::Icono::Aviso), error = int(Mensajes::Icono::Error);
        const QString minimo = QStringLiteral("AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS");
        const QString cero = QStringLiteral("ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0");
        const QString caballo = QStringLiteral("AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO");
        // The quantity and the horse are also wrong here, yet only the numbers' message appears,
        // so the numbers are checked first.
        QTest::addRow("cinco numeros, todo mal") << 5 << "0" << QList<int>{} << minimo << aviso;
        QTest::addRow("cinco numeros, lo demas bien") << 5 << "1" << QList<int>{2} << minimo << aviso;
        // No horse is marked either, but the quantity message wins, so the quantity is checked
        // before the horses.
        QTest::addRow("cantidad cero") << 6 << "0" << QList<int>{} << cero << error;
        // Blanks count as zero.
        QTest::addRow("cantidad en blanco") << 6 << "  " << QList<int>{1, 2} << cero << error;
        QTest::addRow("sin caballo") << 6 << "1" << QList<int>{} << caballo << aviso;
        QTest::addRow("dos caballos") << 6 << "1" << QList<int>{3, 9} << caballo << aviso;
        // Seven numbers allow only C(7,6) = 7 distinct bets, so asking for 8 is refused.
        QTest::addRow("mas de las posibles")
            << 7 << "8" << QList<int>{3} << "AVISO: EL NUMERO MAXIMO DE APUESTAS DISTINTAS CON ESTOS NUMEROS ES 7"
            << aviso;
    }
    void comprobaciones() {
        QFETCH(int, numeros);
        QFETCH(QString, cantidad);
        QFETCH(QList<int>, caballos);
        QFETCH(QString, mensaje);
        QFETCH(int, icono);
        Generador g;
        g.Numeros(numeros);
        for (int h : caballos)
            g.Clic(Indice("lblNumeroCaballo", h - 1));
        g.Cantidad(cantidad);
        // Counted before the click, so the last line proves the failed check opened no save
        // dialog.
        const int dialogos = Dialogos::TitulosMostrados().size();
        g.Clic("cmdGenerar");
        QCOMPARE(Mensajes::Mostrados(), QStringList{mensaje});
        // The icon of the only message tells a warning from an error.
        QCOMPARE(int(Mensajes::Registros()[0].icono), icono);
        QCOMPARE(Dialogos::TitulosMostrados().size(), dialogos);
    }

    // Every bet of the pool when all are asked for, each once, in the chosen format, sorted;
    // the answer Yes hands the file to the main window, No does not.
    void generaYPregunta_data() {
        QTest::addColumn<bool>("cargar");
        QTest::addRow("si") << true;
        QTest::addRow("no") << false;
    }
    void generaYPregunta() {
        QFETCH(bool, cargar);
        QTemporaryDir dir;
        Generador g;
        // Eight numbers give C(8,6) = 28 distinct bets, so asking for 28 takes the whole pool.
        g.Numeros(8);
        g.Caballos({4});
        g.Cantidad(QStringLiteral("28"));
        // Scripts the save-options dialog; the format it picks is written back to opciones,
        // checked near the end.
        ElegirOpciones(2, 1);
        Dialogos::SiguienteFichero(dir.filePath("generadas")); // ".txt" is added
        // Answers are consumed in order: this first Yes goes to creating the file, and the next
        // one to the load question.
        Mensajes::ResponderSiguiente(true);                    // create the file
        Mensajes::ResponderSiguiente(cargar);
        g.Clic("cmdGenerar");
        // Generation runs in the background; the window is polled for up to 30 s until it is no
        // longer busy.
        QTRY_VERIFY_WITH_TIMEOUT(!g.w->Ocupado(), 30000);
        const QString ruta = dir.filePath("generadas.txt");
        QCOMPARE(Mensajes::Mostrados().last(),
                 QStringLiteral("¿ DESEA CARGAR LAS APUESTAS GENERADAS EN LA VENTANA PRINCIPAL ?"));
        // The main window gets the path only when the answer was Yes.
        QCOMPARE(g.cargados, cargar ? QStringList{ruta} : QStringList{});
        const QStringList lineas = Lineas(ruta);
        QCOMPARE(lineas.size(), 28);
        QCOMPARE(QSet<QString>(lineas.begin(), lineas.end()).size(), 28);
        // In this format every number has two digits and the horse follows "+". The lines sort
        // ascending, from 01..06 to 03..08.
        QCOMPARE(lineas.first(), QStringLiteral("01,02,03,04,05,06+04"));
        QCOMPARE(lineas.last(), QStringLiteral("03,04,05,06,07,08+04"));
        QVERIFY(std::is_sorted(lineas.begin(), lineas.end()));
        // The scripted choice is stored in the options the window was given.
        QCOMPARE(g.opciones.FormatoNumeroASCII, 2);
        // When work ends the progress bar reads 100 and "Volver" is enabled again.
        QCOMPARE(prueba::Hijo(g.w.get(), "lblProgressBar")->property("value").toInt(), 100);
        QVERIFY(prueba::Hijo(g.w.get(), "cmdVolver")->isEnabled());
    }

    // Fewer bets than the pool allows: distinct, and different seeds give different draws.
    void distintasYAlAzar() {
        QTemporaryDir dir;
        QList<QStringList> sorteos;
        // Each seed gets its own window and file; the two lists are compared in order at the end.
        for (uint64_t semilla : {1u, 2u}) {
            Generador g;
            g.w->FijarSemilla(semilla);
            // 500 out of the 736281 possible bets forces random sampling rather than listing the
            // pool.
            g.Numeros(31);
            g.Caballos({12});
            g.Cantidad(QStringLiteral("500"));
            ElegirOpciones(0, 0);
            Dialogos::SiguienteFichero(dir.filePath(QStringLiteral("s%1.txt").arg(semilla)));
            Mensajes::ResponderSiguiente(true);
            g.Clic("cmdGenerar");
            QTRY_VERIFY_WITH_TIMEOUT(!g.w->Ocupado(), 30000);
            sorteos << Lineas(dir.filePath(QStringLiteral("s%1.txt").arg(semilla)));
            QCOMPARE(QSet<QString>(sorteos.last().begin(), sorteos.last().end()).size(), 500);
            // In the format chosen here the horse follows "*".
            QVERIFY(sorteos.last().first().endsWith(QStringLiteral("*12")));
        }
        QVERIFY(sorteos[0] != sorteos[1]);
    }

    void cancelarElNombreNoEscribe() {
        Generador g;
        g.Numeros(6);
        g.Caballos({1});
        ElegirOpciones(0, 0);
        // An empty path stands for a cancelled save dialog. The quantity is left at its default of
        // 1.
        Dialogos::SiguienteFichero(QString());
        g.Clic("cmdGenerar");
        // Nothing starts: the window is not busy, shows no message and hands nothing to the main
        // window.
        QVERIFY(!g.w->Ocupado());
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QVERIFY(g.cargados.isEmpty());
    }

    void soloSeSaleConVolver() {
        Generador g;
        // A plain close is ignored and the window stays visible.
        g.w->close();
        QVERIFY(g.w->isVisible());
        // Escape presses "Volver".
        QTest::keyClick(g.w.get(), Qt::Key_Escape);
        QVERIFY(!g.w->isVisible());
    }

    void aspecto() {
        Generador g;
        g.Numeros(9);
        g.Caballos({5});
        // Checks that no control sticks out of the window, then saves a capture.
        prueba::ComprobarControles(g.w.get());
        prueba::Capturar(g.w.get(), QStringLiteral("generador-apuestas.png"));
    }
};

PRAXI_MAIN_VENTANA(TestFrmGeneradorApuestas)
#include "test_frmGeneradorApuestas.moc"
