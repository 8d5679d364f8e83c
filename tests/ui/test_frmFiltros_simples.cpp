// The editors of the simple filters and the hits dialog, driven from the main window: the
// closing checks in their order, what is stored at once and what on closing, and when the
// filter's switch is ticked.

#include <QApplication>

#include "ayuda_filtros.h"

using praxi::ui::EditorFiltro;
using praxi::ui::Mensajes;
using prueba::Ventana;

namespace {

using Cajas = QList<QPair<QString, QString>>;

} // namespace

// Registers Cajas as a metatype so it can be used as a QTest data column.
Q_DECLARE_METATYPE(Cajas)

class TestFrmFiltrosSimples : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the filter, the boxes to set, and the message the close must show. Rows that
    // break several rules at once show which check is reported first.
    void comprobacionAlCerrar_data() {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<Cajas>("cajas");
        QTest::addColumn<QString>("mensaje"); // empty: the window closes
        const int d = praxi::kDistancias, s = praxi::kSumas, t = praxi::kTerminaciones;
        // Equal minimum and maximum is accepted.
        QTest::addRow("distancias iguales")
            << d << Cajas{{"txtDistancia12Min", "5"}, {"txtDistancia12Max", "5"}} << QString();
        QTest::addRow("distancias 3 y 4") << d << Cajas{{"txtDistancia34Min", "6"}, {"txtDistancia34Max", "5"}}
                                          << "ERROR: La distancia máxima debe ser mayor que la mínima(números 3 y 4)";
        // With both the 1-to-6 range and pair 1–2 reversed (12Max is left as opened), the pair
        // message is reported rather than the range one.
        QTest::addRow("distancias primera fila primero")
            << d << Cajas{{"txtDistancia16Min", "9"}, {"txtDistancia16Max", "2"}, {"txtDistancia12Min", "3"}}
            << "ERROR: La distancia máxima debe ser mayor que la mínima(números 1 y 2)";
        QTest::addRow("distancias general")
            << d << Cajas{{"txtDistancia16Min", "9"}, {"txtDistancia16Max", "2"}}
            << "ERROR: La distancia máxima debe ser mayor que la mínima(números del 1 al 6)";
        // " " counts as blank. A blank minimum is reported before a blank maximum, even when the
        // maximum box was emptied first.
        QTest::addRow("mínima en blanco antes que máxima")
            << d << Cajas{{"txtDistancia56Max", ""}, {"txtDistancia45Min", " "}, {"txtDistancia12Max", "1"}}
            << "ERROR: algún valor de distancia mínima esta en blanco";
        // A blank maximum is reported before a minimum that exceeds its maximum.
        QTest::addRow("máxima en blanco antes que el orden")
            << d << Cajas{{"txtDistancia56Max", ""}, {"txtDistancia12Min", "9"}}
            << "ERROR: algún valor de distancia máxima esta en blanco";
        // 21 and 279 are accepted as limits, while 20 and 280 are refused by the rows below.
        QTest::addRow("sumas límites") << s << Cajas{{"txtSumaMinima_0", "21"}, {"txtSumaMaxima_0", "279"}}
                                       << QString();
        // Every interval left at 0 to 0 is off and is accepted.
        QTest::addRow("sumas 0 0 apagado") << s << Cajas{} << QString();
        QTest::addRow("sumas 20") << s << Cajas{{"txtSumaMinima_0", "20"}, {"txtSumaMaxima_0", "100"}}
                                  << "ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21";
        // A maximum alone makes the interval active, and its minimum of 0 then falls below 21.
        QTest::addRow("sumas 0 100") << s << Cajas{{"txtSumaMaxima_3", "100"}}
                                     << "ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21";
        QTest::addRow("sumas 280") << s << Cajas{{"txtSumaMinima_0", "30"}, {"txtSumaMaxima_0", "280"}}
                                   << "ERROR: La suma máxima de los intervalos activados(<>0) debe ser menor que 279";
        QTest::addRow("sumas al revés")
            << s << Cajas{{"txtSumaMinima_5", "150"}, {"txtSumaMaxima_5", "100"}}
            << "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima";
        // When an interval is reversed, that is reported before a null box in a later interval.
        QTest::addRow("sumas nulo tras uno malo")
            << s << Cajas{{"txtSumaMinima_0", "150"}, {"txtSumaMaxima_0", "100"}, {"txtSumaMaxima_1", ""}}
            << "ERROR: La suma mínima de un intervalo no puede ser mayor que la suma máxima";
        QTest::addRow("sumas nulo") << s << Cajas{{"txtSumaMaxima_1", ""}, {"txtSumaMinima_2", "5"}}
                                    << "ERROR: No se permiten valores nulos en los intervalos";
        QTest::addRow("terminaciones iguales")
            << t << Cajas{{"txtSumaTerminacionesMinimo", "20"}, {"txtSumaTerminacionesMaximo", "20"}} << QString();
        // With both boxes blank, the minimum is reported.
        QTest::addRow("terminaciones mínima en blanco")
            << t << Cajas{{"txtSumaTerminacionesMinimo", ""}, {"txtSumaTerminacionesMaximo", ""}}
            << "ERROR: el valor de la suma de terminaciones mínima esta en blanco";
        QTest::addRow("terminaciones máxima en blanco")
            << t << Cajas{{"txtSumaTerminacionesMaximo", " "}}
            << "ERROR: el valor de la suma de terminaciones máxima esta en blanco";
        QTest::addRow("terminaciones al revés")
            << t << Cajas{{"txtSumaTerminacionesMinimo", "30"}, {"txtSumaTerminacionesMaximo", "29"}}
            << "ERROR: la suma de terminaciones máxima debe ser mayor que la mínima";
    }
    // A refused close must show exactly one error message and store nothing. A second close
    // through the window's close box must repeat the same check and message, and leave the editor
    // visible.
    void comprobacionAlCerrar() {
        QFETCH(int, filtro);
        QFETCH(Cajas, cajas);
        QFETCH(QString, mensaje);
        Ventana v;
        // Snapshot of the parameters before editing, compared field by field once the close is
        // refused.
        const praxi::ParametrosFiltros antes = v.estado->cfg.filtros;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, filtro);
        QVERIFY(editor);
        for (const auto& [nombre, texto] : cajas)
            prueba::En<QLineEdit>(editor, nombre)->setText(texto);
        QCOMPARE(prueba::Cerrar(editor), mensaje.isEmpty());
        QCOMPARE(Mensajes::Mostrados(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        if (mensaje.isEmpty())
            return;
        QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Error);
        // Refused: nothing stored, and the close box goes through the same check.
        const auto& p = v.estado->cfg.filtros;
        QCOMPARE(p.DistanciaMinima, antes.DistanciaMinima);
        QCOMPARE(p.DistanciaMaxima, antes.DistanciaMaxima);
        QCOMPARE(p.SumaMinima, antes.SumaMinima);
        QCOMPARE(p.SumaMaxima, antes.SumaMaxima);
        QCOMPARE(p.SumaTerminacionesMinimo, antes.SumaTerminacionesMinimo);
        QCOMPARE(p.SumaTerminacionesMaximo, antes.SumaTerminacionesMaximo);
        QVERIFY(!editor->close());
        QCOMPARE(Mensajes::Mostrados(), (QStringList{mensaje, mensaje}));
        QVERIFY(editor->isVisible());
    }

    // DISTANCIAS and SUMAS store their boxes only once the whole check passes.
    void guardaAlCerrar() {
        Ventana v;
        auto& p = v.estado->cfg.filtros;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kSumas);
        prueba::En<QLineEdit>(editor, "txtSumaMinima_0")->setText("30");
        prueba::En<QLineEdit>(editor, "txtSumaMaxima_0")->setText("90");
        prueba::En<QLineEdit>(editor, "txtSumaMinima_1")->setText("10");
        prueba::En<QLineEdit>(editor, "txtSumaMaxima_1")->setText("40");
        // The second interval's minimum of 10 is below 21, so the whole close is refused.
        QVERIFY(!prueba::Cerrar(editor));
        QCOMPARE(p.SumaMinima[1], int16_t(0)); // interval 1 was fine, still not stored
        prueba::En<QLineEdit>(editor, "txtSumaMinima_1")->setText("120");
        prueba::En<QLineEdit>(editor, "txtSumaMaxima_1")->setText("171");
        QVERIFY(prueba::Cerrar(editor));
        // Once the check passes, every box is stored, including the 30 from box _0 that the
        // refused close had left unstored.
        QCOMPARE(p.SumaMinima[1], int16_t(30));
        QCOMPARE(p.SumaMaxima[2], int16_t(171));

        editor = prueba::AbrirEditor(v, praxi::kDistancias);
        // txtDistancia16Max maps to DistanciaMaxima[5]. The value typed into it is not stored
        // until the close passes.
        QCOMPARE(prueba::En<QLineEdit>(editor, "txtDistancia16Max")->text(), QStringLiteral("0"));
        prueba::En<QLineEdit>(editor, "txtDistancia16Max")->setText("10");
        QCOMPARE(p.DistanciaMaxima[5], int16_t(0));
        QVERIFY(prueba::Cerrar(editor));
        QCOMPARE(p.DistanciaMaxima[5], int16_t(10));
    }

    // TERMINACIONES: the count rows set with "M" are stored at once, even when the check then
    // fails; the figures and the sums only when it passes.
    void terminacionesGuardaFilasAlMomento() {
        Ventana v;
        auto& p = v.estado->cfg.filtros;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kTerminaciones);
        QCOMPARE(prueba::En<QLabel>(editor, "lblTitTerminados_7")->text(), QStringLiteral("Terminados en 7 :"));
        prueba::ModificarAciertos(editor, "cmdModificar_3", {0, 2});
        QCOMPARE(prueba::En<QLineEdit>(editor, "txtAciertos_3")->text(), QStringLiteral("0,2"));
        // The hits {0, 2} set flags 0 and 2 of the row as soon as the dialog returns.
        QCOMPARE(p.TerminadosEn[3], (praxi::Fila7{1, 0, 1, 0, 0, 0, 0}));
        prueba::Pulsar(editor, "chkFigura_5");
        prueba::En<QLineEdit>(editor, "txtSumaTerminacionesMaximo")->setText("1");
        // A maximum of 1 fails the check. The figure and the maximum then keep their previous
        // values, while the row stays stored.
        QVERIFY(!prueba::Cerrar(editor));
        QCOMPARE(p.FigurasTerminaciones[5], uint8_t(0));
        QCOMPARE(p.SumaTerminacionesMaximo, uint8_t(53));
        prueba::En<QLineEdit>(editor, "txtSumaTerminacionesMaximo")->setText("40");
        QVERIFY(prueba::Cerrar(editor));
        QCOMPARE(p.FigurasTerminaciones[5], uint8_t(1));
        QCOMPARE(p.SumaTerminacionesMaximo, uint8_t(40));
        QCOMPARE(p.TerminadosEn[3], (praxi::Fila7{1, 0, 1, 0, 0, 0, 0}));
    }

    // SEGUIDOS: "M" offers 1..6 and stores at once; the figures are stored on closing.
    void seguidos() {
        Ventana v;
        auto& p = v.estado->cfg.filtros;
        // The dialog hides entry 0, so this flag must survive every edit below, and it shows in
        // the text as "0".
        p.NumerosSeguidos[0] = 1; // not offered by the dialog: kept as it was
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kSeguidos);
        QCOMPARE(prueba::En<QLineEdit>(editor, "txtNumero")->text(), QStringLiteral("0"));
        prueba::Pulsar(editor, "cmdModificar");
        auto* dialogo = editor->findChild<praxi::ui::frmAciertos*>();
        QVERIFY(dialogo);
        QVERIFY(!prueba::En(dialogo, "lblAciertos_0")->isVisible());
        // imgTodos ticks all offered entries. Entries 4, 5 and 6 are then unticked, and entry 1 is
        // pressed twice so it ends ticked, which leaves entries 0 to 3.
        prueba::Pulsar(dialogo, "imgTodos");
        prueba::Pulsar(dialogo, "lblAciertos_4");
        prueba::Pulsar(dialogo, "lblAciertos_5");
        prueba::Pulsar(dialogo, "lblAciertos_6");
        prueba::Pulsar(dialogo, "lblAciertos_1");
        prueba::Pulsar(dialogo, "lblAciertos_1"); // twice: as before
        prueba::Pulsar(dialogo, "cmdVolver");
        // QTRY_COMPARE polls until the box shows the dialog's result.
        QTRY_COMPARE(prueba::En<QLineEdit>(editor, "txtNumero")->text(), QStringLiteral("0,1,2,3"));
        QCOMPARE(p.NumerosSeguidos, (praxi::Fila7{1, 1, 1, 1, 0, 0, 0}));
        prueba::Pulsar(editor, "chkFigura_11");
        // The figure is not stored when pressed, only once the close succeeds.
        QCOMPARE(p.FigurasSeguidos[11], uint8_t(0));
        QVERIFY(prueba::Cerrar(editor));
        QCOMPARE(p.FigurasSeguidos[11], uint8_t(1));

        // "imgNinguno" empties the list.
        editor = prueba::AbrirEditor(v, praxi::kSeguidos);
        prueba::Pulsar(editor, "cmdModificar");
        dialogo = editor->findChild<praxi::ui::frmAciertos*>();
        prueba::Pulsar(dialogo, "imgNinguno");
        prueba::Pulsar(dialogo, "cmdVolver");
        // After imgNinguno only the hidden entry 0 remains, which shows as "0".
        QTRY_COMPARE(prueba::En<QLineEdit>(editor, "txtNumero")->text(), QStringLiteral("0"));
        QCOMPARE(p.NumerosSeguidos, (praxi::Fila7{1, 0, 0, 0, 0, 0, 0}));
    }

    // PARES E IMPARES stores each box the moment it is clicked.
    void paresImparesAlMomento() {
        Ventana v;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kParesImpares);
        // Each press writes ParesActivos at once. Pressing box 3 twice clears it again.
        prueba::Pulsar(editor, "chkParesImpares_3");
        QCOMPARE(v.estado->cfg.filtros.ParesActivos, (praxi::Fila7{0, 0, 0, 1, 0, 0, 0}));
        prueba::Pulsar(editor, "chkParesImpares_3");
        prueba::Pulsar(editor, "chkParesImpares_0");
        QCOMPARE(v.estado->cfg.filtros.ParesActivos, (praxi::Fila7{1, 0, 0, 0, 0, 0, 0}));
        QVERIFY(editor->close()); // no check
    }

    // Each row gives the filter, the state prepared before opening, an action in the editor, and
    // whether the switch must end up ticked.
    void interruptor_data() {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("preparado"); // what the state holds before opening
        QTest::addColumn<QString>("accion");    // "": only look and close
        QTest::addColumn<bool>("activado");
        const int d = praxi::kDistancias, pi = praxi::kParesImpares, s = praxi::kSeguidos, t = praxi::kTerminaciones;
        QTest::addRow("mirar distancias") << d << ""
                                          << "" << false;
        // A rejected letter still ticks the switch.
        QTest::addRow("letra descartada") << d << ""
                                          << "letra" << true;
        QTest::addRow("mirar sumas") << int(praxi::kSumas) << ""
                                     << "" << false;
        QTest::addRow("pares guardados") << pi << "pares"
                                         << "" << true;
        QTest::addRow("mirar pares") << pi << ""
                                     << "" << false;
        // A stored figure ticks the seguidos switch, while a stored count entry alone does not.
        QTest::addRow("figura seguidos guardada") << s << "figuraSeguidos"
                                                  << "" << true;
        QTest::addRow("solo seguidos guardados") << s << "seguidos"
                                                 << "" << false;
        // A stored figure ticks the terminaciones switch, while a stored row entry alone does not.
        QTest::addRow("figura terminaciones guardada") << t << "figuraTerminaciones"
                                                       << "" << true;
        QTest::addRow("solo cuentas guardadas") << t << "cuentas"
                                                << "" << false;
        // Returning from the hits dialog with nothing chosen still ticks the switch.
        QTest::addRow("M sin cambios") << t << ""
                                       << "M" << true;
    }
    void interruptor() {
        QFETCH(int, filtro);
        QFETCH(QString, preparado);
        QFETCH(QString, accion);
        QFETCH(bool, activado);
        Ventana v;
        auto& p = v.estado->cfg.filtros;
        if (preparado == "pares")
            p.ParesActivos[2] = 1;
        else if (preparado == "figuraSeguidos")
            p.FigurasSeguidos[4] = 1;
        else if (preparado == "seguidos")
            p.NumerosSeguidos[2] = 1;
        else if (preparado == "figuraTerminaciones")
            p.FigurasTerminaciones[9] = 1;
        else if (preparado == "cuentas")
            p.TerminadosEn[0][0] = 1;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, filtro);
        if (accion == "letra") {
            auto* caja = prueba::En<QLineEdit>(editor, "txtDistancia23Min");
            auto* teclas = caja->findChild<praxi::ui::FiltroTeclas*>();
            // The letter is refused, so the box keeps "0" and the key filter counts one beep.
            QTest::keyClick(caja, Qt::Key_A);
            QCOMPARE(caja->text(), QStringLiteral("0"));
            QCOMPARE(teclas->Pitidos(), 1);
        } else if (accion == "tab") {
            QTest::keyClick(prueba::En<QLineEdit>(editor, "txtDistancia23Min"), Qt::Key_Tab);
        } else if (accion == "M") {
            prueba::ModificarAciertos(editor, "cmdModificar_4", {});
        }
        QVERIFY(prueba::Cerrar(editor));
        // The switch in the window and chkFiltros in the state must agree.
        QCOMPARE(prueba::Interruptor(v, filtro), activado);
        QCOMPARE(v.estado->cfg.chkFiltros[filtro], activado);
        // Opening an editor counts as a change of the combination.
        QVERIFY(!v.w->CombinacionGuardada());
    }

    // Escape only leaves: it never ticks a switch, in any editor, and it leaves through the same
    // closing check as "&Volver" (the two editors that only "&Volver" closes stay open).
    void escapeNoActiva_data() {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("caja");    // where Escape is pressed: empty for the focus on opening
        QTest::addColumn<QString>("blanco");  // a box left blank first, so that the check fails
        QTest::addColumn<QString>("mensaje"); // what the closing check says
        QTest::addColumn<bool>("cierra");
        const QString nada;
        QTest::addRow("distancias al abrir") << int(praxi::kDistancias) << nada << nada << nada << true;
        QTest::addRow("distancias última caja")
            << int(praxi::kDistancias) << "txtDistancia16Max" << nada << nada << true;
        QTest::addRow("distancias en blanco") << int(praxi::kDistancias) << "txtDistancia23Min"
                                              << "txtDistancia23Min"
                                              << "ERROR: algún valor de distancia mínima esta en blanco" << false;
        QTest::addRow("sumas") << int(praxi::kSumas) << "txtSumaMinima_3" << nada << nada << true;
        QTest::addRow("sumas en blanco") << int(praxi::kSumas) << "txtSumaMaxima_0"
                                         << "txtSumaMaxima_5"
                                         << "ERROR: No se permiten valores nulos en los intervalos" << false;
        QTest::addRow("terminaciones") << int(praxi::kTerminaciones) << "txtSumaTerminacionesMinimo" << nada << nada
                                       << true;
        QTest::addRow("terminaciones en blanco")
            << int(praxi::kTerminaciones) << "txtSumaTerminacionesMaximo"
            << "txtSumaTerminacionesMaximo"
            << "ERROR: el valor de la suma de terminaciones máxima esta en blanco" << false;
        QTest::addRow("grupos") << int(praxi::kGrupos) << nada << nada << nada << true;
        QTest::addRow("grupos relacionados") << int(praxi::kGruposRelacionados) << nada << nada << nada << true;
        QTest::addRow("grupos de apuestas") << int(praxi::kGruposApuestas) << nada << nada << nada << true;
        QTest::addRow("pares e impares") << int(praxi::kParesImpares) << nada << nada << nada << true;
        QTest::addRow("seguidos") << int(praxi::kSeguidos) << nada << nada << nada << true;
        QTest::addRow("posiciones") << int(praxi::kPosiciones) << nada << nada << nada << true;
    }
    void escapeNoActiva() {
        QFETCH(int, filtro);
        QFETCH(QString, caja);
        QFETCH(QString, blanco);
        QFETCH(QString, mensaje);
        QFETCH(bool, cierra);
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        // Opens the editor by clicking its label, then takes it as the active modal widget, which
        // must not be the main window.
        v.Clic(QStringLiteral("lblFiltro_%1").arg(filtro));
        QPointer<QWidget> editor = QApplication::activeModalWidget();
        QVERIFY(editor && editor != v.w.get());
        if (!blanco.isEmpty())
            prueba::En<QLineEdit>(editor, blanco)->clear();
        // With no box named, Escape goes to the widget focused on opening, or to the editor itself
        // when nothing has focus.
        QWidget* destino = caja.isEmpty() ? editor->focusWidget() : prueba::En(editor, caja);
        QTest::keyClick(destino != nullptr ? destino : editor.data(), Qt::Key_Escape);
        // Runs pending deferred deletes, so an editor that deletes itself on closing shows up as a
        // null QPointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!prueba::Interruptor(v, filtro));
        QVERIFY(!v.estado->cfg.chkFiltros[filtro]);
        QCOMPARE(Mensajes::Mostrados(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        // An editor counts as closed if it has been deleted or hidden.
        QCOMPARE(editor.isNull() || !editor->isVisible(), cierra);
        if (!cierra && mensaje.isEmpty())
            prueba::Pulsar(editor, QStringLiteral("cmdVolver"));
    }

    // Boxes take digits only, by typing or by paste, and a typed digit ticks the switch.
    void cajasSoloDigitos() {
        Ventana v;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kSumas);
        auto* caja = prueba::En<QLineEdit>(editor, "txtSumaMinima_2");
        caja->selectAll();
        // The x is dropped while the digits are kept, and the typed digit ticks the sums switch.
        QTest::keyClicks(caja, "1x5");
        QCOMPARE(caja->text(), QStringLiteral("15"));
        QVERIFY(prueba::Interruptor(v, praxi::kSumas));
        caja->selectAll();
        caja->insert("4a"); // what a paste does: refused whole
        QCOMPARE(caja->text(), QStringLiteral("15"));
        // Moves the cursor to the end without selecting, so the typed digits append to "15".
        caja->end(false);
        QTest::keyClicks(caja, "99");
        QCOMPARE(caja->text(), QStringLiteral("159")); // three characters at most
    }

    // Values only a BASE file could bring are shown as they are and reported by the check.
    void valoresDeUnaBase() {
        Ventana v;
        auto& p = v.estado->cfg.filtros;
        // Index 2 is shown in box _1. Neither value can be typed, since boxes take digits only.
        p.SumaMinima[2] = -5;
        p.SumaMaxima[2] = 3000;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kSumas);
        QCOMPARE(prueba::En<QLineEdit>(editor, "txtSumaMinima_1")->text(), QStringLiteral("-5"));
        QCOMPARE(prueba::En<QLineEdit>(editor, "txtSumaMaxima_1")->text(), QStringLiteral("3000"));
        QVERIFY(!prueba::Cerrar(editor));
        // -5 is non-zero, so the interval counts as active and its minimum falls below 21.
        QCOMPARE(Mensajes::Mostrados().last(),
                 QStringLiteral("ERROR: La suma mínima de los intervalos activados(<>0) debe ser mayor que 21"));

        // Written while the sums editor is still open. The distance editor opened next shows these
        // values as they are.
        p.DistanciaMinima[2] = 300;
        p.DistanciaMaxima[2] = -1;
        // Setting the interval to 0 to 0 turns it off, so the sums editor can close.
        prueba::En<QLineEdit>(editor, "txtSumaMinima_1")->setText("0");
        prueba::En<QLineEdit>(editor, "txtSumaMaxima_1")->setText("0");
        QVERIFY(prueba::Cerrar(editor));
        editor = prueba::AbrirEditor(v, praxi::kDistancias);
        QCOMPARE(prueba::En<QLineEdit>(editor, "txtDistancia34Min")->text(), QStringLiteral("300"));
        // 300 against -1 fails the order check for the pair 3 and 4.
        QVERIFY(!prueba::Cerrar(editor));
        QCOMPARE(Mensajes::Mostrados().last(),
                 QStringLiteral("ERROR: La distancia máxima debe ser mayor que la mínima(números 3 y 4)"));
    }

    // Every control of every editor has its own accessible name.
    void nombresAccesibles_data() {
        QTest::addColumn<int>("filtro");
        for (int f : {0, 1, 2, 4, 5, 6, 7, 8})
            QTest::addRow("%d", f) << f;
    }
    // Only buttons and line edits are checked. Each needs a non-empty accessible name that is
    // unique within the editor, and a failure names the offending object or duplicated name.
    void nombresAccesibles() {
        QFETCH(int, filtro);
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, filtro);
        QVERIFY(editor);
        QSet<QString> nombres;
        for (QWidget* c : editor->findChildren<QWidget*>()) {
            if (!(qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)))
                continue;
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            QVERIFY2(!nombres.contains(c->accessibleName()), qPrintable(c->accessibleName()));
            nombres.insert(c->accessibleName());
        }
        // The Grupos relacionados editor may refuse a plain close().
        QVERIFY(editor->close() || filtro == praxi::kGruposRelacionados);
    }

    // "Grupos de Apuestas" has no editor yet: its label still counts as an edit.
    void gruposDeApuestasSinEditor() {
        Ventana v;
        // AbrirEditor returns null for this filter, yet clicking the label still marks the
        // combination as unsaved.
        QVERIFY(!prueba::AbrirEditor(v, praxi::kGruposApuestas));
        QVERIFY(!v.w->CombinacionGuardada());
    }
};

PRAXI_MAIN_VENTANA(TestFrmFiltrosSimples)
#include "test_frmFiltros_simples.moc"
