// The guarantees window: the rows each type shows, the titles and counts of the three systems,
// the stop text, the table against the command line's, the save of one row, distinct names for
// assistive technology, and how the main window opens it.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <sstream>
#include <thread>

#include "ayuda_frmPrincipal.h"
#include "cli/calcular.h"
#include "cli/orden_garantias.h"
#include "files/importar_ascii.h"
#include "ui/herramientas/frmGarantiasTOTAL.h"
#include "ui/herramientas/frmOpcionesGuardarGarantias.h"

using praxi::Combinacion;
using praxi::ui::Dialogos;
using praxi::ui::frmGarantiasTOTAL;
using praxi::ui::frmOpcionesGuardarGarantias;
using praxi::ui::Mensajes;

namespace {

// A state as a calculation on the numbers 1..n leaves it: every bet conditioned, and `reducidas`.
std::unique_ptr<praxi::Estado> EstadoDe(int n, std::vector<Combinacion> reducidas) {
    auto e = std::make_unique<praxi::Estado>();
    // NumeroMarcado is indexed by the number itself, so a call with n = 8 marks slots 1 through 8
    // and leaves slot 0 untouched.
    for (int x = 1; x <= n; ++x)
        e->cfg.seleccion.NumeroMarcado[x] = true;
    // All three fields are set inside one CambiarCalculo call, so the window sees the played
    // numbers, the conditioned table and the reduced bets together.
    praxi::CambiarCalculo(*e, [&](praxi::Calculo& c) {
        // This reads the selection marked just above, so the loop must run first or the played
        // numbers would be empty.
        c.jugados = praxi::NumerosJugados::Desde(e->cfg.seleccion);
        // The TOTAL titles in sistemas_data come from this table: 210 for 10 numbers and 736.281
        // for 31 are C(10,6) and C(31,6), the count of six-number bets drawn from n numbers.
        c.TablaCondicionadas = praxi::GenerarCombinaciones(n);
        c.TablaReducidas = std::move(reducidas);
    });
    return e;
}

// The state the command line builds for `args` (a calculation's options).
std::unique_ptr<praxi::Estado> EstadoCli(const std::vector<std::string>& args) {
    auto e = std::make_unique<praxi::Estado>();
    std::ostringstream err;
    // The same option parser the command line uses, so EstadoCli and praxi::cli::Garantias start
    // from one reading of `args`.
    const praxi::cli::OpcionesCalcular o = praxi::cli::LeerOpcionesCalcular(args);
    // The state has to be prepared before EjecutarCalculo fills its calculation; any messages from
    // either step go to `err`.
    praxi::cli::PrepararEstado(o, *e, err);
    praxi::cli::EjecutarCalculo(o, *e, err);
    return e;
}

// The window on its own state, with every pop-up scripted.
struct Garantias {
    // Declared before `w`, so it is destroyed after the window, which holds a reference to it.
    std::unique_ptr<praxi::Estado> estado;
    // Passed by reference to the window; guardarUnaFila reads it back to check that the chosen
    // export format and separator were kept.
    praxi::ficheros::OpcionesASCII opciones;
    std::unique_ptr<frmGarantiasTOTAL> w;

    // A negative `condicionadas` means "use the size of TablaCondicionadas"; sistemas passes its
    // own value instead, so a CONDICIONADO title can read 150 while TOTAL reads 210.
    explicit Garantias(std::unique_ptr<praxi::Estado> e, int64_t condicionadas = -1) : estado(std::move(e)) {
        // Every pop-up is scripted before the window exists, so nothing it shows on opening can
        // block the test, and the earlier tests' recorded messages and opened files are cleared.
        Mensajes::ActivarGuion(true);
        Mensajes::LimpiarMostrados();
        Dialogos::ActivarGuion(true);
        praxi::ui::Shell::ActivarGuion(true);
        praxi::ui::Shell::LimpiarAbiertos();
        if (condicionadas < 0)
            condicionadas = static_cast<int64_t>(estado->calculo->TablaCondicionadas.size());
        w = std::make_unique<frmGarantiasTOTAL>(*estado, condicionadas, opciones);
        w->show();
        QCoreApplication::processEvents(); // starts the calculation of the opening
        // Each test starts from a finished opening calculation rather than racing it.
        Esperar();
    }
    ~Garantias() {
        // Stopping and then waiting ensures no run is still going when the window and then the
        // state are destroyed.
        w->Detener();
        Esperar();
    }
    template <typename T = QWidget> T* Control(const QString& nombre) const {
        T* c = w->findChild<T*>(nombre);
        // qFatal aborts the whole run, so a renamed control fails at once instead of dereferencing
        // null further on.
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nombre));
        return c;
    }
    QString Etiqueta(const QString& nombre) const { return Control<QLabel>(nombre)->text(); }
    QString Resumen() const { return Control<QPlainTextEdit>("txtResumen")->toPlainText(); }
    // QTRY polls and processes events for up to 30 s; on a timeout it records the failure and
    // returns from this helper only.
    void Esperar() const { QTRY_VERIFY_WITH_TIMEOUT(!w->EnCurso(), 30000); }
    void Calcular() const {
        // The first wait is needed because cmdCalcularGarantias is disabled while a run is going
        // (see parada); the second leaves a filled table.
        Esperar();
        Control<QPushButton>("cmdCalcularGarantias")->click();
        Esperar();
    }
};

// An engine that runs until it is told to stop.
praxi::ResultadoGarantias HastaDetener(const praxi::EntradaGarantias&, const praxi::ProgresoGarantias&,
                                       const std::atomic<bool>* detener) {
    // Polls the window's stop flag every 2 ms, so a run lasts exactly as long as the test needs
    // before calling Detener or clicking cmdStop.
    while (!detener->load())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    praxi::ResultadoGarantias r;
    // Marked as stopped so the window takes the stop path and shows TextoDetenido.
    r.detenido = true;
    return r;
}

QString Celda(int i, int j) {
    // Name of the cell label at row i, column j; Celda(5, 3) gives "lblde5_3".
    return QStringLiteral("lblde%1_%2").arg(i).arg(j);
}

} // namespace

class TestFrmGarantiasTOTAL : public QObject {
    Q_OBJECT
private slots:
    void filasPorTipo_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("superior");
        // Index 0, "Todas", shows every row up to 6; index n shows rows 0..n.
        QTest::addRow("Todas") << 0 << 6;
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("si %d Aciertos", n) << n << n;
    }
    // Rows above N are hidden, whole; the ones shown hold the table of N.
    void filasPorTipo() {
        QFETCH(int, tipo);
        QFETCH(int, superior);
        // Two reduced bets, which is why the summary must read "Apuestas actuales: 2".
        Garantias g(EstadoDe(8, {Combinacion{1, 2, 3, 4, 5, 6}, Combinacion{3, 4, 5, 6, 7, 8}}));
        auto* cbo = g.Control<QComboBox>("cboTipoGarantias");
        QCOMPARE(cbo->count(), 7);
        QCOMPARE(cbo->itemText(0), QStringLiteral("Todas"));
        QCOMPARE(cbo->itemText(3), QStringLiteral("si 3 Aciertos"));
        // The window opens on the last entry, "si 6 Aciertos".
        QCOMPARE(cbo->currentIndex(), 6);
        // Choosing a type can itself start a run (see teclado); Calcular waits for it before
        // clicking.
        cbo->setCurrentIndex(tipo);
        g.Calcular();
        for (int i = 0; i <= 6; ++i) {
            // With tipo 3, rows 0 to 3 must be visible and rows 4 to 6 hidden; checking both end
            // columns 0 and 6 shows that a hidden row is hidden whole.
            const bool visible = i <= superior;
            for (const QString& nombre :
                 {QStringLiteral("lblApu%1").arg(i), QStringLiteral("lblPor%1").arg(i), Celda(i, 0), Celda(i, 6)})
                QVERIFY2(g.Control(nombre)->isVisible() == visible, qPrintable(nombre));
        }
        QVERIFY(!g.Etiqueta("lblApu6").isEmpty()); // a table was calculated, whatever its N
        // The topmost shown row's percentage label ends in "% N Aciertos", for example "% 3
        // Aciertos" for tipo 3.
        QVERIFY(g.Etiqueta(QStringLiteral("lblPor%1").arg(superior))
                    .endsWith(QStringLiteral("% ") + QString::number(superior) + QStringLiteral(" Aciertos")));
        QVERIFY(g.Resumen().contains(QStringLiteral("Apuestas actuales: 2")));
    }

    void sistemas_data() {
        QTest::addColumn<int>("numeros");
        QTest::addColumn<bool>("desdeFichero");
        QTest::addColumn<int>("condicionadas");
        QTest::addColumn<QStringList>("titulos");
        const QString total = QString::fromUtf8("Garantías sobre el SISTEMA TOTAL");
        const QString importado = QString::fromUtf8("Garantías sobre el SISTEMA IMPORTADO");
        const QString condicionado = QString::fromUtf8("Garantías sobre el SISTEMA CONDICIONADO");
        // Counts use a dot as thousands separator ("736.281", "1.234"), and IMPORTADO carries no
        // count unless the system came from a file.
        QTest::addRow("6 números") << 6 << false << 1
                                   << QStringList{total + " (1 Apuestas)", importado, condicionado + " (1 Apuestas)"};
        QTest::addRow("10 números") << 10 << false << 150
                                    << QStringList{total + " (210 Apuestas)", importado,
                                                   condicionado + " (150 Apuestas)"};
        QTest::addRow("31 números") << 31 << false << 1234
                                    << QStringList{total + " (736.281 Apuestas)", importado,
                                                   condicionado + " (1.234 Apuestas)"};
        QTest::addRow("desde fichero") << 7 << true << 7
                                       << QStringList{total + " (7 Apuestas)", importado + " (2 Apuestas)",
                                                      condicionado + " (7 Apuestas)"};
    }
    // Each title carries its system's count; IMPORTADO is there only for an imported system.
    void sistemas() {
        QFETCH(int, numeros);
        QFETCH(bool, desdeFichero);
        QFETCH(int, condicionadas);
        QFETCH(QStringList, titulos);
        // One reduced bet, so lblTituloApuestas reads "Apuestas actuales : 1" in every case.
        auto e = EstadoDe(numeros, {Combinacion{1, 2, 3, 4, 5, 6}});
        e->cfg.desdeFichero = desdeFichero;
        if (desdeFichero)
            e->entradas.ApuestasImportadas = {Combinacion{1, 2, 3, 4, 5, 6}, Combinacion{2, 3, 4, 5, 6, 7}};
        Garantias g(std::move(e), condicionadas);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(g.Etiqueta(QStringLiteral("lbltitulo_%1").arg(i)), titulos[i]);
        // The IMPORTADO choice is enabled only for a system read from a file.
        QCOMPARE(g.Control("optTipoGarantias_1")->isEnabled(), desdeFichero);
        QVERIFY(g.Control<QRadioButton>("optTipoGarantias_0")->isChecked());
        QCOMPARE(g.Etiqueta("lblTituloApuestas"), QStringLiteral("Apuestas actuales : 1"));
        QCOMPARE(g.w->windowTitle(), QString::fromUtf8("Cálculo de Garantías y de Porcentajes"));
        QVERIFY(!g.Etiqueta("lblApu6").isEmpty()); // calculated on opening
    }

    void elegirSistema_data() {
        QTest::addColumn<int>("sistema");
        QTest::addColumn<QString>("combinaciones");
        QTest::addRow("IMPORTADO") << 1 << QStringLiteral("(2 combinaciones)");
        QTest::addRow("CONDICIONADO") << 2 << QStringLiteral("(7 combinaciones)");
    }
    // IMPORTADO and CONDICIONADO hide the type (always "si 6 Aciertos"), clear the results and
    // calculate over their own bets.
    void elegirSistema() {
        QFETCH(int, sistema);
        QFETCH(QString, combinaciones);
        auto e = EstadoDe(7, {Combinacion{1, 2, 3, 4, 5, 6}});
        e->cfg.desdeFichero = true;
        e->entradas.ApuestasImportadas = {Combinacion{1, 2, 3, 4, 5, 6}, Combinacion{2, 3, 4, 5, 6, 7}};
        Garantias g(std::move(e));
        // Index 2 is "si 2 Aciertos"; the filled lblApu2 proves a table stood there before the
        // switch clears it.
        g.Control<QComboBox>("cboTipoGarantias")->setCurrentIndex(2);
        g.Esperar();
        QVERIFY(!g.Etiqueta("lblApu2").isEmpty());
        g.w->FijarMotor(&HastaDetener); // to see the cleared table while the new system calculates
        g.Control<QRadioButton>(QStringLiteral("optTipoGarantias_%1").arg(sistema))->click();
        QVERIFY(!g.Control("cboTipoGarantias")->isVisible());
        // Switching system resets the hidden type to index 6, "si 6 Aciertos".
        QCOMPARE(g.Control<QComboBox>("cboTipoGarantias")->currentIndex(), 6);
        // Still running only because HastaDetener never finishes on its own.
        QVERIFY(g.w->EnCurso());
        QVERIFY(g.Resumen().isEmpty());
        for (int i = 0; i <= 6; ++i) {
            QVERIFY(g.Etiqueta(QStringLiteral("lblApu%1").arg(i)).isEmpty());
            QVERIFY(g.Etiqueta(QStringLiteral("lblPor%1").arg(i)).isEmpty());
            QVERIFY(g.Etiqueta(Celda(i, 0)).isEmpty());
        }
        g.w->Detener();
        g.Esperar();
        // An empty engine puts the window back on its normal calculation for the run below.
        g.w->FijarMotor({});
        const QColor elegido =
            g.Control("lbltitulo_" + QString::number(sistema))->palette().color(QPalette::WindowText);
        // The chosen system's title is drawn dark grey (64) and the unchosen TOTAL title lighter
        // grey (128).
        QCOMPARE(elegido, QColor(64, 64, 64));
        QCOMPARE(g.Control("lbltitulo_0")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        g.Calcular();
        // IMPORTADO counts the two imported bets, and CONDICIONADO the 7 of C(7,6), which is the
        // default count taken from the table size.
        QVERIFY2(g.Resumen().contains(combinaciones), qPrintable(g.Resumen()));
        QCOMPARE(g.Etiqueta("lblApu6"), QStringLiteral("1"));
    }

    void parada_data() {
        QTest::addColumn<bool>("resumenPrevio");
        QTest::addRow("resumen vacío") << false;
        QTest::addRow("resumen de un cálculo anterior") << true;
    }
    // cmdStop ends the run and says so in the summary, which a new run has emptied: an earlier
    // run's summary never stays beside the cleared table. While the run goes on the panel shows
    // and the window cannot be left nor another run started.
    void parada() {
        QFETCH(bool, resumenPrevio);
        Garantias g(EstadoDe(8, {Combinacion{1, 2, 3, 4, 5, 6}}));
        // The opening calculation left a summary, so the empty case has to clear it first.
        if (!resumenPrevio)
            g.Control<QPlainTextEdit>("txtResumen")->clear();
        const QString antes = g.Resumen();
        // Guards the case's precondition so the emptiness checked below comes from the new run.
        QCOMPARE(antes.isEmpty(), !resumenPrevio);
        g.w->FijarMotor(&HastaDetener);
        g.Control<QPushButton>("cmdCalcularGarantias")->click();
        QVERIFY(g.w->EnCurso());
        QVERIFY(g.Control("picVentanaGarantias")->isVisible());
        QCOMPARE(g.Etiqueta("lbltituloProgress"), QString::fromUtf8("Calculando garantías y porcentajes ..."));
        // optTipoGarantias_1 is left out because it is already disabled without an imported
        // system.
        for (const char* nombre : {"cmdVolver", "cmdCalcularGarantias", "cboTipoGarantias", "optTipoGarantias_0",
                                   "optTipoGarantias_2", "cmdGuardar", "cmdVerInformeTabulado", "txtResumen"})
            QVERIFY2(!g.Control(QString::fromLatin1(nombre))->isEnabled(), nombre);
        // Starting a run empties the table and the summary before any result arrives.
        QVERIFY(g.Etiqueta("lblApu6").isEmpty());
        QVERIFY(g.Resumen().isEmpty());
        g.Control<QToolButton>("cmdStop")->click();
        g.Esperar();
        // The whole summary is the stop text, with nothing left from the earlier run.
        QCOMPARE(g.Resumen(), frmGarantiasTOTAL::TextoDetenido());
        QVERIFY(!g.Control("picVentanaGarantias")->isVisible());
        QVERIFY(g.Control("cmdVolver")->isEnabled());
        QVERIFY(!g.Control("optTipoGarantias_1")->isEnabled()); // still no imported system
        QVERIFY(g.Etiqueta("lblApu6").isEmpty());
        // After a stop there is no table, so saving shows the error message instead of opening the
        // dialog.
        g.Control<QToolButton>("cmdGuardar")->click();
        QCOMPARE(Mensajes::Mostrados().value(0),
                 QStringLiteral("ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES"));
    }

    void igualQueLaLineaDeOrdenes_data() {
        QTest::addColumn<int>("sistema");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("opciones");
        QTest::addRow("TOTAL, si 6") << 0 << 6 << QStringList{"--si", "6"};
        QTest::addRow("TOTAL, si 3") << 0 << 3 << QStringList{"--si", "3"};
        QTest::addRow("TOTAL, Todas") << 0 << 0 << QStringList{"--todas"};
        QTest::addRow("CONDICIONADO") << 2 << 6 << QStringList{"--sistema", "condicionado"};
    }
    // On a 5 (n-1) reduction of 9 numbers, the window shows the table the command
    // line prints.
    void igualQueLaLineaDeOrdenes() {
        QFETCH(int, sistema);
        QFETCH(int, tipo);
        QFETCH(QStringList, opciones);
        // The calculation options are shared by the command line and the window; the guarantee
        // options are added to the command line only.
        const std::vector<std::string> calculo{"--numeros", "1-9", "--caballos", "2", "--tipo", "1", "--sin-ciclos"};
        std::vector<std::string> args = calculo;
        for (const QString& o : opciones)
            args.push_back(o.toStdString());
        args.push_back("--json");
        std::ostringstream out, err;
        // Exit code 0; with --json, stdout holds a single JSON document.
        QCOMPARE(praxi::cli::Garantias(args, out, err), 0);
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
        // Only the first table of the output is compared.
        const QJsonObject tabla = json["tablas"].toArray().first().toObject();

        Garantias g(EstadoCli(calculo));
        QCOMPARE(json["apuestas"].toInt(), static_cast<int>(g.estado->calculo->TablaReducidas.size()));
        // More than one bet, so equal tables are not a trivial match.
        QVERIFY(g.estado->calculo->TablaReducidas.size() > 1);
        // Clicking the system can start a run and the type change another; Calcular waits for both
        // to end before computing again.
        g.Control<QRadioButton>(QStringLiteral("optTipoGarantias_%1").arg(sistema))->click();
        g.Control<QComboBox>("cboTipoGarantias")->setCurrentIndex(tipo);
        g.Calcular();
        // Only the rows the JSON lists are compared, so rows hidden by "si 3" are not checked.
        for (const QJsonValue& v : tabla["filas"].toArray()) {
            const QJsonObject fila = v.toObject();
            const int i = fila["aciertos"].toInt();
            QCOMPARE(g.Etiqueta(QStringLiteral("lblApu%1").arg(i)), QString::number(fila["combinaciones"].toInt()));
            // Two decimals with a comma, so a percentage of 85.714 reads "85,71% 5 Aciertos".
            QCOMPARE(g.Etiqueta(QStringLiteral("lblPor%1").arg(i)),
                     QString::number(fila["porcentaje"].toDouble(), 'f', 2).replace('.', ',') + QStringLiteral("% ") +
                         QString::number(i) + QStringLiteral(" Aciertos"));
            // Seven empty strings; a column that the JSON lists no cell for must show an empty
            // label.
            QStringList esperadas(7);
            for (const QJsonValue& c : fila["celdas"].toArray()) {
                const int min = c["min"].toInt();
                const int max = c["max"].toInt();
                // A range prints as "min-max", for example min 1 and max 3 give "1-3", and equal
                // bounds print a single number.
                esperadas[c["de"].toInt()] =
                    min == max ? QString::number(min) : QStringLiteral("%1-%2").arg(min).arg(max);
            }
            for (int j = 0; j <= 6; ++j)
                QCOMPARE(g.Etiqueta(Celda(i, j)), esperadas[j]);
        }
    }

    // The combinations of one row, in the format and separator chosen (kept for the export
    // options too), read back by the importer; no calculation, no save.
    void guardarUnaFila() {
        QTemporaryDir dir;
        // The space in the name checks that such a path survives the save.
        const QString ruta = dir.filePath("fila cinco");
        Garantias g(EstadoDe(7, {Combinacion{1, 2, 3, 4, 5, 6}}));
        g.Calcular();
        // Of the seven draws of 1..7, the bet 1..6 matches six numbers in one and five in the
        // other six, so 6/7 gives 85,71%.
        QCOMPARE(g.Etiqueta("lblPor5"), QStringLiteral("85,71% 5 Aciertos"));

        QStringList ofrecidas;
        // A zero timer runs inside the dialog's modal loop, which the click on cmdGuardar enters
        // and blocks in.
        QTimer::singleShot(0, [&ofrecidas] {
            auto* d = qobject_cast<frmOpcionesGuardarGarantias*>(QApplication::activeModalWidget());
            QVERIFY(d != nullptr);
            for (int k = 0; k < d->cboTipoGarantia()->count(); ++k)
                ofrecidas << d->cboTipoGarantia()->itemText(k);
            d->cboFormatoNumero()->setCurrentIndex(1);
            d->cboSeparacionEstrellas()->setCurrentIndex(2);
            // Index 1 is the "5 Aciertos" row, after the "6 Aciertos" first entry listed below.
            d->cboTipoGarantia()->setCurrentIndex(1);
            d->cmdContinuar()->click();
        });
        Dialogos::SiguienteFichero(ruta);
        // Answers yes to the question that follows the scripted file choice, so the file is
        // created.
        Mensajes::ResponderSiguiente(true); // create the file
        g.Control<QToolButton>("cmdGuardar")->click();
        g.Esperar();
        QCOMPARE(ofrecidas, (QStringList{"6 Aciertos", "5 Aciertos", "4 Aciertos", "3 Aciertos", "2 Aciertos",
                                         "1 Aciertos", "0 Aciertos"}));
        QCOMPARE(g.opciones.FormatoNumeroASCII, 1);
        QCOMPARE(g.opciones.SeparadorCaballoASCII, 2);

        // The window appends ".txt" to the chosen path.
        QFile f(ruta + ".txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        // The format and separator chosen in the dialog produce zero-padded numbers and a "-01"
        // after the last number, ending in CRLF.
        QVERIFY(texto.startsWith("01 02 03 04 05 07-01\r\n"));
        const praxi::ficheros::ResultadoImportacion r = praxi::ficheros::ImportarFicheroASCII(f.fileName());
        QCOMPARE(r.n, 6); // the six draws of 1..7 that hold 7 share five numbers with the bet
        for (const praxi::ApuestaConCaballo& a : r.apuestas) {
            // Every line read back has 7 as its sixth number and 1 as its seventh value.
            QCOMPARE(int(a[5]), 7);
            QCOMPARE(int(a[6]), 1);
        }
    }

    // The report is the tabulated text of the program folder, opened like the other reports.
    void informe() {
        Garantias g(EstadoDe(7, {Combinacion{1, 2, 3, 4, 5, 6}}));
        g.Calcular();
        // Shell is scripted, so the report's path is recorded rather than opened.
        g.Control<QToolButton>("cmdVerInformeTabulado")->click();
        QCOMPARE(praxi::ui::Shell::Abiertos().size(), 1);
        QFile f(praxi::ui::Shell::Abiertos().first());
        QVERIFY(f.fileName().endsWith("PRAXILANDOR_GARANTIAS.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QVERIFY(texto.contains(QString::fromUtf8("Garantías sobre el SISTEMA TOTAL (7 Apuestas)")));
        QVERIFY(texto.contains(QStringLiteral("85,71%")));
    }

    // The window calculates as it opens, and explains its table.
    void calculaAlAbrirYExplicaLaTabla() {
        auto e = EstadoDe(7, {Combinacion{1, 2, 3, 4, 5, 6}});
        praxi::ficheros::OpcionesASCII opciones;
        // Built without the helper, so nothing processes events before show() and the table starts
        // out empty.
        frmGarantiasTOTAL w(*e, 7, opciones);
        QVERIFY(w.findChild<QLabel*>("lblApu6")->text().isEmpty());
        w.show();
        // The calculation starts only once the window is shown; the label fills first and the run
        // then ends.
        QTRY_VERIFY_WITH_TIMEOUT(!w.findChild<QLabel*>("lblApu6")->text().isEmpty(), 30000);
        QTRY_VERIFY(!w.EnCurso());
        // Only the draw 1..6 matches all six numbers of the bet.
        QCOMPARE(w.findChild<QLabel*>("lblApu6")->text(), QStringLiteral("1"));
        QVERIFY(!w.findChild<QPlainTextEdit*>("txtResumen")->toPlainText().isEmpty());
        QCOMPARE(w.findChild<QLabel*>("lblLeyenda")->text(), frmGarantiasTOTAL::LeyendaTabla());
        QVERIFY(frmGarantiasTOTAL::LeyendaTabla().contains(QString::fromUtf8("«1-3»")));
        QVERIFY(w.findChild<QLabel*>("lblTitApuestas")->toolTip().contains(QStringLiteral("no son apuestas")));
        QVERIFY(w.findChild<QLabel*>("lblDe_3")->toolTip().contains(QStringLiteral("exactamente 3")));
        QVERIFY(w.findChild<QLabel*>("lblFila_5")->toolTip().contains(QStringLiteral("acierta 5")));
        // A screen reader hears the value, and what it is as the description.
        QAccessibleInterface* celda = QAccessible::queryAccessibleInterface(w.findChild<QLabel*>("lblApu6"));
        QCOMPARE(celda->text(QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(celda->text(QAccessible::Description), QStringLiteral("Apuestas con 6 Aciertos"));
    }

    // Every control a player reaches has a name of its own, in the window and in its dialog.
    void nombresAccesibles() {
        Garantias g(EstadoDe(7, {Combinacion{1, 2, 3, 4, 5, 6}}));
        praxi::ficheros::OpcionesASCII opciones;
        // The save dialog is built directly with one row, since it is otherwise only reachable
        // through cmdGuardar.
        frmOpcionesGuardarGarantias d(opciones, {QStringLiteral("100,00% 6 Aciertos")});
        for (QWidget* ventana : {static_cast<QWidget*>(g.w.get()), static_cast<QWidget*>(&d)}) {
            QHash<QString, QString> vistos;
            for (QWidget* w : ventana->findChildren<QWidget*>()) {
                // Only named buttons, combo boxes and text edits are checked; labels and unnamed
                // helper widgets are skipped.
                if (!(qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                      qobject_cast<QPlainTextEdit*>(w)) ||
                    w->objectName().isEmpty())
                    continue;
                const QString nombre = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
                QVERIFY2(!nombre.trimmed().isEmpty(), qPrintable(w->objectName()));
                // A repeated accessible name fails and names both controls that share it.
                QVERIFY2(!vistos.contains(nombre), qPrintable(w->objectName() + " y " + vistos.value(nombre)));
                vistos.insert(nombre, w->objectName());
            }
            // At least four named controls per window, so an empty search cannot pass.
            QVERIFY(vistos.size() >= 4);
        }
    }

    // "Garantías y Premios" and imgGarantias open the window on the reduced bets only.
    void desdeLaVentanaPrincipal() {
        prueba::Ventana v;
        v.Control<QAction>("menuGarantiasYPremios")->trigger();
        // With no calculation yet, the menu shows only the error and opens no window.
        QCOMPARE(Mensajes::Mostrados(), QStringList{QStringLiteral("ERROR: No hay apuestas generadas")});
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        v.ClicCaballo(4);
        v.Pulsar("lblCalcular");
        v.EsperarCalculo();
        // Seven reduced bets, the count both titles must show.
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("7"));
        for (const char* accion : {"menuGarantiasYPremios", "imgGarantias_boton"}) {
            QString titulo;
            // The zero timer reads the modal window once it is shown, then closes it with
            // cmdVolver so that trigger() or Pulsar returns; it is armed again on each pass.
            QTimer::singleShot(0, [&titulo] {
                auto* w = qobject_cast<frmGarantiasTOTAL*>(QApplication::activeModalWidget());
                QVERIFY(w != nullptr);
                titulo = w->findChild<QLabel*>("lbltitulo_0")->text() + QLatin1Char('|') +
                         w->findChild<QLabel*>("lblTituloApuestas")->text();
                w->findChild<QPushButton*>("cmdVolver")->click();
            });
            // The menu entry is a QAction; imgGarantias_boton is not one, so it is clicked through
            // Pulsar instead.
            if (auto* a = v.w->findChild<QAction*>(QString::fromLatin1(accion)))
                a->trigger();
            else
                v.Pulsar(QString::fromLatin1(accion));
            QCOMPARE(titulo, QString::fromUtf8("Garantías sobre el SISTEMA TOTAL (7 Apuestas)|Apuestas actuales : 7"));
        }
    }

    // The keys alone: a new type from its list calculates and gives the focus back to the list;
    // Tab and Space on "&Calcular" calculate again.
    void teclado() {
        Garantias g(EstadoDe(8, {Combinacion{1, 2, 3, 4, 5, 6}}));
        // Key clicks and focus checks need the window to be the active one.
        QApplication::setActiveWindow(g.w.get());
        QVERIFY(QTest::qWaitForWindowActive(g.w.get()));
        auto* cbo = g.Control<QComboBox>("cboTipoGarantias");
        cbo->setFocus();
        // Up from index 6 selects index 5, "si 5 Aciertos", and starts its calculation.
        QTest::keyClick(cbo, Qt::Key_Up);
        QCOMPARE(cbo->currentIndex(), 5);
        g.Esperar();
        // With "si 5", row 6 is hidden and row 5 holds the result.
        QVERIFY(!g.Control("lblApu6")->isVisible());
        QVERIFY(!g.Etiqueta("lblApu5").isEmpty());
        QCOMPARE(QApplication::focusWidget(), cbo);
        // Clearing the summary makes its later refilling the proof that Space ran a new
        // calculation.
        g.Control<QPlainTextEdit>("txtResumen")->clear();
        // Tab leads from the type list straight to "&Calcular".
        QTest::keyClick(cbo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.Control("cmdCalcularGarantias"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        g.Esperar();
        QVERIFY(!g.Resumen().isEmpty());
    }

    // docs/garantias.png: PRAXI_CAPTURA=<file> takes the picture of a calculated window.
    void captura() {
        const QString destino = qEnvironmentVariable("PRAXI_CAPTURA");
        // Skipped unless PRAXI_CAPTURA names a file.
        if (destino.isEmpty())
            QSKIP("PRAXI_CAPTURA not set");
        Garantias g(EstadoCli({"--numeros", "1-12", "--caballos", "5", "--tipo", "1", "--sin-ciclos"}));
        // "Todas", so the picture shows every row.
        g.Control<QComboBox>("cboTipoGarantias")->setCurrentIndex(0);
        g.Esperar();
        // A short wait lets the window repaint before it is grabbed.
        QTest::qWait(50);
        QVERIFY(g.w->grab().save(destino));
    }
};

PRAXI_MAIN_VENTANA(TestFrmGarantiasTOTAL)
#include "test_frmGarantiasTOTAL.moc"
