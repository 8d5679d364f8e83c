/*
 * Tests the shared UI services: message boxes, file dialogs, settings, the shell that opens files
 * and finds program data, the key filter for number boxes, and removing a window's close button.
 * Messages, dialogs and shell each have a script mode that records calls and answers them from
 * queued replies instead of showing anything. Most tests turn it on, queue answers, call the
 * service and read back the records. A few drive the real QMessageBox and QFileDialog through a
 * zero-delay timer that acts once the modal loop is running.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "ui/servicios/ajustes.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"
#include "ui/servicios/teclado.h"
#include "ui/servicios/ventanas.h"

using namespace praxi::ui;

class TestServicios : public QObject {
    Q_OBJECT
private slots:
    // Script modes and recorded lists keep their state across test functions, so each test ends
    // with every script off and every list empty.
    void cleanup() {
        Mensajes::ActivarGuion(false);
        Mensajes::LimpiarMostrados();
        Dialogos::ActivarGuion(false);
        Shell::ActivarGuion(false);
        Shell::LimpiarAbiertos();
    }

    void mensajesRegistranTextoEIcono() {
        Mensajes::ActivarGuion(true);
        // The icon comes from the text's prefix. AVISO with or without a space before the colon
        // gives Aviso, ERROR gives Error, and no prefix gives Informacion unless an icon is
        // passed, as in the fifth call.
        Mensajes::Mostrar(nullptr, "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS");
        Mensajes::Mostrar(nullptr, "ERROR: No hay apuestas generadas");
        Mensajes::Mostrar(nullptr, "AVISO : La Base fue importada desde el fichero en ASCII:");
        Mensajes::Mostrar(nullptr, "Fichero guardado");
        Mensajes::Mostrar(nullptr, "Sin prefijo pero fallo", Mensajes::Icono::Error);
        const auto r = Mensajes::Registros();
        QCOMPARE(r.size(), 5);
        QCOMPARE(r[0].icono, Mensajes::Icono::Aviso);
        QCOMPARE(r[1].icono, Mensajes::Icono::Error);
        QCOMPARE(r[2].icono, Mensajes::Icono::Aviso);
        QCOMPARE(r[3].icono, Mensajes::Icono::Informacion);
        QCOMPARE(r[4].icono, Mensajes::Icono::Error);
        QCOMPARE(Mensajes::Mostrados().at(1), QString("ERROR: No hay apuestas generadas"));
    }

    void preguntasConsumenRespuestasYLuegoNo() {
        Mensajes::ActivarGuion(true);
        // Answers are used up in order, one per Preguntar: P1 gets Yes, P2 gets No, and P3 falls
        // back to No.
        Mensajes::ResponderSiguiente(true);
        Mensajes::ResponderSiguiente(false);
        QVERIFY(Mensajes::Preguntar(nullptr, "P1"));
        QVERIFY(!Mensajes::Preguntar(nullptr, "P2"));
        QVERIFY(!Mensajes::Preguntar(nullptr, "P3")); // list ran out: No, the safe default
        const auto r = Mensajes::Registros();
        QCOMPARE(r.size(), 3);
        // Each record keeps whether it was a question and which answer it got.
        QVERIFY(r[0].pregunta && r[0].respuesta);
        QCOMPARE(r[2].icono, Mensajes::Icono::Pregunta);
        // Turning the script on again forgets answers left over from a previous test.
        Mensajes::ResponderSiguiente(true);
        Mensajes::ActivarGuion(true);
        QVERIFY(!Mensajes::Preguntar(nullptr, "P4"));
    }

    void preguntaRealTieneNoPorDefectoYBotonesEnEspanol() {
        auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
        // The translation may fail to install, so the Spanish button text is checked only when it
        // did.
        const bool traducido = InstalarTraduccion(app);
        // Answer the real box by pressing Enter: the default button must be No.
        QTimer::singleShot(0, [traducido] {
            // The zero-delay timer fires inside the message box's modal loop, so the active modal
            // widget is the box that Preguntar opened.
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(caja);
            QCOMPARE(caja->windowTitle(), QString("PRAXILANDOR"));
            QCOMPARE(caja->icon(), QMessageBox::Question);
            // Enter presses the default button, so with No as the default, Enter answers No.
            QVERIFY(caja->defaultButton() == caja->button(QMessageBox::No));
            if (traducido)
                QCOMPARE(caja->button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("Sí"));
            QTest::keyClick(caja, Qt::Key_Return);
        });
        QVERIFY(!Mensajes::Preguntar(nullptr, "¿ DESEA SALIR ?"));
        // A question whose expected answer is Yes takes Enter as Yes, and Escape still as No.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        // The third argument makes Yes the default for this question.
        QVERIFY(Mensajes::Preguntar(nullptr, "¿Desea crearlo?", true));
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QVERIFY(!Mensajes::Preguntar(nullptr, "¿Desea crearlo?", true));
    }

    void filtroQtTraduceParesYAdmiteMinusculas() {
        // Each description|pattern| pair becomes one Qt filter. The upper-case pattern gains its
        // lower-case twin and *.* becomes *, while an empty string yields no filters.
        QCOMPARE(Dialogos::FiltrosQt("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"),
                 QStringList({"Fichero BASE (*.XML *.xml)", "Todos los archivos (*)"}));
        QCOMPARE(Dialogos::FiltroQt("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"),
                 QString("Ficheros de Apuestas (*.TXT *.txt);;Ficheros de Apuestas (*.ASC *.asc)"));
        QCOMPARE(Dialogos::FiltrosQt(""), QStringList());
    }

    void dialogosGuionizadosConservanElIndiceDeFiltro() {
        // Files are queued in order. The first answers the open dialog and reports filter index 2;
        // the empty one answers the save dialog.
        Dialogos::ActivarGuion(true);
        Mensajes::ActivarGuion(true);
        PeticionDialogo p;
        p.titulo = "Abrir una BASE de PRAXILANDOR en XML";
        p.filtro = "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";
        p.indiceFiltro = 1;
        QTemporaryDir dir;
        Dialogos::SiguienteFichero(dir.filePath("mi base.XML"), 2);
        Dialogos::SiguienteFichero(""); // cancel
        QCOMPARE(Dialogos::AbrirFichero(p), dir.filePath("mi base.XML"));
        QCOMPARE(Dialogos::IndiceFiltro(), 2);
        QCOMPARE(Dialogos::CarpetaInicial(), dir.path()); // the next dialog opens there
        PeticionDialogo g;
        g.titulo = "Guardar una BASE de PRAXILANDOR en XML";
        QCOMPARE(Dialogos::GuardarFichero(g), QString());
        QCOMPARE(Dialogos::IndiceFiltro(), 2); // a cancelled dialog leaves the previous index
        // Scripted dialogs record their titles even when they are cancelled.
        QCOMPARE(Dialogos::TitulosMostrados(),
                 QStringList({"Abrir una BASE de PRAXILANDOR en XML", "Guardar una BASE de PRAXILANDOR en XML"}));
    }

    // The questions are asked about the path the program writes, after it adds or changes the
    // extension: typing "base" where "base.xml" exists asks before replacing it; No goes back to
    // the dialog and writes nothing.
    void guardarPreguntaPorLaRutaFinal_data() {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QList<bool>>("respuestas");
        QTest::addColumn<QString>("devuelta");
        QTest::addColumn<int>("dialogos");
        // base with base.xml present asks to replace, and Yes returns base.xml after one dialog.
        // base.txt maps to the existing base.xml and gets No, so nothing is returned. In the last
        // row, No to creating nueva.xml reopens the dialog, and the second answer, Yes, returns
        // nueva.xml after two dialogs.
        QTest::addRow("sin extension, existe, Si") << "base" << true << QList<bool>{true} << "base.xml" << 1;
        QTest::addRow("otra extension, existe, No") << "base.txt" << true << QList<bool>{false} << "" << 2;
        QTest::addRow("no existe, Si crea") << "nueva" << false << QList<bool>{true} << "nueva.xml" << 1;
        QTest::addRow("no existe, No vuelve") << "nueva" << false << QList<bool>{false, true} << "nueva.xml" << 2;
    }
    void guardarPreguntaPorLaRutaFinal() {
        QFETCH(QString, tecleado);
        QFETCH(bool, existe);
        QFETCH(QList<bool>, respuestas);
        QFETCH(QString, devuelta);
        QFETCH(int, dialogos);
        QTemporaryDir dir;
        // This is the path the program writes: the typed name with its extension replaced or
        // added, as the rutaFinal lambda below does.
        const QString final = dir.filePath(QFileInfo(tecleado).completeBaseName() + ".xml");
        if (existe) {
            QFile f(final);
            // Opening for writing creates an empty file, which is enough for the path to exist.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Dialogos::ActivarGuion(true);
        Mensajes::ActivarGuion(true);
        Mensajes::LimpiarMostrados();
        for (bool r : respuestas)
            Mensajes::ResponderSiguiente(r);
        Dialogos::SiguienteFichero(dir.filePath(tecleado));
        Dialogos::SiguienteFichero(dir.filePath(tecleado)); // the dialog shown again after a No
        PeticionDialogo p;
        p.titulo = "Guardar";
        // The lambda keeps the folder and the base name and forces .xml, so base.txt becomes
        // base.xml.
        p.rutaFinal = [](const QString& r) {
            return QFileInfo(r).path() + "/" + QFileInfo(r).completeBaseName() + ".xml";
        };
        const QString ruta = Dialogos::GuardarFichero(p);
        QCOMPARE(ruta, devuelta.isEmpty() ? QString() : dir.filePath(devuelta));
        QCOMPARE(Dialogos::TitulosMostrados().size(), dialogos + (ruta.isEmpty() ? 1 : 0));
        const QString pregunta = existe ? Dialogos::PreguntaReemplazar(final) : Dialogos::PreguntaCrear(final);
        // The first recorded message is the first question, and its text must match the service's
        // own wording for the final path.
        QCOMPARE(Mensajes::Mostrados().first(), pregunta);
        QVERIFY(Mensajes::Registros().first().pregunta);
        // Creating the name just typed is the expected answer; replacing a file never is.
        QCOMPARE(Mensajes::Registros().first().siPorDefecto, !existe);
        Mensajes::ActivarGuion(false);
    }

    void dialogoRealUsaYGuardaElIndiceDeFiltro() {
        QTemporaryDir carpeta;
        const QString ruta = QDir(carpeta.path()).filePath("apuestas.txt");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Dialogos::ActivarGuion(false);
        PeticionDialogo p;
        p.titulo = "Abrir Fichero";
        p.filtro =
            "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|";
        p.indiceFiltro = 2;
        QString filtroInicial;
        // This runs while AbrirFichero has the real dialog open. It notes the initial filter,
        // picks the first filter, selects the file and accepts.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            QCOMPARE(dialogo->windowTitle(), QString("Abrir Fichero"));
            filtroInicial = dialogo->selectedNameFilter();
            dialogo->selectNameFilter(dialogo->nameFilters().at(0));
            dialogo->selectFile(ruta);
            static_cast<QDialog*>(dialogo)->accept(); // QFileDialog::accept, as the Open button does
        });
        QCOMPARE(Dialogos::AbrirFichero(p), ruta);
        // Filter indices count from 1. Index 2 opened the dialog on the second filter, the ASC
        // one, and picking the first filter reads back as 1.
        QCOMPARE(filtroInicial, QString("Ficheros de Apuestas (*.ASC *.asc)"));
        QCOMPARE(Dialogos::IndiceFiltro(), 1);
        // The folder is remembered for the next run too.
        QCOMPARE(Ajustes::Leer("dialogos/carpeta").toString(), carpeta.path());
    }

    // A settings file that is a named pipe (QSettings would wait on it for ever) or far larger than
    // any the program writes is neither read nor replaced: the defaults stand.
    void ajustesNoUsanUnFicheroAjeno_data() {
        QTest::addColumn<bool>("tubo");
        QTest::addRow("tubería") << true;
        QTest::addRow("demasiado grande") << false;
    }
    void ajustesNoUsanUnFicheroAjeno() {
        QFETCH(bool, tubo);
        QTemporaryDir raiz;
        const QByteArray anterior = qgetenv("PRAXILANDOR_DIR");
        // PRAXILANDOR_DIR redirects the program folder, so the settings file lands in a temporary
        // directory. The old value is restored at the end.
        qputenv("PRAXILANDOR_DIR", raiz.path().toUtf8());
        const QString ruta = Ajustes::Ruta();
        if (tubo) {
            // The named pipe takes the place of the settings file.
            QVERIFY(mkfifo(QFile::encodeName(ruta).constData(), 0600) == 0);
        } else {
            QFile f(ruta);
            // A valid key is written first and the file is then grown to 64 MiB, so its size alone
            // makes it foreign.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[dialogos]\ncarpeta=/tmp\n") > 0);
            QVERIFY(f.resize(64 * 1024 * 1024));
        }
        QCOMPARE(Ajustes::Leer("dialogos/carpeta", QStringLiteral("ninguna")).toString(), QStringLiteral("ninguna"));
        Ajustes::Escribir("dialogos/carpeta", QStringLiteral("/otra"));
        // After Escribir, the pipe is still not a regular file and the large file keeps its exact
        // size, so neither was replaced.
        QCOMPARE(QFileInfo(ruta).isFile(), !tubo);
        if (!tubo)
            QCOMPARE(QFileInfo(ruta).size(), qint64{64} * 1024 * 1024);
        qputenv("PRAXILANDOR_DIR", anterior);
    }

    void carpetaProgramaRespetaLaVariable() {
        QTemporaryDir raiz;
        const QString carpeta = QDir(raiz.path()).filePath("nueva/sub");
        const QByteArray anterior = qgetenv("PRAXILANDOR_DIR");
        qputenv("PRAXILANDOR_DIR", carpeta.toUtf8());
        // The variable's path comes back cleaned, and the folder is created if absent, including
        // its missing nueva parent.
        QCOMPARE(Shell::CarpetaPrograma(), QDir::cleanPath(carpeta));
        QVERIFY(QDir(carpeta).exists()); // created when missing
        QCOMPARE(Shell::RutaPrograma("ayudaPRAXILANDOR.pdf"), QDir(carpeta).filePath("ayudaPRAXILANDOR.pdf"));
        qputenv("PRAXILANDOR_DIR", anterior);
    }

    // The manual is found in the program folder, beside the executable, or in the installed data
    // folder next to bin/, in that order.
    void datosDelProgramaEnSusTresCarpetas() {
        // The process id in the name makes the file unique to this run.
        const QString nombre = QStringLiteral("datos_prueba_%1.pdf").arg(QCoreApplication::applicationPid());
        const QString ejecutable = QCoreApplication::applicationDirPath();
        const QString instalada = QDir::cleanPath(ejecutable + "/../share/praxilandor");
        // The folders are listed from lowest to highest priority. Each is filled in turn, and the
        // newest copy must win, which shows the program folder comes before the executable's
        // folder, and that one before the installed folder.
        const QStringList carpetas{instalada, ejecutable, Shell::CarpetaPrograma()};
        // With no copy anywhere, the lookup returns an empty string.
        QVERIFY(Shell::BuscarDatos(nombre).isEmpty());
        QDir().mkpath(instalada);
        for (const QString& carpeta : carpetas) {
            QFile f(QDir(carpeta).filePath(nombre));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QCOMPARE(Shell::BuscarDatos(nombre), QDir(carpeta).filePath(nombre));
        }
        // All copies are removed, then the installed folder, which rmpath deletes only if it is
        // empty.
        for (const QString& carpeta : carpetas)
            QFile::remove(QDir(carpeta).filePath(nombre));
        QDir().rmpath(instalada);
    }

    void shellGuionizadoRegistraYFallaSinFichero() {
        QTemporaryDir carpeta;
        const QString existe = QDir(carpeta.path()).filePath("PRAXILANDOR_INFORME.txt");
        QFile f(existe);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        Shell::ActivarGuion(true);
        // In script mode an existing file opens and a missing one fails.
        QVERIFY(Shell::AbrirFichero(existe));
        QVERIFY(!Shell::AbrirFichero(QDir(carpeta.path()).filePath("ayudaPRAXILANDOR.pdf")));
        QVERIFY(Shell::AbrirUrl("https://praxilandor.example.org"));
        QVERIFY(!Shell::AbrirUrl("file:///etc/passwd")); // only web addresses
        // Every call is recorded, failed ones included: two files and two addresses make four
        // entries.
        QCOMPARE(Shell::Abiertos().size(), 4);
        QCOMPARE(Shell::Abiertos().at(0), existe);
        // The second argument keeps script mode on but makes opening fail, so both the existing
        // file and the web address are refused.
        Shell::ActivarGuion(true, false);
        QVERIFY(!Shell::AbrirFichero(existe));
        QVERIFY(!Shell::AbrirUrl("https://praxilandor.example.org"));
    }

    void filtroTeclas_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("pitidos");
        // Mode 1 takes digits only and beeps on other keys, so 1a2 3 leaves 123 with two beeps.
        // Mode 8 allows a leading sign and drops a sign after a digit without a beep. Mode 17
        // keeps the digits and beeps on the comma.
        QTest::addRow("modo 1: cifras") << 1 << "1a2 3"
                                        << "123" << 2;
        QTest::addRow("modo 1: sin signos") << 1 << "-5"
                                            << "5" << 1;
        QTest::addRow("modo 8: signo primero") << 8 << "-5"
                                               << "-5" << 0;
        QTest::addRow("modo 8: signo tras cifra, sin pitido") << 8 << "5-+"
                                                              << "5" << 0;
        QTest::addRow("modo 8: letra pita") << 8 << "x"
                                            << "" << 1;
        QTest::addRow("modo 17: cifras") << 17 << "4,2"
                                         << "42" << 1;
    }
    void filtroTeclas() {
        QFETCH(int, modo);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        QFETCH(int, pitidos);
        QLineEdit caja;
        // Instalar returns the filter so its beep count can be read.
        FiltroTeclas* filtro = FiltroTeclas::Instalar(&caja, modo);
        QTest::keyClicks(&caja, teclas);
        QCOMPARE(caja.text(), texto);
        QCOMPARE(filtro->Pitidos(), pitidos);
    }

    void filtroTeclasEnterYEdicion() {
        QLineEdit uno, diecisiete;
        FiltroTeclas* f1 = FiltroTeclas::Instalar(&uno, 1);
        FiltroTeclas::Instalar(&diecisiete, 17);
        QSignalSpy intro1(&uno, &QLineEdit::returnPressed);
        QSignalSpy intro17(&diecisiete, &QLineEdit::returnPressed);
        // In mode 1, Return is refused with a beep and returnPressed never fires; mode 17 lets it
        // through.
        QTest::keyClick(&uno, Qt::Key_Return);
        QTest::keyClick(&diecisiete, Qt::Key_Return);
        QCOMPARE(intro1.count(), 0);
        QCOMPARE(f1->Pitidos(), 1);
        QCOMPARE(intro17.count(), 1);
        // Editing keys still work: Backspace, cursor movement and Delete.
        QTest::keyClicks(&uno, "1234");
        QTest::keyClick(&uno, Qt::Key_Backspace);
        QTest::keyClick(&uno, Qt::Key_Home);
        QTest::keyClick(&uno, Qt::Key_Delete);
        // Typing 1234 and pressing Backspace leaves 123; Home and then Delete remove the 1,
        // leaving 23 with no new beep.
        QCOMPARE(uno.text(), QString("23"));
        QCOMPARE(f1->Pitidos(), 1);
    }

    // Paste from the context menu and drops go through QLineEdit::insert: a box never holds a
    // non-number, whatever the route.
    void pegarYSoltarSoloCifras_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("queda");
        // A paste is all or nothing: 123 is appended to 7, but 12a, a sign in mode 1, or a leading
        // space in mode 17 leaves 7 as it was. In mode 8, a leading sign pasted before 7 gives
        // -57.
        QTest::addRow("cifras") << 1 << "123"
                                << "7123";
        QTest::addRow("letras") << 1 << "12a"
                                << "7";
        QTest::addRow("signo en modo 1") << 1 << "-5"
                                         << "7";
        QTest::addRow("espacios") << 17 << " 5"
                                  << "7";
        QTest::addRow("signo delante en modo 8") << 8 << "-5"
                                                 << "-57";
    }
    void pegarYSoltarSoloCifras() {
        QFETCH(int, modo);
        QFETCH(QString, pegado);
        QFETCH(QString, queda);
        QLineEdit caja;
        FiltroTeclas::Instalar(&caja, modo);
        QTest::keyClicks(&caja, "7");
        // A sign is allowed only at the start, so the cursor is moved there first.
        if (modo == 8 && pegado.startsWith('-'))
            caja.setCursorPosition(0);
        caja.insert(pegado); // what paste and drop do
        QCOMPARE(caja.text(), queda);
        // The same insert is repeated through the clipboard and paste(), starting again from 7
        // with the cursor placed the same way.
        QApplication::clipboard()->setText(pegado);
        caja.setText("7");
        caja.setCursorPosition(modo == 8 && pegado.startsWith('-') ? 0 : 1);
        caja.paste();
        QCOMPARE(caja.text(), queda);
    }

    void quitarCerrarDejaLaBarraDeTitulo() {
        QWidget ventana;
        ventana.show();
        // QuitarCerrar clears only the close hint: the window stays shown and keeps its title bar.
        QuitarCerrar(&ventana);
        QVERIFY(ventana.isVisible());
        QVERIFY(!(ventana.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(ventana.windowFlags() & Qt::WindowTitleHint);
    }
};

QTEST_MAIN(TestServicios)
#include "test_servicios.moc"
