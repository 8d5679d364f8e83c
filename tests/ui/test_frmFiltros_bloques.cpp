// The editors with number panels (GRUPOS DE NUMEROS, GRUPOS RELACIONADOS, POSICIONES), driven
// from the main window: block navigation, what a click stores, the closing checks and the
// compaction of subgroups.

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "ayuda_filtros.h"
#include "ui/filtros/frmFiltroGRURELACIONADOS.h"

using praxi::ui::EditorFiltro;
using praxi::ui::Mensajes;
using prueba::Ventana;

namespace {

// Reads the text of the QLabel found under the editor by object name, so a test can check panel
// titles after each block change.
QString TextoDe(QWidget* editor, const QString& nombre) {
    return prueba::En<QLabel>(editor, nombre)->text();
}

// isEnabled() is also false when any ancestor is disabled, so this reports whether the widget can
// be used, not only its own flag.
bool Habilitado(QWidget* editor, const QString& nombre) {
    return prueba::En(editor, nombre)->isEnabled();
}

} // namespace

// Each private slot is a separate Qt Test function that builds its own Ventana, so the filter
// state starts fresh every time. Each _data slot supplies rows that run the slot of the same name
// once per row.
class TestFrmFiltrosBloques : public QObject {
    Q_OBJECT
private slots:
    // "+" to block 50 and "-" back to 1: titles, buttons and the rows each panel stores into.
    void gruposNavegacion() {
        Ventana v;
        // The marked numbers decide which cells are enabled: 4 is unmarked, so cell (0,4) stays
        // disabled, while 31 is marked, so cell (2,31) is enabled.
        v.MarcarNumeros({3, 7, 12, 20, 31});
        auto& p = v.estado->cfg.filtros;
        p.BloqueGrupos = 17; // reset by the label
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kGrupos);
        QCOMPARE(editor->windowTitle(), QStringLiteral("GRUPOS DE NUMEROS (Máx. 150)"));
        QCOMPARE(p.BloqueGrupos, int16_t(1));
        QVERIFY(!Habilitado(editor, "cmdMENOSBloque"));
        QVERIFY(Habilitado(editor, "cmdMASBloque"));
        // Each block shows three groups, so block b titles its panels 3b-2, 3b-1 and 3b; block 1
        // shows groups 1 to 3.
        QVERIFY(!Habilitado(editor, prueba::Celda(0, 4)));
        QVERIFY(Habilitado(editor, prueba::Celda(2, 31)));
        // Tab enters each panel at its first enabled number.
        QCOMPARE(prueba::En(editor, prueba::Celda(1, 3))->focusPolicy(), Qt::StrongFocus);
        // Number 1 is not marked, so its cell only takes focus by click; 3 is the lowest marked
        // number, so Tab lands there.
        QCOMPARE(prueba::En(editor, prueba::Celda(1, 1))->focusPolicy(), Qt::ClickFocus);
        for (int b = 2; b <= 50; ++b) {
            prueba::Pulsar(editor, "cmdMASBloque");
            // Example: at b = 50 the first panel is GRUPO 148, which puts GRUPO 150 on panel 2 and
            // makes 50 the last block.
            QCOMPARE(TextoDe(editor, "lblTitGrupo_0"), QStringLiteral("GRUPO %1").arg(3 * b - 2));
        }
        QCOMPARE(TextoDe(editor, "lblTitGrupo_2"), QStringLiteral("GRUPO 150"));
        QVERIFY(!Habilitado(editor, "cmdMASBloque"));
        QVERIFY(Habilitado(editor, "cmdMENOSBloque"));
        // Panel 2 of block 50 is group 150, so the click stores into GruposNumeros[150] and the
        // hit set by cmdModificar_2 goes to slot 1 of GruposAciertos[150].
        prueba::ClicCelda(editor, 2, 31);
        prueba::ModificarAciertos(editor, "cmdModificar_2", {1});
        QCOMPARE(p.GruposNumeros[150][31], uint8_t(1));
        QCOMPARE(p.GruposAciertos[150], (praxi::Fila7{0, 1, 0, 0, 0, 0, 0}));
        // Storing a number and a hit switches the filter on in the main window.
        QVERIFY(prueba::Interruptor(v, praxi::kGrupos));
        for (int b = 49; b >= 1; --b)
            prueba::Pulsar(editor, "cmdMENOSBloque");
        // After 49 steps back from block 50 the editor is at block 1 again, where panel 1 is group
        // 2.
        QCOMPARE(TextoDe(editor, "lblTitGrupo_1"), QStringLiteral("GRUPO 2"));
        QVERIFY(!Habilitado(editor, "cmdMENOSBloque"));
        QVERIFY(Habilitado(editor, "cmdMASBloque"));
        prueba::ClicCelda(editor, 1, 7);
        prueba::ModificarAciertos(editor, "cmdModificar_1", {0, 1});
        // The hits box lists the chosen hit indices separated by commas.
        QCOMPARE(prueba::En<QLineEdit>(editor, "txtAciertos_1")->text(), QStringLiteral("0,1"));
        QCOMPARE(p.GruposNumeros[2][7], uint8_t(1));
        QCOMPARE(p.GruposNumeros[150][31], uint8_t(1)); // changing blocks lost nothing
        QVERIFY(prueba::Cerrar(editor));
    }

    void gruposComprobacion_data() {
        QTest::addColumn<int>("grupoNumeros");  // group given number 3 (0: none)
        QTest::addColumn<int>("grupoAciertos"); // group given hit 1 (0: none)
        QTest::addColumn<QString>("mensaje");
        // Group 4 lies in block 1, while group 120 lies in block 40, which is never shown, so the
        // closing check covers every group and not just the visible block.
        QTest::addRow("de acuerdo") << 4 << 4 << QString();
        QTest::addRow("sin aciertos") << 4 << 0 << "ERROR en GRUPO4 : Debe rellenar al menos un acierto";
        QTest::addRow("sin números") << 0 << 120
                                     << "ERROR en GRUPO120 : No ha marcado ningún número y hay aciertos seleccionados";
        // Group 7 has a hit and no number, and group 9 has a number and no hit. Only GRUPO7 is
        // reported, so the groups are checked from the lowest index and only the first failure is
        // shown.
        QTest::addRow("el primero que falla") << 9 << 7
                                              << "ERROR en GRUPO7 : No ha marcado ningún número y hay aciertos "
                                                 "seleccionados";
    }
    void gruposComprobacion() {
        QFETCH(int, grupoNumeros);
        QFETCH(int, grupoAciertos);
        QFETCH(QString, mensaje);
        Ventana v;
        v.MarcarNumeros({3, 5});
        auto& p = v.estado->cfg.filtros;
        if (grupoNumeros > 0)
            p.GruposNumeros[grupoNumeros][3] = 1;
        if (grupoAciertos > 0)
            p.GruposAciertos[grupoAciertos][1] = 1;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kGrupos);
        // Cerrar succeeds exactly when no error message is expected, and it shows at most one
        // message.
        QCOMPARE(prueba::Cerrar(editor), mensaje.isEmpty());
        QCOMPARE(Mensajes::Mostrados(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        if (!mensaje.isEmpty())
            QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Error);
    }

    // Showing a block drops the numbers not in the combination; "Inicializa este grupo" clears
    // the numbers only and does not tick the switch.
    void gruposNumerosFueraDeLaBase() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3});
        auto& p = v.estado->cfg.filtros;
        p.GruposNumeros[1][2] = 1;
        p.GruposNumeros[1][9] = 1;  // not in the combination
        p.GruposNumeros[4][9] = 1;  // block 2, never shown
        // Number 1 is marked, yet this cell is cleared on load, so only a stored value of 1
        // survives.
        p.GruposNumeros[2][1] = 2;  // a flag no editor writes
        p.GruposAciertos[1][2] = 1; // hits without numbers after the init
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kGrupos);
        QVERIFY(prueba::En<QAbstractButton>(editor, prueba::Celda(0, 2))->isChecked());
        QVERIFY(!prueba::En<QAbstractButton>(editor, prueba::Celda(0, 9))->isChecked());
        QCOMPARE(p.GruposNumeros[1][9], uint8_t(0));
        QCOMPARE(p.GruposNumeros[2][1], uint8_t(0));
        // Group 4 belongs to block 2, which was never shown, so its unmarked number 9 is kept:
        // only the shown block is cleaned.
        QCOMPARE(p.GruposNumeros[4][9], uint8_t(1));
        prueba::Pulsar(editor, "imgININumeros_0");
        QCOMPARE(p.GruposNumeros[1], praxi::Fila32{});
        QCOMPARE(p.GruposAciertos[1][2], uint8_t(1));
        QVERIFY(!prueba::Interruptor(v, praxi::kGrupos));
        // Group 1 now has a hit but no numbers, so closing is refused.
        QVERIFY(!prueba::Cerrar(editor));
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{"ERROR en GRUPO1 : No ha marcado ningún número y hay aciertos seleccionados"});
    }

    void relacionadosNavegacion() {
        Ventana v;
        v.MarcarNumeros({4, 8, 15, 16, 23, 30});
        auto& p = v.estado->cfg.filtros;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kGruposRelacionados);
        QCOMPARE(editor->windowTitle(), QStringLiteral("GRUPOS RELACIONADOS (Máx. 50)"));
        QCOMPARE(TextoDe(editor, "lblNumeroGrupo"), QStringLiteral("GRUPO 1"));
        // Each group holds six subgroups, so group g covers subgroups 6g-5 to 6g; group 50 spans
        // 295 to 300.
        QCOMPARE(TextoDe(editor, "lblIntervaloSubgrupos"), QStringLiteral("1 - 6"));
        QCOMPARE(TextoDe(editor, "lblTitGrupo_5"), QStringLiteral("SUBGRUPO 6"));
        QVERIFY(!Habilitado(editor, "cmdMENOSBloque"));
        for (int b = 2; b <= 50; ++b)
            prueba::Pulsar(editor, "cmdMASBloque");
        QCOMPARE(TextoDe(editor, "lblNumeroGrupo"), QStringLiteral("GRUPO 50"));
        QCOMPARE(TextoDe(editor, "lblIntervaloSubgrupos"), QStringLiteral("295 - 300"));
        QCOMPARE(TextoDe(editor, "lblTitGrupo_0"), QStringLiteral("SUBGRUPO 295"));
        QVERIFY(!Habilitado(editor, "cmdMASBloque"));
        // Panel 5 of group 50 is subgroup 300. The conditions use the same row numbering, so
        // cmdModificar_0 writes into CondicionesAciertos[295].
        prueba::ClicCelda(editor, 5, 30);
        prueba::ModificarAciertos(editor, "cmdModificar_0", {1});
        QCOMPARE(p.SubgruposNumeros[300][30], uint8_t(1));
        QCOMPARE(p.CondicionesAciertos[295][1], uint8_t(1));
        prueba::Pulsar(editor, "cmdMENOSBloque");
        QCOMPARE(TextoDe(editor, "lblIntervaloSubgrupos"), QStringLiteral("289 - 294"));
        for (int b = 48; b >= 1; --b)
            prueba::Pulsar(editor, "cmdMENOSBloque");
        QCOMPARE(TextoDe(editor, "lblNumeroGrupo"), QStringLiteral("GRUPO 1"));
        QVERIFY(!Habilitado(editor, "cmdMENOSBloque"));
        QVERIFY(prueba::Interruptor(v, praxi::kGruposRelacionados));

        // On a screen narrower than the six panels the last ones scroll into view, by the bar, the
        // keyboard or the wheel.
        QVERIFY(editor->screen()->availableGeometry().width() < 1100);
        auto* barra = prueba::En<QScrollBar>(editor, "HScroll");
        QVERIFY(barra->maximum() > 0);
        // The window must be active for the focus set below to take effect and scroll the focused
        // cell into view.
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        barra->setValue(0);
        // Cell (5,23) is on the last panel, which lies past the right edge on a narrow screen;
        // focusing it must move the bar.
        prueba::En(editor, prueba::Celda(5, 23))->setFocus();
        QVERIFY(barra->value() > 0);
        barra->setValue(0);
        QWidget* celda = prueba::En(editor, prueba::Celda(1, 9));
        // An angle delta of (0,-120) is one vertical notch down. It is sent to the scroll area's
        // viewport, and the horizontal bar must still advance.
        QWheelEvent enArea(QPointF(5, 5), celda->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(prueba::En<QScrollArea>(editor, "picContenedor")->viewport(), &enArea); // the wheel
        QVERIFY(barra->value() > 0);
        QVERIFY(prueba::Cerrar(editor));
    }

    void relacionadosComprobacion_data() {
        QTest::addColumn<QList<int>>("subgrupos");   // rows given number 4
        QTest::addColumn<QList<int>>("condiciones"); // rows given hit 2
        QTest::addColumn<QString>("mensaje");
        // Rows 1 to 6 form group 1. There, two subgroups and one condition pass, while an empty
        // group raises no error.
        QTest::addRow("de acuerdo") << QList<int>{1, 2} << QList<int>{1} << QString();
        QTest::addRow("vacío") << QList<int>{} << QList<int>{} << QString();
        QTest::addRow("más condiciones") << QList<int>{1} << QList<int>{1, 2}
                                         << "ERROR en GRUPO1 : No puede haber más condiciones que subgrupos activados";
        // Row 8 falls in group 2, at rows 7 to 12, which has one condition and no subgroup.
        QTest::addRow("condición sin subgrupo")
            << QList<int>{1} << QList<int>{1, 8}
            << "ERROR en GRUPO2 : No puede haber más condiciones que subgrupos activados";
        // The check reports row 13 in group 3 even though compaction would move it to row 2, so it
        // runs on the rows as they are stored.
        QTest::addRow("subgrupo sin condición")
            << QList<int>{1, 13} << QList<int>{1}
            << "ERROR en GRUPO3 : Si activa un subgrupo, debe de haber al menos una condición marcada";
    }
    void relacionadosComprobacion() {
        QFETCH(QList<int>, subgrupos);
        QFETCH(QList<int>, condiciones);
        QFETCH(QString, mensaje);
        Ventana v;
        v.MarcarNumeros({4, 5});
        auto& p = v.estado->cfg.filtros;
        for (int f : subgrupos)
            p.SubgruposNumeros[f][4] = 1;
        for (int f : condiciones)
            p.CondicionesAciertos[f][2] = 1;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kGruposRelacionados);
        // The close box never closes it; Escape is "Volver", with its checks.
        QVERIFY(!editor->close());
        QVERIFY(editor->isVisible());
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QTest::keyClick(editor, Qt::Key_Escape);
        // The editor may be deleted with deleteLater, so deferred deletes are flushed to let the
        // QPointer become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(editor.isNull() || !editor->isVisible(), mensaje.isEmpty());
        QCOMPARE(Mensajes::Mostrados(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
    }

    // Closing moves the subgroups with numbers to the front; the conditions stay.
    void relacionadosCompactacion() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7, 8});
        auto& p = v.estado->cfg.filtros;
        // Row 9 is the third subgroup of group 2, at rows 7 to 12; the entry is column 0, so it
        // shows as hit 0.
        p.CondicionesAciertos[9][0] = 1; // block 2: condition 3
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kGruposRelacionados);
        prueba::ClicCelda(editor, 1, 2);
        prueba::ClicCelda(editor, 4, 5);
        prueba::ClicCelda(editor, 4, 6);
        // Panel 3 of group 1 is condition row 4, which gets hit 3.
        prueba::ModificarAciertos(editor, "cmdModificar_3", {3});
        prueba::Pulsar(editor, "cmdMASBloque");
        // At group 2, panel 5 is subgroup 12.
        prueba::ClicCelda(editor, 5, 8);
        QVERIFY(prueba::Cerrar(editor));
        praxi::Fila32 a{}, b{}, c{};
        a[2] = 1;
        b[5] = b[6] = 1;
        c[8] = 1;
        // Compaction works within each group and keeps order: subgroups 2 and 5 become 1 and 2,
        // and subgroup 12 moves to 7, the first row of group 2.
        QCOMPARE(p.SubgruposNumeros[1], a);
        QCOMPARE(p.SubgruposNumeros[2], b);
        for (int f : {3, 4, 5, 6, 8, 9, 10, 11, 12})
            QCOMPARE(p.SubgruposNumeros[f], praxi::Fila32{});
        QCOMPARE(p.SubgruposNumeros[7], c);
        // Conditions keep their rows, so hit 3 stays on row 4 and hit 0 stays on row 9.
        QCOMPARE(p.CondicionesAciertos[4][3], uint8_t(1));
        QCOMPARE(p.CondicionesAciertos[9][0], uint8_t(1));

        // Reopened: the subgroups show renumbered.
        editor = prueba::AbrirEditor(v, praxi::kGruposRelacionados);
        QVERIFY(prueba::En<QAbstractButton>(editor, prueba::Celda(0, 2))->isChecked());
        QVERIFY(prueba::En<QAbstractButton>(editor, prueba::Celda(1, 6))->isChecked());
        QVERIFY(!prueba::En<QAbstractButton>(editor, prueba::Celda(4, 5))->isChecked());
        // Condition row 4 still shows on panel 3, since the conditions were not moved.
        QCOMPARE(prueba::En<QLineEdit>(editor, "txtAciertos_3")->text(), QStringLiteral("3"));
    }

    // A BASE can bring subgroups that are not at the front: shown where they are.
    void relacionadosDesordenados() {
        Ventana v;
        v.MarcarNumeros({10, 11});
        auto& p = v.estado->cfg.filtros;
        p.SubgruposNumeros[3][10] = 1;
        p.SubgruposNumeros[6][11] = 1;
        // A condition in group 1 lets the closing check pass, because one condition does not
        // exceed the two subgroups.
        p.CondicionesAciertos[1][1] = 1;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kGruposRelacionados);
        // Subgroup rows map to panel index minus one, so rows 3 and 6 show on panels 2 and 5.
        QVERIFY(prueba::En<QAbstractButton>(editor, prueba::Celda(2, 10))->isChecked());
        QVERIFY(prueba::En<QAbstractButton>(editor, prueba::Celda(5, 11))->isChecked());
        QVERIFY(prueba::Cerrar(editor));
        QCOMPARE(p.SubgruposNumeros[1][10], uint8_t(1));
        QCOMPARE(p.SubgruposNumeros[2][11], uint8_t(1));
        QCOMPARE(p.SubgruposNumeros[3], praxi::Fila32{});
    }

    void posiciones() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 30, 31});
        auto& p = v.estado->cfg.filtros;
        p.NumerosPosicion[6][29] = 1; // not in the combination: dropped at load
        // Ball 1 keeps number 2 because 2 is marked, yet the switch below stays off on load; only
        // the click turns it on.
        p.NumerosPosicion[1][2] = 1;
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, praxi::kPosiciones);
        QCOMPARE(editor->windowTitle(), QStringLiteral("POSICIONES"));
        QCOMPARE(TextoDe(editor, "lblTitBola_5"), QStringLiteral("BOLA 6"));
        QCOMPARE(p.NumerosPosicion[6][29], uint8_t(0));
        QVERIFY(!prueba::Interruptor(v, praxi::kPosiciones));
        // Panel 5 is ball 6, so the click sets NumerosPosicion[6][31].
        prueba::ClicCelda(editor, 5, 31);
        QCOMPARE(p.NumerosPosicion[6][31], uint8_t(1));
        QVERIFY(prueba::Interruptor(v, praxi::kPosiciones));
        ClicCeldaDeshabilitada(editor);
        prueba::Pulsar(editor, "imgININumeros_0");
        QCOMPARE(p.NumerosPosicion[1], praxi::Fila32{});
        // Unlike GRUPOS RELACIONADOS, this editor accepts the close box.
        QVERIFY(editor->close());
    }

    void compactar() {
        praxi::ParametrosFiltros p;
        p.SubgruposNumeros[5][1] = 1;
        p.SubgruposNumeros[4][9] = 2; // no flag equal to 1: empty
        p.SubgruposNumeros[300][31] = 1;
        // Called directly on a bare ParametrosFiltros, with no window or editor.
        praxi::ui::CompactarSubgrupos(p);
        // Row 5 is the only non-empty row of group 1, so it moves to row 1; row 300 likewise moves
        // to 295, the first row of group 50.
        QCOMPARE(p.SubgruposNumeros[1][1], uint8_t(1));
        // Row 4 holds only a 2, so it counts as empty and ends zeroed.
        QCOMPARE(p.SubgruposNumeros[4], praxi::Fila32{});
        QCOMPARE(p.SubgruposNumeros[5], praxi::Fila32{});
        QCOMPARE(p.SubgruposNumeros[295][31], uint8_t(1));
        QCOMPARE(p.SubgruposNumeros[300], praxi::Fila32{});
    }

private:
    // A disabled cell ignores clicks.
    static void ClicCeldaDeshabilitada(QWidget* editor) {
        // Number 15 is not marked in the posiciones test, so its cell on panel 2 is disabled and
        // the click must not check it.
        prueba::ClicCelda(editor, 2, 15);
        QVERIFY(!prueba::En<QAbstractButton>(editor, prueba::Celda(2, 15))->isChecked());
    }
};

PRAXI_MAIN_VENTANA(TestFrmFiltrosBloques)
#include "test_frmFiltros_bloques.moc"
