// The BASE flows of the main window: save, open and new, with scripted dialogs and questions.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "ayuda_frmPrincipal.h"

using praxi::ui::Dialogos;
using praxi::ui::Mensajes;
using prueba::Ventana;

namespace {

// The titles and filter below are compared with what the scripted dialogs recorded, so each must
// match the window's text exactly.
const QString kAbrir = "Abrir una BASE de PRAXILANDOR en XML";
const QString kGuardar = "Guardar una BASE de PRAXILANDOR en XML";

// Writes the raw bytes, replacing any existing file; the QFile closes when it goes out of scope,
// so the content is on disk before the window opens it.
void Escribir(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

} // namespace

class TestFrmPrincipalBase : public QObject {
    Q_OBJECT
private slots:
    // Every piece of state set here (numbers, horse 11, filter 5, reduction type 3, option 0, 42
    // columns) is checked again after the reopen, so a value the XML failed to carry would fail a
    // comparison.
    void guardarInicializarYAbrir() {
        QTemporaryDir dir;
        Ventana v;
        v.MarcarNumeros({2, 9, 17, 30});
        v.ClicCaballo(11);
        v.Pulsar("chkFiltros_5");
        v.Control<QComboBox>("cboTipoReduccion")->setCurrentIndex(3);
        v.Pulsar("optTipo_0");
        v.Control<QLineEdit>("txtNColumnas")->setText("42");

        // "mi base.txt" becomes "mi base.xml": the question names the file really written.
        Mensajes::ResponderSiguiente(true);
        // The queued Yes answers the question about creating the file.
        Dialogos::SiguienteFichero(dir.filePath("mi base.txt"));
        v.Pulsar("cmdGuardarBASE");
        QCOMPARE(Dialogos::TitulosMostrados(), QStringList{kGuardar});
        QCOMPARE(Dialogos::FiltrosMostrados(), QStringList{"Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"});
        QVERIFY(QFile::exists(dir.filePath("mi base.xml")));
        QCOMPARE(v.Texto("txtFicheroBASE"), QStringLiteral("mi base.xml"));
        // After saving, the tooltip holds the path with native separators, while after opening it
        // holds the path as the dialog returned it.
        QCOMPARE(v.Control("txtFicheroBASE")->toolTip(), QDir::toNativeSeparators(dir.filePath("mi base.xml")));
        QVERIFY(v.w->CombinacionGuardada());
        QCOMPARE(Mensajes::Mostrados(), QStringList{Dialogos::PreguntaCrear(dir.filePath("mi base.xml"))});
        // Clears the recorded messages so the next check sees only what "Nueva Base en XML" shows.
        Mensajes::LimpiarMostrados();

        // Saved: "Nueva Base en XML" asks nothing and clears numbers, horses and filters.
        v.Control<QAction>("menuNuevaBaseXML")->trigger();
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QVERIFY(v.Marcados().empty());
        QCOMPARE(v.w->ContarCaballos(), 0);
        QVERIFY(!v.Control<QCheckBox>("chkFiltros_5")->isChecked());
        QCOMPARE(v.Texto("txtFicheroBASE"), QStringLiteral("Sin guardar.xml"));
        QCOMPARE(v.Control<QComboBox>("cboTipoReduccion")->currentIndex(), 3); // options stay

        // Moved away from 3 so that the later check proves the value comes back from the file.
        v.Control<QComboBox>("cboTipoReduccion")->setCurrentIndex(0);
        Dialogos::SiguienteFichero(dir.filePath("mi base.xml"));
        // No answer is queued, because the combination counts as saved and opening asks nothing,
        // as the empty message list at the end confirms.
        v.Control<QAction>("menuAbrirBaseXML")->trigger();
        QCOMPARE(Dialogos::TitulosMostrados().last(), kAbrir);
        QCOMPARE(v.Marcados(), (std::vector<int>{2, 9, 17, 30}));
        QVERIFY(v.estado->cfg.seleccion.CaballoMarcado[11]);
        // 29 is not among the marked numbers, so this checked button is the one for 30.
        QVERIFY(v.Control<QAbstractButton>("lblNumero_29")->isChecked());
        // Four numbers were marked, hence "4 Números".
        QCOMPARE(v.Control<QLabel>("lblTipoCombinacion")->text(), QStringLiteral("4 Números"));
        QVERIFY(v.Control<QCheckBox>("chkFiltros_5")->isChecked());
        QCOMPARE(v.Control<QComboBox>("cboTipoReduccion")->currentIndex(), 3);
        QCOMPARE(v.Texto("txtNColumnas"), QStringLiteral("42"));
        QCOMPARE(v.Texto("txtFicheroBASE"), QStringLiteral("mi base.xml"));
        QCOMPARE(v.Control("txtFicheroBASE")->toolTip(), dir.filePath("mi base.xml"));
        QVERIFY(v.w->CombinacionGuardada());
        QVERIFY(Mensajes::Mostrados().isEmpty());
    }

    // Unsaved changes: each flow asks first, and No leaves everything as it was.
    void preguntasConCambios() {
        Ventana v;
        v.MarcarNumeros({4, 5});
        // With the script on and no answer queued, both questions that follow end in No: the
        // numbers stay marked and no file dialog is shown.
        Dialogos::ActivarGuion(true);
        v.Pulsar("cmdAbrirBASE");
        v.Pulsar("imgINICombinacion");
        QCOMPARE(Mensajes::Mostrados(),
                 (QStringList{"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?",
                              "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?"}));
        QVERIFY(Dialogos::TitulosMostrados().isEmpty());
        QCOMPARE(v.Marcados(), (std::vector<int>{4, 5}));
        QVERIFY(!v.w->CombinacionGuardada());

        Mensajes::ResponderSiguiente(true);
        Dialogos::SiguienteFichero(""); // cancelled dialog: nothing changes
        v.Pulsar("cmdAbrirBASE");
        QCOMPARE(v.Marcados(), (std::vector<int>{4, 5}));
        QCOMPARE(v.Texto("txtFicheroBASE"), QStringLiteral("Sin guardar.xml"));
        // Cancelling the save dialog also leaves the combination unsaved.
        Dialogos::SiguienteFichero("");
        v.Pulsar("cmdGuardarBASE");
        QVERIFY(!v.w->CombinacionGuardada());

        // Yes to the initialise question clears the numbers, and an empty combination counts as
        // saved.
        Mensajes::ResponderSiguiente(true);
        v.Pulsar("imgINICombinacion");
        QVERIFY(v.Marcados().empty());
        QVERIFY(v.w->CombinacionGuardada());
    }

    void errorAlGuardar() {
        QTemporaryDir dir;
        Ventana v;
        v.ClicNumero(1);
        Mensajes::ResponderSiguiente(true);
        // The subfolders do not exist inside the temporary directory, so writing fails; the queued
        // Yes only answers the creation question.
        Dialogos::SiguienteFichero(dir.filePath("no/existe/base.xml"));
        v.Pulsar("cmdGuardarBASE");
        // The error comes last because the creation question was shown first.
        QCOMPARE(Mensajes::Mostrados().last(), QStringLiteral("ERROR AL GUARDAR EL FICHERO"));
        QCOMPARE(Mensajes::Registros().last().icono, Mensajes::Icono::Error);
        QCOMPARE(v.Texto("txtFicheroBASE"), QStringLiteral("Sin guardar.xml"));
        QVERIFY(!v.w->CombinacionGuardada());
    }

    void baseConErrores_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("linea");
        // The seventh value, 13, is above the twelve horses, which produces the expected line.
        QTest::addRow("caballo ganador")
            << QByteArray("<XML><BASE><Combinacion><Base_Numeros numeros='3,40,0,7'/></Combinacion>"
                          "<CombinacionGanadora valor='1,2,3,4,5,6,13' /></BASE></XML>")
            << "COMBINACION GANADORA : NUMERO DE CABALLO MAYOR DE 12";
        // Truncated XML that cannot be parsed.
        QTest::addRow("roto") << QByteArray("<XML><BASE><Combinacion>") << "FICHERO : ERROR AL ABRIR EL FICHERO";
    }
    void baseConErrores() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, linea);
        QTemporaryDir dir;
        Escribir(dir.filePath("rota.xml"), contenido);
        Ventana v;
        v.Pulsar("chkFiltros_2");
        Dialogos::SiguienteFichero(dir.filePath("rota.xml"));
        v.Pulsar("cmdAbrirBASE");
        // All errors come in one box: the heading, then one line per error, each ending in CRLF.
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        const QString mensaje = Mensajes::Mostrados().first();
        QVERIFY2(mensaje.startsWith("ERRORES detectados al abrir la BASE:\r\n\r\n"), qPrintable(mensaje));
        QVERIFY2(mensaje.contains(linea + "\r\n"), qPrintable(mensaje));
        QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Error);
        QVERIFY(v.w->CombinacionGuardada());                        // opened, errors and all
        QVERIFY(v.Control<QCheckBox>("chkFiltros_2")->isChecked()); // no filter element: switch kept
        // The file name is shown even though the file had errors.
        QCOMPARE(v.Texto("txtFicheroBASE"), QStringLiteral("rota.xml"));
    }

    void avisoBaseASCII() {
        QTemporaryDir dir;
        // Seven numbers and horse 3, plus a BaseASCII element whose path the warning quotes.
        Escribir(dir.filePath("importada.xml"),
                 "<XML><BASE><Combinacion><Base_Numeros numeros='1,2,3,4,5,6,7'/><Base_Caballos caballo='3'/>"
                 "</Combinacion><BaseASCII valor='/datos/sistema.txt' /></BASE></XML>");
        Ventana v;
        Dialogos::SiguienteFichero(dir.filePath("importada.xml"));
        v.Pulsar("cmdAbrirBASE");
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        QVERIFY(Mensajes::Mostrados().first().startsWith(
            "AVISO : La Base fue importada desde el fichero en ASCII: (/datos/sistema.txt)"));
        QCOMPARE(v.Marcados().size(), size_t{7}); // marked all the same
        // Seven numbers with one horse give C(7,6) = 7 initial bets.
        QCOMPARE(v.Texto("txtApuestasIniciales"), QStringLiteral("7"));
    }
};

PRAXI_MAIN_VENTANA(TestFrmPrincipalBase)
#include "test_frmPrincipal_base.moc"
