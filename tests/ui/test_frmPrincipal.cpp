// The main window: editing the selection, the counters, the options, the origin switch, the
// filter panel, help and closing.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSet>

#include "ayuda_frmPrincipal.h"
#include "files/formato.h"
#include "ui/ayuda/frmManual.h"
#include "ui/servicios/ajustes.h"

using praxi::ui::Mensajes;
using prueba::Ventana;

// Each slot builds its own prueba::Ventana. The Mensajes calls queue the answer to the next
// question and read back the texts shown, which lets each test follow the window's questions in
// order.
class TestFrmPrincipal : public QObject {
    Q_OBJECT
private slots:
    // Assistive technology hears a distinct name for every control, and the numbers and horses
    // are checkable buttons that say whether they are marked.
    void nombresAccesibles() {
        // Marking 5 first makes lblNumero_4 checked, so the accessible checked state is tested on
        // a real mark.
        Ventana v;
        v.ClicNumero(5);
        // Maps each accessible name to the first control that used it, so a duplicate reports both
        // object names.
        QHash<QString, QString> vistos;
        for (QObject* o : prueba::Controles(v)) {
            auto* w = qobject_cast<QWidget*>(o);
            // Non-widget objects and widgets without an object name are skipped; only named
            // widgets must carry a unique, non-blank name.
            if (w == nullptr || w->objectName().isEmpty())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a != nullptr, qPrintable(w->objectName()));
            const QString nombre = a->text(QAccessible::Name);
            QVERIFY2(!nombre.trimmed().isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!vistos.contains(nombre),
                     qPrintable(w->objectName() + " y " + vistos.value(nombre) + " se llaman " + nombre));
            vistos.insert(nombre, w->objectName());
        }
        // Grid controls are zero-based: lblNumero_4 is number 5 and lblNumeroCaballo_2 is horse 3.
        QAccessibleInterface* cinco = QAccessible::queryAccessibleInterface(v.Control("lblNumero_4"));
        QCOMPARE(cinco->text(QAccessible::Name), QStringLiteral("Número 5"));
        QVERIFY(cinco->state().checkable);
        QVERIFY(cinco->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(v.Control("lblNumero_5"))->state().checked);
        QCOMPARE(QAccessible::queryAccessibleInterface(v.Control("lblNumeroCaballo_2"))->text(QAccessible::Name),
                 QStringLiteral("Caballo 3"));
        // Qt's own button for the tools that do not fit is named too.
        QVERIFY(!v.Control("qt_toolbar_ext_button")->accessibleName().isEmpty());
    }

    // Tab reaches a filter's name, Return or Space opens its editor.
    void filtrosConTeclado_data() {
        // Both keys run the same steps; only the key that opens the editor differs.
        QTest::addColumn<int>("tecla");
        QTest::addRow("Intro") << int(Qt::Key_Return);
        QTest::addRow("Espacio") << int(Qt::Key_Space);
    }
    void filtrosConTeclado() {
        QFETCH(int, tecla);
        Ventana v;
        // menuFiltros marks the same seven numbers before it opens a filter editor.
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        auto* nombre = v.Control<QLabel>("lblFiltro_2");
        QCOMPARE(nombre->focusPolicy(), Qt::StrongFocus);
        QVERIFY(nombre->styleSheet().contains(QStringLiteral(":focus")));
        // Key events only move focus inside an active window, so the test waits for activation
        // before Tab is sent.
        QApplication::setActiveWindow(v.w.get());
        QVERIFY(QTest::qWaitForWindowActive(v.w.get()));
        v.Control("chkFiltros_2")->setFocus();
        // Tab from the filter's check box must land on its name label, which is why the label
        // needs StrongFocus, as checked above.
        QTest::keyClick(v.Control("chkFiltros_2"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nombre);
        QTest::keyClick(nombre, static_cast<Qt::Key>(tecla));
        // The editor is modal, so it is found as the active modal widget; the QPointer turns null
        // if Escape deletes it.
        QPointer<QWidget> editor = QApplication::activeModalWidget();
        QVERIFY(editor && editor != v.w.get());
        QTest::keyClick(editor, Qt::Key_Escape);
        // Flushing deferred deletions lets an editor destroyed through deleteLater disappear
        // before the check, which accepts either a deleted editor or a hidden one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor.isNull() || !editor->isVisible());
    }

    // The "Filtros" menu opens each editor, as its name does.
    void menuFiltros() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        auto* menu = v.Control<QMenu>("menuFiltros");
        // There is one menu entry per filter, so the action count must equal kNumFiltros.
        QCOMPARE(menu->actions().size(), praxi::kNumFiltros);
        QVERIFY(menu->menuAction()->text().contains(QStringLiteral("&Filtros")));
        v.Control<QAction>("menuFiltro_2")->trigger();
        QPointer<QWidget> editor = QApplication::activeModalWidget();
        QVERIFY(editor && editor != v.w.get());
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor.isNull() || !editor->isVisible());
    }

    // Every item of every menu has its own access key within its menu, so one letter opens it;
    // printing and the guarantees have their shortcuts.
    void teclasDeMenu() {
        Ventana v;
        // Only the menu bar's direct child menus are checked, and at least five of them are
        // expected.
        const auto menus = v.w->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        QVERIFY(menus.size() >= 5);
        for (const QMenu* menu : menus) {
            QSet<QChar> teclas;
            for (const QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                // QKeySequence::mnemonic returns an empty sequence when the text has no '&' access
                // key, which fails the check with the text as its message.
                const QKeySequence tecla = QKeySequence::mnemonic(a->text());
                QVERIFY2(!tecla.isEmpty(), qPrintable(a->text()));
                // The letter after the first '&' is compared in lower case, so "&Abrir" and
                // "&archivo" in one menu would clash.
                const QChar letra = a->text().at(a->text().indexOf(QLatin1Char('&')) + 1).toLower();
                QVERIFY2(!teclas.contains(letra), qPrintable(menu->title() + QStringLiteral(": ") + a->text()));
                teclas.insert(letra);
            }
        }
        QCOMPARE(v.Control<QAction>("menuImprimirCombinacion")->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(v.Control<QAction>("menuGarantiasYPremios")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    }

    // Results are read by their value, with what they are as the description; the big button
    // is named without the blanks that space its icon.
    void valoresAccesibles() {
        Ventana v;
        // Seven numbers with one horse give 7 initial bets, the value that the accessible name of
        // txtApuestasIniciales reports below.
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        v.ClicCaballo(4);
        v.Pulsar("lblCalcular");
        v.EsperarCalculo();
        // Reads one accessible text of a control looked up by its object name.
        const auto texto = [&v](const char* nombre, QAccessible::Text t) {
            return QAccessible::queryAccessibleInterface(v.Control(QString::fromLatin1(nombre)))->text(t);
        };
        QCOMPARE(texto("lblCalcular", QAccessible::Name), QStringLiteral("Calcular Combinación"));
        QCOMPARE(texto("txtApuestasIniciales", QAccessible::Name), QStringLiteral("Apuestas Iniciales: 7"));
        QCOMPARE(texto("txtApuestasReducidas", QAccessible::Description), QStringLiteral("Apuestas Reducidas"));
        // A result label's accessible name is its visible text, and its description says which
        // filter eliminated the bets.
        QCOMPARE(texto("lblNumeroELiminadas_0", QAccessible::Name), v.Control<QLabel>("lblNumeroELiminadas_0")->text());
        QVERIFY(texto("lblNumeroELiminadas_0", QAccessible::Description).startsWith(QStringLiteral("Eliminadas por ")));
    }

    // "Desde fichero" shows the file row in room kept for it: the window keeps one size.
    void unTamanoParaAmbosOrigenes() {
        Ventana v;
        QVERIFY(QTest::qWaitForWindowExposed(v.w.get()));
        // The size on the default origin; switching to the file origin and back must both leave
        // the window at exactly this size.
        const QSize cero = v.w->size();
        prueba::Captura(v.w.get(), "pantalla-principal.png");
        v.Pulsar("optBase_1");
        // The short waits let queued layout changes apply before the sizes are compared.
        QTest::qWait(20);
        QCOMPARE(v.w->size(), cero);
        prueba::Captura(v.w.get(), "pantalla-principal-fichero.png");
        QVERIFY(v.Control("txtFicheroASCII")->isVisible());
        v.Pulsar("optBase_0");
        QTest::qWait(20);
        QCOMPARE(v.w->size(), cero);
    }

    // The starting state: nothing marked, six numbers per bet, reduction "6 (n)", cycles on, the
    // file row hidden, and every report button, tool and menu action enabled.
    void cargaInicial() {
        Ventana v;
        QCOMPARE(v.w->windowTitle(), QStringLiteral("PRAXILANDOR ") + QString::fromUtf8(praxi::kVersionPrograma));
        QCOMPARE(v.Control<QLabel>("lblTipoCombinacion")->text(), QStringLiteral("0 Números"));
        QCOMPARE(v.Control<QLabel>("lblNumeroCaballos")->text(), QStringLiteral("0 Caballos"));
        QCOMPARE(v.Control<QComboBox>("cboNumeros")->currentText(), QStringLiteral("6"));
        QCOMPARE(v.Control<QComboBox>("cboTipoReduccion")->currentText(), QStringLiteral("6 (n)"));
        // A new window shows a default file name but counts as saved, so closing it asks nothing,
        // as cerrarConCambios relies on.
        QCOMPARE(v.Texto("txtFicheroBASE"), QStringLiteral("Sin guardar.xml"));
        QVERIFY(v.w->CombinacionGuardada());
        QVERIFY(!v.Control("txtNColumnas")->isEnabled());
        QVERIFY(v.Control<QCheckBox>("chkActivarCiclos")->isChecked());
        QVERIFY(!v.Control("txtFicheroASCII")->isVisible());
        QVERIFY(v.Control("cmdImprimirInformeApuestas")->isEnabled());
        QVERIFY(v.Control("cmdVerInformeEliminadas")->isEnabled());
        QVERIFY(v.Control<QAction>("menuCalcularCombinacion")->isEnabled());
        // Each name is passed to QVERIFY2, so a failure says which action was disabled.
        for (const char* nombre : {"menuEscrutador", "menuAnalisis", "menuGeneradorApuestas", "menuImprimirCombinacion",
                                   "menuSistemasPropios"})
            QVERIFY2(v.Control<QAction>(QString::fromLatin1(nombre))->isEnabled(), nombre);
        for (const char* nombre :
             {"imgEscrutador_boton", "imgAnalisis_boton", "imgImprimir_boton", "imgSistemasPropios_boton"})
            QVERIFY2(v.Control(QString::fromLatin1(nombre))->isEnabled(), nombre);
        QVERIFY(v.Control("cmdGeneradorApuestas")->isEnabled());
    }

    void ajustesDeImpresionAlCargar() {
        // config_imp.txt in the program folder is read when the window is created. Its three lines
        // give height, width and orientation, and the padded " 900 " with CRLF endings must still
        // parse as 900.
        QFile f(QDir(praxi::ui::Shell::CarpetaPrograma()).filePath("config_imp.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1200\r\n 900 \r\n1\r\n");
        f.close();
        Ventana v;
        QCOMPARE(v.w->AjustesImpresion().AlturaReverso, 1200);
        QCOMPARE(v.w->AjustesImpresion().AnchuraReverso, 900);
        QCOMPARE(v.w->AjustesImpresion().OrientacionReverso, 1);
        // The file is removed so that windows in later tests do not load these values.
        f.remove();
    }

    void marcarConClics() {
        Ventana v;
        // Marking numbers changes the selection, so the window no longer counts as saved.
        v.MarcarNumeros({1, 6, 31});
        v.ClicCaballo(12);
        QCOMPARE(v.Marcados(), (std::vector<int>{1, 6, 31}));
        // CaballoMarcado is indexed by the same horse number passed to ClicCaballo, here 12.
        QVERIFY(v.estado->cfg.seleccion.CaballoMarcado[12]);
        QCOMPARE(v.Control<QLabel>("lblTipoCombinacion")->text(), QStringLiteral("3 Números"));
        QCOMPARE(v.Control<QLabel>("lblNumeroCaballos")->text(), QStringLiteral("1 Caballos"));
        QVERIFY(!v.w->CombinacionGuardada());
        // Clicking a marked number again unmarks it: 6 leaves the selection.
        v.ClicNumero(6);
        QCOMPARE(v.Marcados(), (std::vector<int>{1, 31}));
        v.ClicCaballo(3); // any number of horses may be marked here
        QCOMPARE(v.Control<QLabel>("lblNumeroCaballos")->text(), QStringLiteral("2 Caballos"));
    }

    // Rows and columns follow the grid layout: row r holds r+1, r+9, r+17 and r+25 up to 31, and
    // column c holds 8c+1 to 8c+8. Row 7 is therefore 8, 16, 24 and column 3 is 25 to 31.
    void filasYColumnas_data() {
        QTest::addColumn<QList<int>>("antes");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QList<int>>("despues");
        QTest::addRow("fila 7 marca") << QList<int>{} << "imgINIFila_7" << QList<int>{8, 16, 24};
        QTest::addRow("fila 0 marca") << QList<int>{9} << "imgINIFila_0" << QList<int>{1, 9, 17, 25};
        // In these rows a line is cleared when its first number is marked and filled otherwise.
        // Row 0 clears from {1, 17, 30} but fills from {9}; column 0 clears from {1} but fills
        // from {2, 9}.
        QTest::addRow("fila 0 desmarca") << QList<int>{1, 17, 30} << "imgINIFila_0" << QList<int>{30};
        QTest::addRow("columna 3 marca") << QList<int>{} << "imgINIColumna_3" << QList<int>{25, 26, 27, 28, 29, 30, 31};
        QTest::addRow("columna 0 desmarca") << QList<int>{1} << "imgINIColumna_0" << QList<int>{};
        QTest::addRow("columna 0 marca") << QList<int>{2, 9} << "imgINIColumna_0"
                                         << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        // imgALLNumeros marks all 31 numbers, whatever was marked before; imgININumeros clears
        // every number.
        QTest::addRow("todos") << QList<int>{} << "imgALLNumeros" << [] {
            QList<int> l;
            for (int n = 1; n <= 31; ++n)
                l << n;
            return l;
        }();
        QTest::addRow("ninguno") << QList<int>{4, 20} << "imgININumeros" << QList<int>{};
    }
    // Each row marks horse 5, presses one line button, then compares the selection, the counter
    // label and every grid button.
    void filasYColumnas() {
        QFETCH(QList<int>, antes);
        QFETCH(QString, boton);
        QFETCH(QList<int>, despues);
        Ventana v;
        for (int n : antes)
            v.ClicNumero(n);
        // A horse is marked so the test can show that row and column buttons leave horses alone.
        v.ClicCaballo(5);
        v.Pulsar(boton);
        const std::vector<int> marcados = v.Marcados();
        // The expected lists are ascending, so Marcados must return the numbers in ascending order
        // to compare equal.
        QCOMPARE(QList<int>(marcados.begin(), marcados.end()), despues);
        QVERIFY(v.estado->cfg.seleccion.CaballoMarcado[5]); // horses untouched
        QCOMPARE(v.Control<QLabel>("lblTipoCombinacion")->text(), QString::number(despues.size()) + " Números");
        for (int n = 1; n <= 31; ++n) // the grid shows the same selection
            QCOMPARE(v.Control<QAbstractButton>(QStringLiteral("lblNumero_%1").arg(n - 1))->isChecked(),
                     despues.contains(n));
    }

    void azarConSemilla() {
        std::vector<int> primera;
        for (int vez = 0; vez < 2; ++vez) {
            Ventana v;
            // A fixed seed makes cmdAlazar reproducible: two fresh windows with the same seed and
            // the same marks must draw the same numbers.
            v.w->FijarSemillaAzar(20240613);
            v.MarcarNumeros({2, 3, 4, 5, 6, 7, 8, 9, 10});
            v.ClicCaballo(4);
            v.Pulsar("cmdAlazar");
            const std::vector<int> marcados = v.Marcados();
            // cboNumeros defaults to 6, so the draw keeps six of the nine marked numbers; with one
            // horse that is C(6,6) = 1 initial bet.
            QCOMPARE(marcados.size(), size_t{6});
            QVERIFY(v.estado->cfg.seleccion.CaballoMarcado[4]);
            QCOMPARE(v.Texto("txtApuestasIniciales"), QStringLiteral("1"));
            if (vez == 0)
                primera = marcados;
            else
                QCOMPARE(marcados, primera); // the same seed marks the same numbers
        }
        Ventana v;
        v.w->FijarSemillaAzar(7);
        // Index 30 asks for 31 numbers, the whole grid, drawn with no numbers marked beforehand.
        v.Control<QComboBox>("cboNumeros")->setCurrentIndex(30);
        v.Pulsar("cmdAlazar");
        QCOMPARE(v.Marcados().size(), size_t{31});
    }

    void contadores() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        QCOMPARE(v.Texto("txtApuestasIniciales"), QStringLiteral("0")); // no horse yet
        v.ClicCaballo(1);
        // Seven numbers and one horse give C(7,6) = 7 bets, and the tool tip prices each bet at
        // one euro with a comma decimal.
        QCOMPARE(v.Texto("txtApuestasIniciales"), QStringLiteral("7"));
        QCOMPARE(v.Control("txtApuestasIniciales")->toolTip(), QStringLiteral("7,00 Euros"));
        // All 31 numbers give C(31,6) = 736281 bets, shown with a dot as the thousands separator
        // but without one in the euro tool tip.
        v.Pulsar("imgALLNumeros");
        for (const char* caja : {"txtApuestasIniciales", "txtApuestasCondicionadas"}) {
            QCOMPARE(v.Texto(caja), QStringLiteral("736.281"));
            QCOMPARE(v.Control(caja)->toolTip(), QStringLiteral("736281,00 Euros"));
        }
        // No reduction has been calculated, so the reduced counter stays at 0 and costs nothing.
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("0"));
        QCOMPARE(v.Control("txtApuestasReducidas")->toolTip(), QStringLiteral("0,00 Euros"));
    }

    void opcionesDeReduccion() {
        Ventana v;
        // optTipo_0 enables the column count and disables the percentage box, and sets porNumero
        // in the configuration.
        v.Pulsar("optTipo_0");
        QVERIFY(v.Control("txtNColumnas")->isEnabled());
        QVERIFY(!v.Control("txtPorcentaje")->isEnabled());
        QVERIFY(v.estado->cfg.reduccion.porNumero);
        auto* columnas = v.Control<QLineEdit>("txtNColumnas");
        columnas->clear();
        QTest::keyClicks(columnas, "12a3-4567"); // digits only, six at most
        QCOMPARE(columnas->text(), QStringLiteral("123456"));
        // The filtered text is stored as a string in the configuration, not as a number.
        QCOMPARE(v.estado->cfg.reduccion.nColumnas, std::string("123456"));
        v.Pulsar("optTipo_1");
        auto* porcentaje = v.Control<QLineEdit>("txtPorcentaje");
        porcentaje->setText("55");
        // Pressing cmdPorcentaje replaces the typed 55 with 100.
        v.Pulsar("cmdPorcentaje");
        QCOMPARE(porcentaje->text(), QStringLiteral("100"));
        v.Pulsar("chkAleatorio");
        QCOMPARE(v.estado->cfg.reduccion.aleatorio, 1);
        // A change of type recomputes the counters, which resets the reduced one.
        v.Control<QLineEdit>("txtApuestasReducidas")->setText("5");
        v.Control<QComboBox>("cboTipoReduccion")->setCurrentIndex(2);
        QCOMPARE(v.estado->cfg.reduccion.tipo, 2);
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("0"));
    }

    void origenDesdeFichero() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3});
        v.ClicCaballo(2);
        // The width of the file name box before the switch, compared again once the layout has
        // settled.
        const int anchoBase = v.Control("txtFicheroBASE")->width();
        // The marked selection goes only when the player says so.
        const QString pregunta = "HAY UNA COMBINACION MARCADA Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?";
        // A queued "no" refuses the switch: the radio button, the marked numbers and the horse
        // stay as they were.
        Mensajes::ResponderSiguiente(false);
        v.Pulsar("optBase_1");
        QCOMPARE(Mensajes::Mostrados(), QStringList{pregunta});
        QVERIFY(!v.estado->cfg.desdeFichero);
        QVERIFY(v.Control<QRadioButton>("optBase_0")->isChecked());
        QCOMPARE(v.Marcados(), (std::vector<int>{1, 2, 3}));
        QCOMPARE(v.w->ContarCaballos(), 1);
        Mensajes::LimpiarMostrados();
        // A "yes" clears the numbers and horses, shows the import row and disables every way of
        // marking by hand.
        Mensajes::ResponderSiguiente(true);
        v.Pulsar("optBase_1");
        QCOMPARE(Mensajes::Mostrados(), QStringList{pregunta});
        QVERIFY(v.estado->cfg.desdeFichero);
        QVERIFY(v.Marcados().empty());
        QCOMPARE(v.w->ContarCaballos(), 0);
        QVERIFY(v.Control("txtFicheroASCII")->isVisible());
        QVERIFY(!v.Control("lblNumero_0")->isEnabled());
        QVERIFY(!v.Control("imgINIFila_0")->isEnabled());
        QVERIFY(!v.Control("cmdAlazar")->isEnabled());
        QVERIFY(!v.Control("imgINICombinacion")->isVisible());
        // The file row makes the middle column taller: the window grows instead of clipping a panel.
        for (const char* caja : {"picNumeros", "picCaballos", "picOptionButton", "picOpcionesReduccion", "picFiltros"})
            QTRY_VERIFY2(v.Control(caja)->height() >= v.Control(caja)->minimumSizeHint().height(), caja);
        QTest::qWait(20);                                          // let the layouts settle
        QCOMPARE(v.Control("txtFicheroBASE")->width(), anchoBase); // the hidden buttons keep their room

        // As an import leaves it: a file name and a selection the grids show.
        v.Control<QLineEdit>("txtFicheroASCII")->setText("sistema.txt");
        // Setting index 5 directly on the configuration stands for what an import leaves, and
        // Marcados reads it back as number 5.
        v.estado->cfg.seleccion.NumeroMarcado[5] = true;
        Mensajes::LimpiarMostrados();
        // Leaving the file origin asks a different question; "no" keeps the origin, the file name
        // and the marks.
        Mensajes::ResponderSiguiente(false);
        v.Pulsar("optBase_0");
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{"HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"});
        QVERIFY(v.estado->cfg.desdeFichero);
        QVERIFY(v.Control<QRadioButton>("optBase_1")->isChecked());
        QCOMPARE(v.Texto("txtFicheroASCII"), QStringLiteral("sistema.txt"));
        QCOMPARE(v.Marcados(), std::vector<int>{5});

        // One imported bet is put in place to show that switching back does not empty the imported
        // table.
        v.estado->entradas.ApuestasImportadas = {{1, 2, 3, 4, 5, 6}};
        Mensajes::ResponderSiguiente(true);
        v.Pulsar("optBase_0");
        QVERIFY(!v.estado->cfg.desdeFichero);
        QVERIFY(v.Texto("txtFicheroASCII").isEmpty());
        QCOMPARE(v.estado->entradas.ApuestasImportadas.size(), 1u); // the name and marks go, the table stays
        QVERIFY(v.Marcados().empty());
        QVERIFY(v.Control("lblNumero_0")->isEnabled());
    }

    void panelDeFiltros() {
        Ventana v;
        // Hover: the label looks like a link, and the others go back to black; a locked label
        // keeps the style's disabled grey all the same.
        auto* etiqueta = v.Control<QLabel>("lblFiltro_2");
        // The disabled colour is read before hovering, so it can be compared unchanged after the
        // label is left.
        const QColor apagado = etiqueta->palette().color(QPalette::Disabled, QPalette::WindowText);
        QEnterEvent entrar(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(etiqueta, &entrar);
        QVERIFY(etiqueta->font().underline());
        QCOMPARE(etiqueta->palette().color(QPalette::Active, QPalette::WindowText), QColor(128, 128, 128));
        QEvent salir(QEvent::Leave);
        QApplication::sendEvent(etiqueta, &salir);
        QVERIFY(!etiqueta->font().underline());
        QCOMPARE(etiqueta->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(etiqueta->palette().color(QPalette::Disabled, QPalette::WindowText), apagado);

        // A value other than 1 shows that clicking the filter's name sets BloqueGrupos to 1 and
        // marks the combination as unsaved.
        v.estado->cfg.filtros.BloqueGrupos = 7;
        QTest::mouseClick(v.Control("lblFiltro_1"), Qt::LeftButton);
        QVERIFY(!v.w->CombinacionGuardada());
        QCOMPARE(v.estado->cfg.filtros.BloqueGrupos, int16_t{1});
        QVERIFY(!v.Control<QCheckBox>("chkFiltros_1")->isChecked()); // the switch is not touched
        auto* editor = v.Control<QDialog>("frmFiltroGRUPOS");        // opened modally
        QVERIFY(editor->isVisible() && editor->isModal());
        // close() returning true shows that the editor accepts being closed.
        QVERIFY(editor->close());
        // Three switches are turned on, then imgDesactivarFiltros clears every one, both in the
        // check boxes and in cfg.chkFiltros.
        for (int i : {0, 4, 8})
            v.Pulsar(QStringLiteral("chkFiltros_%1").arg(i));
        QVERIFY(v.estado->cfg.chkFiltros[4]);
        v.Pulsar("imgDesactivarFiltros");
        for (int i = 0; i < praxi::kNumFiltros; ++i)
            QVERIFY(!v.Control<QCheckBox>(QStringLiteral("chkFiltros_%1").arg(i))->isChecked());
        QVERIFY(!v.estado->cfg.chkFiltros[4]);
        // With the filters off, the eliminated counter for filter 3 shows "-" instead of a number.
        QCOMPARE(v.Control<QLabel>("lblNumeroELiminadas_3")->text(), QStringLiteral("-"));
    }

    // The tool bar's "Ayuda" opens the manual inside the program; "Página web" opens the address
    // when one is set and otherwise says where to set it.
    void ayuda() {
        Ventana v;
        // The manual is copied into the program folder so that the viewer opens a real file; it is
        // removed again afterwards.
        const QString manual = QDir(praxi::ui::Shell::CarpetaPrograma()).filePath("ayudaPRAXILANDOR.pdf");
        QFile::remove(manual);
        QVERIFY(QFile::copy(QStringLiteral(PRAXI_TEST_DATA "/manual/manual.pdf"), manual));
        v.Pulsar("imgAyuda_boton");
        // No message shown means the manual opened in the program's own viewer rather than
        // reporting an error.
        QVERIFY(Mensajes::Mostrados().isEmpty());
        auto* visor = v.w->findChild<praxi::ui::frmManual*>();
        QVERIFY(visor != nullptr && visor->isVisible());
        visor->close();
        QFile::remove(manual);

        praxi::ui::Ajustes::FijarDireccionWeb(QString());
        v.Control<QAction>("menuWeb")->trigger();
        // Shell::Abiertos lists the addresses that were opened, so an empty list proves nothing
        // was launched.
        QVERIFY(praxi::ui::Shell::Abiertos().isEmpty());
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        QVERIFY(Mensajes::Mostrados()[0].contains(QStringLiteral("Comprobar versión")));
        praxi::ui::Ajustes::FijarDireccionWeb(QStringLiteral("https://mi-web.example.net"));
        v.Control<QAction>("menuWeb")->trigger();
        QCOMPARE(praxi::ui::Shell::Abiertos(), QStringList{QStringLiteral("https://mi-web.example.net")});
        // The address is cleared again so that windows created later start without one.
        praxi::ui::Ajustes::FijarDireccionWeb(QString());
    }

    void cerrarConCambios() {
        Ventana v;
        QVERIFY(v.w->close()); // saved: no question
        QVERIFY(Mensajes::Mostrados().isEmpty());
        // The window is shown again after closing, so the same window is reused for the unsaved
        // case.
        v.w->show();
        v.ClicNumero(9);
        const QString pregunta = "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?";
        // Each "no" keeps the window open: once through close() returning false, and once through
        // menuSalir.
        Mensajes::ResponderSiguiente(false);
        QVERIFY(!v.w->close());
        QVERIFY(v.w->isVisible());
        Mensajes::ResponderSiguiente(false);
        v.Control<QAction>("menuSalir")->trigger();
        QVERIFY(v.w->isVisible());
        // Each refused attempt asked the same question exactly once.
        QCOMPARE(Mensajes::Mostrados(), (QStringList{pregunta, pregunta}));
        Mensajes::ResponderSiguiente(true);
        v.Control<QAction>("menuSalir")->trigger(); // asks once, then closes
        QVERIFY(!v.w->isVisible());
        // Two refusals and one acceptance give three recorded questions in total.
        QCOMPARE(Mensajes::Mostrados().size(), 3);
    }
};

PRAXI_MAIN_VENTANA(TestFrmPrincipal)
#include "test_frmPrincipal.moc"
