// The history window: importing the invented example, the table newest first and its date
// range, deleting with the question, the statistics, "Probar sistema" against the plain engine,
// and a damaged history file told and left alone.

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

#include "ayuda_herramientas.h"
#include "files/historico_base.h"
#include "ui/herramientas/frmEscrutar.h"
#include "ui/herramientas/frmHistorico.h"

using praxi::Sorteo;
using praxi::ui::frmHistorico;
using praxi::ui::Mensajes;

namespace {

// The invented example history, found relative to the test data folder.
const QString kEjemplo = QStringLiteral(PRAXI_TEST_DATA "/../../examples/historico_inventado.csv");

// Writes nothing, and says nothing, if the file cannot be opened.
void Escribir(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(texto);
}

// Gives an empty array when the file cannot be read.
QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QTableWidget* Tabla(const QWidget* w, const char* nombre) {
    return prueba::Hijo<QTableWidget>(w, QString::fromLatin1(nombre));
}

// Fixture for a history window. dir is declared before w, so the database in it outlives the
// window. By default the history lives in a fresh "h.sqlite" there.
struct Ventana {
    QTemporaryDir dir;
    std::unique_ptr<frmHistorico> w;

    // reducidas are the bets "Probar sistema" checks against the history; ruta, when given,
    // replaces the temporary database.
    explicit Ventana(std::vector<praxi::ApuestaConCaballo> reducidas = {}, const QString& ruta = {}) {
        prueba::GuionCompleto();
        w = std::make_unique<frmHistorico>(std::move(reducidas),
                                           ruta.isEmpty() ? dir.filePath(QStringLiteral("h.sqlite")) : ruta);
        w->show();
    }
    // Import runs in the background, and this waits with the default QTRY timeout until the window
    // is idle.
    void Importar(const QString& fichero) const {
        w->Importar(fichero);
        QTRY_VERIFY(!w->Ocupado());
    }
};

} // namespace

class TestFrmHistorico : public QObject {
    Q_OBJECT
private slots:
    void importaYMuestraLosSorteosMasRecientesPrimero() {
        Ventana v;
        QCOMPARE(Tabla(v.w.get(), "lstSorteos")->rowCount(), 0);
        v.Importar(kEjemplo);
        // The import reports its counts; nothing in the example repeats.
        QCOMPARE(Mensajes::Mostrados().last(), QStringLiteral("Sorteos importados: 104\nRepetidos: 0"));
        QTableWidget* t = Tabla(v.w.get(), "lstSorteos");
        QCOMPARE(t->rowCount(), 104);
        // The table lists newest first, with dates as dd/MM/yyyy and numbers joined by " - ".
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("22/12/2024"));
        QCOMPARE(t->item(103, 0)->text(), QStringLiteral("01/01/2023"));
        QCOMPARE(t->item(103, 1)->text(), QStringLiteral("1 - 7 - 13 - 25 - 27 - 29"));
        QCOMPARE(prueba::TextoDe(v.w.get(), "lblSorteos"), QStringLiteral("Sorteos: 104"));

        // The range, both ends included.
        prueba::Hijo<QDateEdit>(v.w.get(), "txtDesde")->setDate(QDate(2024, 12, 8));
        // From 8/12/2024 on, three draws remain: the 8th, 15th and 22nd of December.
        QCOMPARE(t->rowCount(), 3);
        // Sorteos() runs oldest first, the reverse of the table, and dates are yyyymmdd integers.
        QCOMPARE(v.w->Sorteos().front().fecha, 20241208);
        prueba::Hijo<QDateEdit>(v.w.get(), "txtHasta")->setDate(QDate(2024, 12, 15));
        QCOMPARE(t->rowCount(), 2);

        // A bad file: its line is named and nothing changes.
        const QString malo = v.dir.filePath(QStringLiteral("malo.csv"));
        Escribir(malo, "2030-01-01;1;2;3;4;5;6;1\n2030-01-08;1;2;3;4;5;6;13\n");
        v.Importar(malo);
        QVERIFY2(Mensajes::Mostrados().last().contains(QStringLiteral("línea 2")),
                 qPrintable(Mensajes::Mostrados().last()));
        QTest::mouseClick(prueba::Hijo<QPushButton>(v.w.get(), "cmdTodos"), Qt::LeftButton);
        // Resetting the range shows the 104 draws again: not even the valid first line of the bad
        // file was kept.
        QCOMPARE(t->rowCount(), 104);
    }

    void borraLosSeleccionadosSoloSiSeConfirma() {
        Ventana v;
        v.Importar(kEjemplo);
        QTableWidget* t = Tabla(v.w.get(), "lstSorteos");
        t->selectRow(0);
        // No is the answer, so nothing is deleted; the question still shows the count.
        Mensajes::ResponderSiguiente(false);
        v.w->BorrarSeleccionados();
        QCOMPARE(t->rowCount(), 104);
        QCOMPARE(Mensajes::Mostrados().last(), QStringLiteral("¿ DESEA BORRAR LOS 1 SORTEOS SELECCIONADOS ?"));
        Mensajes::ResponderSiguiente(true);
        v.w->BorrarSeleccionados();
        QCOMPARE(t->rowCount(), 103);
        // With the 22/12/2024 draw gone, the newest row is the week before.
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("15/12/2024"));

        // Added by hand; the same date with another draw is refused.
        Sorteo s;
        s.fecha = 20241222;
        s.numeros = {1, 2, 3, 4, 5, 6};
        s.caballo = 4;
        // The deleted date can be added again by hand, and it appears first.
        QVERIFY(v.w->AnadirSorteo(s));
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("1 - 2 - 3 - 4 - 5 - 6"));
        s.caballo = 5;
        // Same date, other horse: refused, with a message naming the other draw.
        QVERIFY(!v.w->AnadirSorteo(s));
        QVERIFY(Mensajes::Mostrados().last().contains(QStringLiteral("otro sorteo")));
    }

    void estadisticasOrdenables() {
        Ventana v;
        v.Importar(kEjemplo);
        QTableWidget* t = Tabla(v.w.get(), "lstEstadisticas");
        // One row for each of the 31 numbers, then one for each of the 12 horses.
        QCOMPARE(t->rowCount(), 31 + 12);
        const praxi::EstadisticasHistorico e = praxi::CalcularEstadisticas(v.w->Sorteos());
        QCOMPARE(t->item(0, 1)->data(Qt::DisplayRole).toInt(), 1);
        // Row 0 is number 1, and the statistics are indexed by the number itself.
        QCOMPARE(t->item(0, 2)->data(Qt::DisplayRole).toInt(), e.numeros[1].veces);
        QCOMPARE(t->item(0, 5)->data(Qt::DisplayRole).toInt(), e.numeros[1].ausenciaMaxima);
        // The cells hold integers as display data, so the sort is numeric and not by text.
        t->sortItems(2, Qt::DescendingOrder);
        for (int f = 1; f < t->rowCount(); ++f)
            QVERIFY(t->item(f - 1, 2)->data(Qt::DisplayRole).toInt() >= t->item(f, 2)->data(Qt::DisplayRole).toInt());
    }

    void probarSistemaIgualQueElMotor() {
        // The first bet is the oldest draw of the example (1 7 13 25 27 29) with horse 5.
        std::vector<praxi::ApuestaConCaballo> reducidas{
            {1, 7, 13, 25, 27, 29, 5}, {2, 9, 10, 25, 28, 31, 3}, {3, 4, 5, 6, 7, 8, 1}};
        Ventana v(reducidas);
        v.Importar(kEjemplo);
        v.w->Probar();
        QTRY_VERIFY(!v.w->Ocupado());
        const praxi::PruebaSistema esperado = praxi::ProbarSistema(reducidas, v.w->Sorteos());
        QCOMPARE(v.w->UltimaPrueba().premios[0].sorteos, 1); // the first draw itself, with its horse
        QTableWidget* t = Tabla(v.w.get(), "lstPremios");
        for (int c = 0; c < praxi::kCategorias; ++c) {
            // Each prize row must match the plain engine run on the same bets and draws.
            QCOMPARE(t->item(c, 1)->data(Qt::DisplayRole).toInt(), esperado.premios[static_cast<size_t>(c)].sorteos);
            QCOMPARE(t->item(c, 2)->data(Qt::DisplayRole).toLongLong(), esperado.premios[static_cast<size_t>(c)].total);
        }
        // 3 bets over 104 draws give 312 bets played, shown as 312 €.
        QCOMPARE(prueba::TextoDe(v.w.get(), "lblCoste"), QStringLiteral("Apuestas: 3   Sorteos: 104   Coste: 312 €"));
        prueba::ComprobarControles(v.w.get());

        // Screenshots of each tab are taken only when PRAXI_CAPTURAS names a folder.
        const QString carpeta = qEnvironmentVariable("PRAXI_CAPTURAS");
        if (!carpeta.isEmpty()) {
            auto* pestanas = prueba::Hijo<QTabWidget>(v.w.get(), "picPestanas");
            for (int i = 0; i < pestanas->count(); ++i) {
                pestanas->setCurrentIndex(i);
                QTest::qWait(200); // the charts lay out their axes on the next turns of the loop
                QVERIFY(v.w->grab().save(QDir(carpeta).filePath(QStringLiteral("historico-%1.png").arg(i + 1))));
            }
        }
    }

    // The history of the user's data folder (PRAXILANDOR_DIR here) feeds the scrutiny's list.
    void elEscrutadorTomaLaGanadoraDeUnSorteo() {
        // Uses the default history path, removed before and after so no other run's data leaks in.
        const QString ruta = praxi::ficheros::RutaHistoricoPorOmision();
        QFile::remove(ruta);
        {
            // The inner scope destroys the window, and with it its hold on the database, before
            // the scrutiny window opens it.
            Ventana v({}, ruta);
            v.Importar(kEjemplo);
        }
        prueba::GuionCompleto();
        praxi::Estado estado;
        // One reduced bet that equals the newest draw of the example, with horse 2 and its numbers
        // marked.
        praxi::CambiarCalculo(estado, [](praxi::Calculo& c) { c.TablaReducidas = {{2, 9, 13, 14, 25, 31}}; });
        estado.cfg.seleccion.CaballoMarcado[2] = true;
        for (const uint8_t x : estado.calculo->TablaReducidas.front())
            estado.cfg.seleccion.NumeroMarcado[x] = true;
        praxi::ui::frmEscrutar w(
            estado, [&estado](const praxi::CombinacionGanadora& g) { estado.cfg.ganadora = g; }, 1);
        w.show();
        QTRY_VERIFY(!w.Ocupado());
        auto* lista = prueba::Hijo<QComboBox>(&w, "cboSorteoHistorico");
        // The first entry is not a draw, and the 104 draws follow, newest first.
        QCOMPARE(lista->count(), 1 + 104);
        QCOMPARE(lista->itemText(1), QStringLiteral("22/12/2024   2 9 13 14 25 31 + 2"));
        lista->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's
        // choice would.
        emit lista->activated(1);
        QTRY_VERIFY(!w.Ocupado());
        // The chosen draw becomes the winning combination through the callback.
        QCOMPARE(estado.cfg.ganadora, (praxi::CombinacionGanadora{0, 2, 9, 13, 14, 25, 31, 2}));
        QCOMPARE(w.Resultado().premios[0], 1); // the bet is that draw, horse included
        QFile::remove(ruta);
    }

    void ficheroDanadoSeAvisaYNoSeToca() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("h.sqlite"));
        // Repeated text, large enough to fill the file, that is no database.
        const QByteArray basura = QByteArray("no es una base de datos ").repeated(200);
        Escribir(ruta, basura);
        Ventana v({}, ruta);
        QVERIFY2(Mensajes::Mostrados().last().contains(QStringLiteral("dañado")),
                 qPrintable(Mensajes::Mostrados().last()));
        // A damaged history disables the tabs.
        QVERIFY(!prueba::Hijo<QTabWidget>(v.w.get(), "picPestanas")->isEnabled());
        // The file is left byte for byte as it was.
        QCOMPARE(Leer(ruta), basura);
    }
};

QTEST_MAIN(TestFrmHistorico)
#include "test_frmHistorico.moc"
