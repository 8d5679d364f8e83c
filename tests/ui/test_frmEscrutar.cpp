// The scrutiny window: the slip view and its navigation, the categories and their colours, the
// activation rules of both modes, the refusals, the file mode and the prize report.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>

#include "ayuda_frmPrincipal.h"
#include "ayuda_herramientas.h"
#include "core/escrutinio.h"
#include "ui/herramientas/frmEscrutar.h"
#include "ui/widgets/rejilla_numeros.h"

using praxi::ui::Dialogos;
using praxi::ui::frmEscrutar;
using praxi::ui::Mensajes;
using praxi::ui::Shell;
using namespace praxi::ui::herramientas;
using prueba::Fondo;
using prueba::TextoDe;

namespace {

// A current combination whose reduced bets are `apuestas`, played with `caballo`; the winning
// combination is 1..6 with horse 7.
struct Escrutador {
    // The state the window works on. The callback handed to the window writes each chosen winning
    // combination into estado.cfg.ganadora, and the tests read that field to see what the window
    // stored.
    praxi::Estado estado;
    // Declared after `estado`, so it is destroyed before `estado` when the helper goes out of
    // scope.
    std::unique_ptr<frmEscrutar> w;

    // Marks either every number that appears in the bets or, when `marcados` is given, only those
    // numbers, together with horse `caballo`. It then builds the window with the bet count and
    // waits until its first scrutiny is over. For example, Apuestas(3) with no `marcados` marks
    // 1..8.
    Escrutador(const std::vector<praxi::Combinacion>& apuestas, int caballo, std::vector<int> marcados = {}) {
        prueba::GuionCompleto();
        // The reduced-bets table becomes the current combination's bets, which the window
        // scrutinises in its first mode.
        praxi::CambiarCalculo(estado, [&apuestas](praxi::Calculo& c) { c.TablaReducidas = apuestas; });
        // `caballo` indexes CaballoMarcado directly, so it must lie within that array.
        estado.cfg.seleccion.CaballoMarcado[static_cast<size_t>(caballo)] = true;
        // With no explicit marks, every number of every bet is marked; a number shared by several
        // bets is simply set true again.
        if (marcados.empty())
            for (const auto& a : apuestas)
                for (uint8_t x : a)
                    estado.cfg.seleccion.NumeroMarcado[x] = true;
        // Explicit marks replace the marks taken from the bets, so a test can mark numbers that no
        // bet contains.
        for (int x : marcados)
            estado.cfg.seleccion.NumeroMarcado[static_cast<size_t>(x)] = true;
        // The count is narrowed to int32_t; the callback stores each winning combination the
        // window chooses.
        w = std::make_unique<frmEscrutar>(
            estado, [this](const praxi::CombinacionGanadora& g) { estado.cfg.ganadora = g; },
            static_cast<int32_t>(apuestas.size()));
        // A fixed seed makes the "Al azar" draw the same on every run.
        w->FijarSemilla(11);
        w->show();
        Esperar();
    }
    // QTRY polls while it processes events, so the window's pending work can finish; it fails
    // after 30 s if the window is still busy.
    void Esperar() const { QTRY_VERIFY_WITH_TIMEOUT(!w->Ocupado(), 30000); }
    QString Texto(const QString& n) const { return TextoDe(w.get(), n); }
    bool Habilitado(const QString& n) const { return prueba::Hijo(w.get(), n)->isEnabled(); }
    // Waits after the click so the checks that follow see a finished scrutiny, not one still
    // running.
    void Pulsar(const QString& n) const {
        prueba::Hijo<QAbstractButton>(w.get(), n)->click();
        Esperar();
    }
    // Numbers are 1-based but cell names are 0-based: number 20 is cell lblNumero_19.
    void ClicNumero(int x) const {
        QTest::mouseClick(prueba::Hijo(w.get(), Indice("lblNumero", x - 1)), Qt::LeftButton);
    }
    void ClicCaballo(int x) const {
        QTest::mouseClick(prueba::Hijo(w.get(), Indice("lblNumeroCaballo", x - 1)), Qt::LeftButton);
    }
    // Reports the grid cell's checked state, which shows the winning selection and not the marks.
    bool Marcado(int x) const {
        return prueba::Hijo<QAbstractButton>(w.get(), Indice("lblNumero", x - 1))->isChecked();
    }
    // The prize summary, one entry per line; a full summary has 18 entries.
    QStringList Resumen() const {
        return prueba::Hijo<QPlainTextEdit>(w.get(), "txtPremios")->toPlainText().split('\n');
    }
    // selectAll makes the typed text replace what the box held; Return commits it.
    void IrBoleto(const QString& texto) const {
        auto* caja = prueba::Hijo<QLineEdit>(w.get(), "txtIrBoleto");
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Return);
    }
};

// Bets 1 2 3 4 5 x, x = 6, 7, ...: every bet differs.
std::vector<praxi::Combinacion> Apuestas(int n) {
    // Bet i is 1 2 3 4 5 (6+i), so Apuestas(3) gives the sixth numbers 6, 7 and 8.
    std::vector<praxi::Combinacion> r;
    for (int i = 0; i < n; ++i)
        r.push_back({1, 2, 3, 4, 5, static_cast<uint8_t>(6 + i)});
    return r;
}

// The order matters: the first two move back and the last two move forward, and the slip test
// relies on index 2 and above being the forward buttons.
const QStringList kNavegacion{"cmdPrimero", "cmdRetroceder", "cmdAvanzar", "cmdUltimo"};

} // namespace

class TestFrmEscrutar : public QObject {
    Q_OBJECT
private slots:
    // A slip holds six bets: 14 bets fill slips 1 and 2 and leave 14 − 12 = 2 bets on slip 3.
    void boletos_data() {
        QTest::addColumn<int>("apuestas");
        QTest::addColumn<int>("boletos");
        QTest::addColumn<int>("enElUltimo"); // bets on the last slip
        // With no bets there are no slips, but the window still shows slip 1.
        QTest::addRow("ninguna") << 0 << 0 << 0;
        QTest::addRow("un boleto lleno") << 6 << 1 << 6;
        QTest::addRow("tres boletos") << 14 << 3 << 2;
    }
    void boletos() {
        QFETCH(int, apuestas);
        QFETCH(int, boletos);
        QFETCH(int, enElUltimo);
        Escrutador e(Apuestas(apuestas), 7);
        const QStringList resumen = e.Resumen();
        QCOMPARE(resumen[0], QStringLiteral("Boletos  : %1").arg(boletos));
        QCOMPARE(resumen[1], QStringLiteral("Apuestas : %1").arg(apuestas));
        // The amount matches the bet count with ",00" appended, so each bet counts one unit.
        QCOMPARE(resumen[2], QStringLiteral("Importe  : %1,00").arg(apuestas));
        QCOMPARE(resumen.size(), 18);
        // The summary's entry 10 is a separator of 25 dashes.
        QCOMPARE(resumen[10], QString(25, '-'));
        QCOMPARE(e.Texto("lblNumeroBoleto"), QStringLiteral("Boleto : 1"));
        // Slip 1: "<" and "<<" off; ">" and ">>" only when more slips follow.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(e.Habilitado(kNavegacion[i]), i >= 2 && boletos > 1);

        // On slip 1 only ">" and ">>" can be on, and only when another slip follows.
        e.Pulsar("cmdUltimo");
        // With no slips, "Ultimo" stays on slip 1, hence the floor of 1.
        const int ultimo = std::max(boletos, 1);
        QCOMPARE(e.Texto("lblNumeroBoleto"), QStringLiteral("Boleto : %1").arg(ultimo));
        QCOMPARE(e.w->BoletoActual(), ultimo);
        for (int c = 0; c < 6; ++c) {
            // Each column header shows the bet's number over all slips: on slip 3, column 0 shows
            // 13.
            QCOMPARE(e.Texto(Indice("lblNuApuesta", c)), QString::number(6 * (ultimo - 1) + c + 1));
            const bool llena = c < enElUltimo;
            // Cells run six per column, so 6*c+5 is the sixth number of column c; it is empty when
            // the last slip has no bet in that column.
            QCOMPARE(e.Texto(Indice("lblColumna", 6 * c + 5)).isEmpty(), !llena);
            QCOMPARE(e.Texto(Indice("lblAciertosN", c)).isEmpty(), !llena);
            if (!llena) {
                // An unfilled column shows white number and horse cells and a grey prize cell.
                QCOMPARE(Fondo(e.w.get(), Indice("lblColumna", 6 * c)), kBlanco);
                QCOMPARE(Fondo(e.w.get(), Indice("lblColumnaCaballo", c)), kBlanco);
                QCOMPARE(Fondo(e.w.get(), Indice("lblAciertosN", c)), kGris);
            }
        }
        QVERIFY(!e.Habilitado("cmdAvanzar") && !e.Habilitado("cmdUltimo"));
        QCOMPARE(e.Habilitado("cmdPrimero"), boletos > 1);
        if (boletos > 1) {
            e.Pulsar("cmdRetroceder");
            QCOMPARE(e.w->BoletoActual(), boletos - 1);
            // Slip boletos−1 ends with overall bet 6*(boletos−1), whose sixth number is 6 + that −
            // 1; with 3 slips that is slip 2, cell 35 = "17", zero-padded to two digits.
            QCOMPARE(e.Texto("lblColumna_35"), QStringLiteral("%1").arg(6 + 6 * (boletos - 1) - 1, 2, 10, QChar('0')));
            e.Pulsar("cmdPrimero");
            QCOMPARE(e.w->BoletoActual(), 1);
        }

        // "Ir Nº Boleto :": 0 and anything above S name S; a valid slip is shown.
        for (const char* fuera : {"0", "99"}) {
            Mensajes::LimpiarMostrados();
            e.IrBoleto(QString::fromLatin1(fuera));
            // Exactly one message for each bad entry, cleared before each try.
            QCOMPARE(Mensajes::Mostrados(),
                     QStringList{QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y %1").arg(boletos)});
            QCOMPARE(Mensajes::Registros().last().icono, Mensajes::Icono::Error);
        }
        if (boletos > 0) {
            // The last valid slip number is accepted and shown.
            e.IrBoleto(QString::number(boletos));
            QCOMPARE(e.w->BoletoActual(), boletos);
        }
    }

    // The slip box keeps only digits, so "2a-" leaves "2", and it takes at most 8 characters.
    void irBoletoSoloCifras() {
        Escrutador e(Apuestas(14), 7);
        auto* caja = prueba::Hijo<QLineEdit>(e.w.get(), "txtIrBoleto");
        caja->clear();
        QTest::keyClicks(caja, "2a-");
        QCOMPARE(caja->text(), QStringLiteral("2"));
        QCOMPARE(caja->maxLength(), 8);
    }

    // `linea` is the summary entry whose count this category raises: "6+C" is entry 3 and "0+C" is
    // entry 16.
    void categorias_data() {
        QTest::addColumn<QList<int>>("apuesta");
        QTest::addColumn<int>("caballo"); // of the combination; the winning horse is 7
        QTest::addColumn<QString>("premio");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("linea"); // line of the summary that counts it
        // None of the six numbers is among 1..6, but horse 7 hits: category 0+C.
        QTest::addRow("0+C gris") << QList<int>{7, 8, 9, 10, 11, 12} << 7 << "0+C" << kGris << 16;
        QTest::addRow("3 gris") << QList<int>{1, 2, 3, 10, 11, 12} << 2 << "3" << kGris << 11;
        QTest::addRow("3+C amarillo") << QList<int>{1, 2, 3, 10, 11, 12} << 7 << "3+C" << kAmarilloClaro << 9;
        QTest::addRow("4 amarillo") << QList<int>{1, 2, 3, 4, 11, 12} << 2 << "4" << kAmarilloClaro << 8;
        QTest::addRow("5 verde") << QList<int>{1, 2, 3, 4, 5, 12} << 2 << "5" << kVerdeClaro << 6;
        QTest::addRow("6+C verde") << QList<int>{1, 2, 3, 4, 5, 6} << 7 << "6+C" << kVerdeClaro << 3;
    }
    void categorias() {
        QFETCH(QList<int>, apuesta);
        QFETCH(int, caballo);
        QFETCH(QString, premio);
        QFETCH(QColor, color);
        QFETCH(int, linea);
        // Copies the six listed numbers into a Combinacion, one value per slot.
        praxi::Combinacion a{};
        for (int i = 0; i < 6; ++i)
            a[static_cast<size_t>(i)] = static_cast<uint8_t>(apuesta[i]);
        // A single bet, so only column 0 of slip 1 is filled.
        Escrutador e({a}, caballo);
        QCOMPARE(e.Texto("lblAciertosN_0"), premio);
        QCOMPARE(Fondo(e.w.get(), "lblAciertosN_0"), color);
        // The single bet adds 1 to exactly the expected category's entry.
        QVERIFY(e.Resumen()[linea].endsWith(": 1"));
        // Winning numbers on white, the others on pink; the horse likewise.
        for (int r = 0; r < 6; ++r)
            QCOMPARE(Fondo(e.w.get(), Indice("lblColumna", r)), apuesta[r] <= 6 ? kBlanco : kRosa);
        // The horse is shown zero-padded: horse 2 reads "02".
        QCOMPARE(e.Texto("lblColumnaCaballo_0"), QStringLiteral("%1").arg(caballo, 2, 10, QChar('0')));
        QCOMPARE(Fondo(e.w.get(), "lblColumnaCaballo_0"), caballo == 7 ? kBlanco : kRosa);
        QCOMPARE(e.Texto("lblColumna_0"), QStringLiteral("%1").arg(apuesta[0], 2, 10, QChar('0')));
    }

    // Winning values among the marks of the current combination are light green, others light red.
    void coloresDeLaGanadora() {
        // Marks 1..11 and horse 7; the winning 1..6 and 7 are all among them.
        Escrutador e(Apuestas(6), 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); // marks 1..11, horse 7
        auto* rejilla = e.w->findChild<praxi::ui::RejillaNumeros*>();
        QVERIFY(rejilla != nullptr);
        for (int x = 1; x <= 6; ++x)
            QVERIFY(e.Marcado(x));
        // Cell 0 is number 1 and cell 6 of the horse grid is horse 7, both winning values among
        // the marks, hence light green.
        QCOMPARE(prueba::Hijo<praxi::ui::CeldaRejilla>(e.w.get(), "lblNumero_0")->ColorMarcado(), kVerdeClaro);
        QCOMPARE(prueba::Hijo<praxi::ui::CeldaRejilla>(e.w.get(), "lblNumeroCaballo_6")->ColorMarcado(), kVerdeClaro);
        // Removing 6 leaves a free number slot, so 20 can enter; 20 is not a winning value, so it
        // shows light red.
        e.ClicNumero(6);
        e.ClicNumero(20);
        QVERIFY(e.Marcado(20));
        QCOMPARE(prueba::Hijo<praxi::ui::CeldaRejilla>(e.w.get(), "lblNumero_19")->ColorMarcado(), kRojoClaro);
        // A seventh number and a second horse are refused without a word.
        e.ClicNumero(21);
        QVERIFY(!e.Marcado(21));
        // Horse 7 is already chosen, so horse 3 (cell 2) is not taken either.
        e.ClicCaballo(3);
        QVERIFY(!prueba::Hijo<QAbstractButton>(e.w.get(), "lblNumeroCaballo_2")->isChecked());
        QVERIFY(Mensajes::Mostrados().isEmpty());
        // Slot 0 holds 0, slots 1..6 the numbers (20 in place of 6) and slot 7 the horse.
        QCOMPARE(e.estado.cfg.ganadora, (praxi::CombinacionGanadora{0, 1, 2, 3, 4, 5, 20, 7}));
    }

    // An incomplete selection warns and changes nothing, though the partial choice is stored.
    void seleccionIncompletaAvisaYConserva() {
        Escrutador e(Apuestas(14), 7);
        const QStringList antes = e.Resumen();
        e.Pulsar("cmdUltimo");
        // Unmarking 6 leaves five numbers and the horse.
        e.ClicNumero(6); // five numbers and the horse
        e.Pulsar("cmdEscrutar");
        QCOMPARE(Mensajes::Mostrados(), QStringList{QString::fromUtf8(praxi::kAvisoEscrutar)});
        QCOMPARE(Mensajes::Registros().last().icono, Mensajes::Icono::Aviso);
        // The summary and the current slip stay as they were before the refused attempt.
        QCOMPARE(e.Resumen(), antes);
        QCOMPARE(e.w->BoletoActual(), 3);
        // The missing sixth number is stored as 0.
        QCOMPARE(e.estado.cfg.ganadora, (praxi::CombinacionGanadora{0, 1, 2, 3, 4, 5, 0, 7}));

        // Six numbers and no horse: the same warning.
        e.ClicNumero(6);
        e.ClicCaballo(7);
        Mensajes::LimpiarMostrados();
        e.Pulsar("cmdEscrutar");
        QCOMPARE(Mensajes::Mostrados().size(), 1);

        // Nothing at all is valid: every bet lands in "De 0".
        Mensajes::LimpiarMostrados();
        // Clearing every number and the horse gives an empty winning combination, which is
        // scrutinised without a warning.
        e.Pulsar("imgININumeros");
        QVERIFY(Mensajes::Mostrados().isEmpty());
        // With nothing to hit, all 14 bets fall into the last category.
        QCOMPARE(e.Resumen().last(), QStringLiteral("De 0     : 14"));
        QCOMPARE(e.estado.cfg.ganadora, praxi::CombinacionGanadora{});
    }

    void alAzarEscruta() {
        Escrutador e(Apuestas(6), 7);
        // With the horse box off, the random draw leaves the horse alone.
        prueba::Hijo<QCheckBox>(e.w.get(), "chkCaballo")->setChecked(false);
        e.Pulsar("cmdAlazar");
        int marcados = 0;
        // Counts the checked cells among numbers 1..31: exactly six are drawn.
        for (int x = 1; x <= 31; ++x)
            marcados += e.Marcado(x) ? 1 : 0;
        QCOMPARE(marcados, 6);
        QCOMPARE(e.estado.cfg.ganadora[7], 7); // the horse was left alone
        QVERIFY(praxi::GanadoraValida(e.estado.cfg.ganadora));
        QCOMPARE(e.w->Resultado().apuestas, 6);
    }

    // With no current bets the window opens in the file mode and the first mode is off.
    void activacion_data() {
        QTest::addColumn<int>("apuestas");
        QTest::addRow("sin apuestas actuales") << 0;
        QTest::addRow("con apuestas actuales") << 14;
    }
    void activacion() {
        QFETCH(int, apuestas);
        Escrutador e(Apuestas(apuestas), 7);
        const bool actual = apuestas > 0;
        // The first mode is both chosen and enabled only when current bets exist.
        QCOMPARE(prueba::Hijo<QRadioButton>(e.w.get(), "optModo_0")->isChecked(), actual);
        QCOMPARE(e.Habilitado("optModo_0"), actual);
        QVERIFY(e.Habilitado("optModo_1"));
        // The file controls are enabled only in the file mode.
        QCOMPARE(e.Habilitado("cmdDesdeFichero"), !actual);
        QCOMPARE(e.Habilitado("txtFicheroASCII"), !actual);
        QCOMPARE(e.Texto("lblApuCombinacionActual"), QString::number(apuestas));
        QCOMPARE(e.Texto("txtApuCombinacionNueva"), QStringLiteral("0"));
        // The current bets are scrutinised on activation: they can be printed.
        QCOMPARE(e.Habilitado("cmdImprimir"), actual);
        QCOMPARE(e.Habilitado("cmdImprimirPDF"), actual);
        QVERIFY(!prueba::Hijo(e.w.get(), "lblEscrutando")->isVisible());
        QVERIFY(e.Habilitado("cmdVolver"));
        // In the file mode every winning value is light red.
        QCOMPARE(prueba::Hijo<praxi::ui::CeldaRejilla>(e.w.get(), "lblNumero_0")->ColorMarcado(),
                 actual ? kVerdeClaro : kRojoClaro);
    }

    // While the bets are scrutinised the window is locked; then it opens again.
    void bloqueoDuranteElEscrutinio() {
        // 200000 bets keep the scrutiny running long enough to see the lock; 6 + i % 26 keeps the
        // sixth number in 6..31.
        std::vector<praxi::Combinacion> todas;
        for (int i = 0; i < 200000; ++i)
            todas.push_back({1, 2, 3, 4, 5, static_cast<uint8_t>(6 + i % 26)});
        Escrutador e(todas, 7);
        // Straight after Escrutar the window still reports busy, so the scrutiny goes on while
        // events are processed.
        e.w->Escrutar();
        QVERIFY(e.w->Ocupado());
        QVERIFY(prueba::Hijo(e.w.get(), "lblEscrutando")->isVisible());
        // Every listed control is disabled while busy, including navigation, the grids and
        // printing.
        for (const char* n : {"chkNumeros", "chkCaballo", "optModo_0", "optModo_1", "cmdAlazar", "cmdVolver",
                              "cmdEscrutar", "imgININumeros", "txtIrBoleto", "txtPremios", "cmdUltimo", "lblNumero_0",
                              "lblNumeroCaballo_0", "cmdImprimir", "cmdImprimirPDF"})
            QVERIFY2(!e.Habilitado(QString::fromLatin1(n)), n);
        // Waits for the scrutiny to end before checking that the controls come back.
        e.Esperar();
        QVERIFY(!prueba::Hijo(e.w.get(), "lblEscrutando")->isVisible());
        // The label keeps its dark blue text colour while it is hidden.
        QCOMPARE(prueba::Hijo<QLabel>(e.w.get(), "lblEscrutando")->palette().color(QPalette::WindowText), kAzulOscuro);
        for (const char* n : {"optModo_0", "cmdVolver", "cmdUltimo", "lblNumero_0", "cmdImprimir", "cmdImprimirPDF"})
            QVERIFY2(e.Habilitado(QString::fromLatin1(n)), n);
        // The file button stays off because current bets exist.
        QVERIFY(!e.Habilitado("cmdDesdeFichero"));
    }

    void soloSeSaleConVolver() {
        Escrutador e(Apuestas(6), 7);
        // The close request is refused: the window stays visible and has no close button.
        e.w->close();
        QVERIFY(e.w->isVisible());
        QVERIFY(!(e.w->windowFlags() & Qt::WindowCloseButtonHint));
        // Escape presses "Volver".
        QTest::keyClick(e.w.get(), Qt::Key_Escape);
        QVERIFY(!e.w->isVisible());
    }

    // The file mode scrutinises the bets of a file, each with its own horse; back in the first
    // mode the current bets return.
    void modoFichero() {
        // A name with a space and "ñ" checks that non-ASCII paths load.
        QTemporaryDir dir;
        const QString ruta = dir.filePath("premios ñ.txt");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each line is twelve digits, "*" and a two-digit horse, ending in CRLF. Two identical
        // lines both count as 6+C; the third hits 1, 2 and 3 with horse 05.
        f.write("010203040506*07\r\n010203040506*07\r\n010203202122*05\r\n");
        f.close();
        Escrutador e(Apuestas(14), 7);
        e.Pulsar("optModo_1");
        // Entering the file mode empties the bets until a file is loaded.
        QCOMPARE(e.Resumen()[1], QStringLiteral("Apuestas : 0"));
        QVERIFY(e.Habilitado("cmdDesdeFichero"));
        QCOMPARE(prueba::Hijo<praxi::ui::CeldaRejilla>(e.w.get(), "lblNumero_0")->ColorMarcado(), kRojoClaro);

        // Queues the path that the next open dialog returns.
        Dialogos::SiguienteFichero(ruta);
        e.Pulsar("cmdDesdeFichero");
        e.Esperar();
        QCOMPARE(Dialogos::TitulosMostrados().last(), QStringLiteral("Abrir Fichero"));
        // The box shows only the file name; the tooltip holds the full native path.
        QCOMPARE(e.Texto("txtFicheroASCII"), QStringLiteral("premios ñ.txt"));
        QCOMPARE(prueba::Hijo(e.w.get(), "txtFicheroASCII")->toolTip(), QDir::toNativeSeparators(ruta));
        QCOMPARE(e.Texto("txtApuCombinacionNueva"), QStringLiteral("3"));
        QCOMPARE(e.w->ApuestasATRATAR(), 3);
        const QStringList resumen = e.Resumen();
        QCOMPARE(resumen[3], QStringLiteral("De 6 + C : 2")); // repeats are kept
        // In the file mode the "De 1" entry shows "-" instead of a count.
        QCOMPARE(resumen[15], QStringLiteral("De 1     : -"));
        // The third bet hits three numbers but not horse 7, so it is plain "3", showing its own
        // horse "05".
        QCOMPARE(e.Texto("lblAciertosN_2"), QStringLiteral("3"));
        QCOMPARE(e.Texto("lblColumnaCaballo_2"), QStringLiteral("05"));

        // The prize report: summary and every bet with a prize, opened like the other reports.
        e.Pulsar("cmdVerBoletosPremiados");
        QVERIFY(Shell::Abiertos().last().endsWith(QStringLiteral("PRAXILANDOR_PREMIOS.txt")));
        QFile informe(Shell::Abiertos().last());
        QVERIFY(informe.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(informe.readAll());
        QVERIFY(texto.contains(QStringLiteral("De 6 + C : 2")));
        // Each prized bet is listed as six two-digit numbers, " - " and the horse.
        QVERIFY(texto.contains(QStringLiteral("01 02 03 04 05 06 - 07")));

        // Returning to the first mode clears the file and brings back the 14 current bets.
        e.Pulsar("optModo_0");
        QVERIFY(e.Texto("txtFicheroASCII").isEmpty());
        QCOMPARE(e.Texto("txtApuCombinacionNueva"), QStringLiteral("0"));
        QCOMPARE(e.w->ApuestasATRATAR(), 14);
        QCOMPARE(e.Resumen()[1], QStringLiteral("Apuestas : 14"));
        QVERIFY(!e.Habilitado("cmdDesdeFichero"));
    }

    // A file whose bet holds 99 is refused with a message, and nothing is loaded.
    void ficheroErroneo() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("malo.txt");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("010203040599*07\r\n");
        f.close();
        // No current bets, so the window opens in the file mode with its file button on.
        Escrutador e({}, 7);
        Dialogos::SiguienteFichero(ruta);
        e.Pulsar("cmdDesdeFichero");
        e.Esperar();
        QVERIFY(!Mensajes::Mostrados().isEmpty());
        QCOMPARE(e.Texto("txtApuCombinacionNueva"), QStringLiteral("0"));
        QCOMPARE(e.w->ApuestasATRATAR(), 0);
        QCOMPARE(e.Resumen()[1], QStringLiteral("Apuestas : 0"));
        // After the refusal the window is still usable.
        QVERIFY(e.Habilitado("cmdVolver"));
    }

    void aspecto() {
        Escrutador e(Apuestas(14), 7);
        // Moves to slip 2 before the controls are checked and the picture is taken.
        e.Pulsar("cmdAvanzar");
        prueba::ComprobarControles(e.w.get());
        prueba::Capturar(e.w.get(), QStringLiteral("escrutador.png"));
    }
};

PRAXI_MAIN_VENTANA(TestFrmEscrutar)
#include "test_frmEscrutar.moc"
