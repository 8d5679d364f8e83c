// One round trip per editor: edit in the window, calculate, compare the filter's count with the
// evaluator's on the same parameters, save the BASE, open it again and see the same values.

#include <QTemporaryDir>

#include "ayuda_filtros.h"
#include "core/calculo.h"
#include "files/base_xml.h"
#include "files/formato.h"

using praxi::ui::Dialogos;
using praxi::ui::EditorFiltro;
using praxi::ui::Mensajes;
using prueba::Ventana;

namespace {

// One round trip per editor: the filter index, the edits made in the freshly opened editor, and
// the checks run on the editor reopened after the BASE is saved, cleared and loaded again.
struct Caso {
    const char* nombre;
    int filtro;
    std::function<void(QWidget*)> editar;
    std::function<void(QWidget*)> comprobar; // on the editor reopened after the BASE
};

// Selects the whole text before typing so the keystrokes replace the old value instead of
// appending to it. Typing goes through the box's key handling, unlike setText.
void Escribir(QWidget* editor, const char* caja, const char* texto) {
    auto* c = prueba::En<QLineEdit>(editor, QString::fromLatin1(caja));
    c->selectAll();
    QTest::keyClicks(c, QString::fromLatin1(texto));
}

QString Texto(QWidget* editor, const char* caja) {
    return prueba::En<QLineEdit>(editor, QString::fromLatin1(caja))->text();
}

bool Marcada(QWidget* editor, const QString& nombre) {
    return prueba::En<QAbstractButton>(editor, nombre)->isChecked();
}

// Built once as a function-local static, so the index stored in each data row and the test
// function refer to the same vector.
const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos{
        {"distancias", praxi::kDistancias,
         [](QWidget* e) {
             Escribir(e, "txtDistancia16Max", "20");
             Escribir(e, "txtDistancia12Min", "2");
             Escribir(e, "txtDistancia12Max", "9");
         },
         [](QWidget* e) {
             // The checks only read back the values typed, so each edited box is compared after
             // the reload.
             QCOMPARE(Texto(e, "txtDistancia16Max"), QStringLiteral("20"));
             QCOMPARE(Texto(e, "txtDistancia12Min"), QStringLiteral("2"));
             QCOMPARE(Texto(e, "txtDistancia12Max"), QStringLiteral("9"));
         }},
        {"grupos", praxi::kGrupos,
         [](QWidget* e) {
             for (int n : {2, 3, 5, 7})
                 prueba::ClicCelda(e, 0, n);
             prueba::ModificarAciertos(e, "cmdModificar_0", {0, 1});
         },
         [](QWidget* e) {
             QVERIFY(Marcada(e, prueba::Celda(0, 5)));
             // 8 is a marked number that was never clicked in row 0, so finding it unchecked shows
             // that the reload ticks no extra cells.
             QVERIFY(!Marcada(e, prueba::Celda(0, 8)));
             // The hits {0, 1} chosen in the dialog are shown as the text "0,1".
             QCOMPARE(Texto(e, "txtAciertos_0"), QStringLiteral("0,1"));
         }},
        {"relacionados", praxi::kGruposRelacionados,
         [](QWidget* e) {
             for (int n : {2, 3, 5})
                 prueba::ClicCelda(e, 0, n);
             for (int n : {7, 11, 13})
                 prueba::ClicCelda(e, 1, n);
             prueba::ModificarAciertos(e, "cmdModificar_0", {1});
             prueba::ModificarAciertos(e, "cmdModificar_1", {0, 2});
         },
         [](QWidget* e) {
             QVERIFY(Marcada(e, prueba::Celda(1, 11)));
             QCOMPARE(Texto(e, "txtAciertos_1"), QStringLiteral("0,2"));
         }},
        {"pares", praxi::kParesImpares,
         [](QWidget* e) {
             prueba::Pulsar(e, "chkParesImpares_2");
             prueba::Pulsar(e, "chkParesImpares_3");
         },
         [](QWidget* e) {
             QVERIFY(Marcada(e, "chkParesImpares_2"));
             // Only boxes 2 and 3 were pressed, so box 1 must come back unticked.
             QVERIFY(!Marcada(e, "chkParesImpares_1"));
         }},
        {"seguidos", praxi::kSeguidos,
         [](QWidget* e) {
             prueba::ModificarAciertos(e, "cmdModificar", {1, 2});
             prueba::Pulsar(e, "chkFigura_11");
             prueba::Pulsar(e, "chkFigura_10");
         },
         [](QWidget* e) {
             QCOMPARE(Texto(e, "txtNumero"), QStringLiteral("1,2"));
             QVERIFY(Marcada(e, "chkFigura_10"));
             QVERIFY(!Marcada(e, "chkFigura_9"));
         }},
        {"sumas", praxi::kSumas,
         [](QWidget* e) {
             Escribir(e, "txtSumaMinima_0", "60");
             Escribir(e, "txtSumaMaxima_0", "100");
             Escribir(e, "txtSumaMinima_3", "120");
             Escribir(e, "txtSumaMaxima_3", "140");
         },
         [](QWidget* e) {
             QCOMPARE(Texto(e, "txtSumaMaxima_0"), QStringLiteral("100"));
             QCOMPARE(Texto(e, "txtSumaMinima_3"), QStringLiteral("120"));
         }},
        {"terminaciones", praxi::kTerminaciones,
         [](QWidget* e) {
             prueba::ModificarAciertos(e, "cmdModificar_3", {0, 1});
             prueba::Pulsar(e, "chkFigura_10");
             prueba::Pulsar(e, "chkFigura_9");
             Escribir(e, "txtSumaTerminacionesMinimo", "10");
             Escribir(e, "txtSumaTerminacionesMaximo", "40");
         },
         [](QWidget* e) {
             QCOMPARE(Texto(e, "txtAciertos_3"), QStringLiteral("0,1"));
             QVERIFY(Marcada(e, "chkFigura_9"));
             QCOMPARE(Texto(e, "txtSumaTerminacionesMinimo"), QStringLiteral("10"));
             QCOMPARE(Texto(e, "txtSumaTerminacionesMaximo"), QStringLiteral("40"));
         }},
        {"posiciones", praxi::kPosiciones,
         [](QWidget* e) {
             prueba::ClicCelda(e, 0, 2);
             prueba::ClicCelda(e, 0, 3);
             prueba::ClicCelda(e, 5, 29);
             prueba::ClicCelda(e, 5, 31);
         },
         [](QWidget* e) {
             QVERIFY(Marcada(e, prueba::Celda(0, 3)));
             QVERIFY(Marcada(e, prueba::Celda(5, 29)));
             // 23 is marked but was not clicked in row 5, so its cell must stay unticked.
             QVERIFY(!Marcada(e, prueba::Celda(5, 23)));
         }},
    };
    return casos;
}

// What the evaluators remove on `cfg`, run directly on every bet of its marked numbers.
praxi::EliminadasPorFiltro Esperadas(const praxi::Estado& e) {
    // Rebuilds every bet from the marked numbers and runs the evaluators directly. This does not
    // go through the window's calculation, so comparing the two results checks the filter path end
    // to end.
    const praxi::NumerosJugados jugados = praxi::NumerosJugados::Desde(e.cfg.seleccion);
    const std::vector<praxi::Combinacion> apuestas = praxi::GenerarCombinaciones(jugados.n);
    // One flag per bet, all zero, so that no bet starts out as already eliminated.
    std::vector<uint8_t> eliminada(apuestas.size(), 0);
    praxi::ContextoFiltros c{apuestas, jugados, eliminada};
    praxi::EliminadasPorFiltro r{};
    praxi::AplicarFiltros(e.cfg.chkFiltros, e.cfg.filtros, *e.entradas.grupos, c, r);
    return r;
}

} // namespace

class TestFrmFiltrosIdaVuelta : public QObject {
    Q_OBJECT
private slots:
    void idaYVuelta_data() {
        QTest::addColumn<int>("caso");
        for (size_t i = 0; i < Casos().size(); ++i)
            QTest::addRow("%s", Casos()[i].nombre) << static_cast<int>(i);
    }
    void idaYVuelta() {
        QFETCH(int, caso);
        const Caso& c = Casos()[caso];
        QTemporaryDir dir;
        Ventana v;
        // Twelve marked numbers give 924 bets of six (12 choose 6), which is the total the count
        // checks below use.
        v.MarcarNumeros({2, 3, 5, 7, 8, 11, 13, 17, 19, 23, 29, 31});
        v.ClicCaballo(4);
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, c.filtro);
        c.editar(editor);
        // The edits must pass the closing check without any message, and must leave the filter's
        // switch ticked.
        QVERIFY(prueba::Cerrar(editor));
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QVERIFY(prueba::Interruptor(v, c.filtro));

        v.Clic("lblCalcular");
        v.EsperarCalculo();
        const praxi::EliminadasPorFiltro esperadas = Esperadas(*v.estado);
        // A count strictly between 0 and 924 means the edit removes some bets but not all of them,
        // so the equality below is not trivially true.
        QVERIFY(esperadas[c.filtro] > 0 && esperadas[c.filtro] < 924); // the edit really filters
        QCOMPARE(v.estado->calculo->EliminadasFiltro, esperadas);
        QCOMPARE(v.Control<QLabel>(QStringLiteral("lblNumeroELiminadas_%1").arg(c.filtro))->text(),
                 praxi::ficheros::FormatoMiles(esperadas[c.filtro]));
        // The remaining bets are expected to be 924 minus this filter's count alone, since it is
        // the only switch this test turns on.
        QCOMPARE(v.Texto("txtApuestasCondicionadas"), praxi::ficheros::FormatoMiles(924 - esperadas[c.filtro]));

        // A fixed timestamp, so the two XML texts can differ only in the configuration they hold.
        const QDateTime momento(QDate(2026, 1, 2), QTime(3, 4, 5));
        const QString antes = praxi::ficheros::TextoBaseXML(v.estado->cfg, momento);
        // Queues a "yes" for the next message box and the file name for the next file dialog, both
        // of which saving asks for.
        Mensajes::ResponderSiguiente(true);
        Dialogos::SiguienteFichero(dir.filePath("filtro.xml"));
        v.Pulsar("cmdGuardarBASE");
        // A new BASE turns the switch off, so seeing it on again after loading proves the file
        // restored it, not leftover state.
        v.Control<QAction>("menuNuevaBaseXML")->trigger();
        QVERIFY(!prueba::Interruptor(v, c.filtro));
        Dialogos::SiguienteFichero(dir.filePath("filtro.xml"));
        v.Control<QAction>("menuAbrirBaseXML")->trigger();
        QCOMPARE(praxi::ficheros::TextoBaseXML(v.estado->cfg, momento), antes);
        QVERIFY(prueba::Interruptor(v, c.filtro));

        // The reopened editor reads the state that the loaded BASE restored.
        editor = prueba::AbrirEditor(v, c.filtro);
        c.comprobar(editor);
        QVERIFY(prueba::Cerrar(editor));
    }
};

PRAXI_MAIN_VENTANA(TestFrmFiltrosIdaVuelta)
#include "test_frmFiltros_idavuelta.moc"
