/*
 * Exercises the number grid, the file-name box and the wait panel by building each on its own,
 * showing it, and reading back positions, focus, signals and pixels. Grid layout checks go through
 * a helper that turns pixel positions into visible column and row, so they do not depend on cell
 * sizes. A spy on Conmutado tells user toggles apart from programmatic marking, which must stay
 * silent. Each widget is shown and exposed before its geometry is read or it is grabbed, because
 * layout is only settled then.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "ui/widgets/barra_progreso.h"
#include "ui/widgets/caja_fichero.h"
#include "ui/widgets/panel_espera.h"
#include "ui/widgets/rejilla_numeros.h"

using praxi::ui::PanelEspera;
using praxi::ui::RejillaNumeros;

namespace {

// Column and row of a label as the eye sees them: the cell's place among the distinct x and
// y positions of the grid's labels.
QPoint CeldaVisible(const RejillaNumeros& r, int valor) {
    // Positions are gathered over every value from 1 to Cantidad, so each distinct x is one
    // visible column and each distinct y one visible row. The contains checks keep duplicates out.
    QList<int> xs, ys;
    for (int v = 1; v <= r.Cantidad(); ++v) {
        const QPoint p = r.Celda(v)->pos();
        if (!xs.contains(p.x()))
            xs.append(p.x());
        if (!ys.contains(p.y()))
            ys.append(p.y());
    }
    // Sorting puts the positions left to right and top to bottom, so an index is the visual column
    // or row. For Numeros31, value 9 sits at the second x and the first y, giving (1, 0).
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    const QPoint p = r.Celda(valor)->pos();
    return {static_cast<int>(xs.indexOf(p.x())), static_cast<int>(ys.indexOf(p.y()))};
}

} // namespace

class TestRejilla : public QObject {
    Q_OBJECT
private slots:
    void disposicion_data() {
        QTest::addColumn<bool>("caballos");
        QTest::addColumn<int>("valor");
        QTest::addColumn<int>("columna");
        QTest::addColumn<int>("fila");
        // The 31-number layout fills columns of eight from top to bottom, so 8 ends column 0 at
        // row 7, 9 starts column 1, and 31 stops at row 6 of column 3. The twelve-horse layout
        // runs four to a row, so 5 opens row 1 and 12 closes row 2 in column 3.
        QTest::addRow("1") << false << 1 << 0 << 0;
        QTest::addRow("8") << false << 8 << 0 << 7;
        QTest::addRow("9") << false << 9 << 1 << 0;
        QTest::addRow("24") << false << 24 << 2 << 7;
        QTest::addRow("25") << false << 25 << 3 << 0;
        QTest::addRow("31") << false << 31 << 3 << 6;
        QTest::addRow("caballo 1") << true << 1 << 0 << 0;
        QTest::addRow("caballo 4") << true << 4 << 3 << 0;
        QTest::addRow("caballo 5") << true << 5 << 0 << 1;
        QTest::addRow("caballo 12") << true << 12 << 3 << 2;
    }
    void disposicion() {
        QFETCH(bool, caballos);
        QFETCH(int, valor);
        QFETCH(int, columna);
        QFETCH(int, fila);
        using D = RejillaNumeros::Disposicion;
        // The second argument is the object-name prefix. Each cell gets it plus a zero-based
        // suffix, so value 1 is named lblNumero_0, as checked below.
        RejillaNumeros r(caballos ? D::Caballos12 : D::Numeros31, caballos ? "lblNumeroCaballo" : "lblNumero");
        r.show();
        // Waiting for exposure lets the layout place the cells before their positions are
        // compared.
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QCOMPARE(r.Cantidad(), caballos ? 12 : 31);
        QCOMPARE(CeldaVisible(r, valor), QPoint(columna, fila));
        QCOMPARE(r.Celda(valor)->text(), QString::number(valor));
        const QString nombre = QString(caballos ? "lblNumeroCaballo_" : "lblNumero_") + QString::number(valor - 1);
        QCOMPARE(r.findChild<praxi::ui::CeldaRejilla*>(nombre), r.Celda(valor));
        // Assistive technology hears what the cell is and that it can be checked.
        QCOMPARE(r.Celda(valor)->accessibleName(), QString(caballos ? "Caballo " : "Número ") + QString::number(valor));
        QVERIFY(r.Celda(valor)->isCheckable());
    }

    void clicConmutaYAvisa() {
        RejillaNumeros r(RejillaNumeros::Disposicion::Numeros31, "lblNumero");
        r.show();
        QSignalSpy conmutado(&r, &RejillaNumeros::Conmutado);
        QTest::mouseClick(r.Celda(12), Qt::LeftButton);
        QVERIFY(r.Marcado(12));
        QCOMPARE(r.ContarMarcados(), 1);
        QTest::mouseClick(r.Celda(12), Qt::LeftButton);
        QVERIFY(!r.Marcado(12));
        QTest::mouseClick(r.Celda(3), Qt::RightButton); // only the left button toggles
        QVERIFY(!r.Marcado(3));
        // A disabled value ignores clicks, so 5 stays unmarked.
        r.HabilitarValor(5, false);
        QTest::mouseClick(r.Celda(5), Qt::LeftButton);
        QVERIFY(!r.Marcado(5));
        // Only user toggles emit Conmutado. The two left clicks on 12 give two signals, while the
        // right click on 3 and the click on disabled 5 give none; so the count is 2 and the first
        // signal carries 12.
        QCOMPARE(conmutado.count(), 2);
        QCOMPARE(conmutado.at(0).at(0).toInt(), 12);
    }

    // Tab enters the grid at one cell, arrows move (skipping disabled cells), Space toggles.
    void tecladoRecorreYConmuta() {
        // Buttons before and after the grid in tab order show that the whole grid is a single stop
        // in the focus chain, not 31 stops.
        QWidget ventana;
        auto* antes = new QToolButton(&ventana);
        auto* r = new RejillaNumeros(RejillaNumeros::Disposicion::Numeros31, "lblNumero", &ventana);
        auto* despues = new QToolButton(&ventana);
        antes->setFocusPolicy(Qt::StrongFocus);
        despues->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(antes, r);
        QWidget::setTabOrder(r, despues);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QSignalSpy conmutado(r, &RejillaNumeros::Conmutado);
        antes->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), r->Celda(1));
        // Arrows follow the visible layout: Down steps within a column (value plus one) and Right
        // jumps to the next column (value plus eight).
        QTest::keyClick(r->Celda(1), Qt::Key_Down); // 2 is below 1
        QCOMPARE(QApplication::focusWidget(), r->Celda(2));
        QTest::keyClick(r->Celda(2), Qt::Key_Right); // 10 is right of 2
        QCOMPARE(QApplication::focusWidget(), r->Celda(10));
        r->HabilitarValor(18, false);
        QTest::keyClick(r->Celda(10), Qt::Key_Right); // 18 is disabled: on to 26
        QCOMPARE(QApplication::focusWidget(), r->Celda(26));
        QTest::keyClick(r->Celda(26), Qt::Key_Space);
        QVERIFY(r->Marcado(26));
        QCOMPARE(conmutado.count(), 1);
        QCOMPARE(conmutado.at(0).at(0).toInt(), 26);
        // End moves focus to the last cell, 31.
        QTest::keyClick(r->Celda(26), Qt::Key_End);
        QCOMPARE(QApplication::focusWidget(), r->Celda(31));
        // One Tab leaves the grid, Shift+Tab comes back to the cell last used.
        QTest::keyClick(r->Celda(31), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), despues);
        QTest::keyClick(despues, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), r->Celda(31));
        // The focused cell shows a frame of its own.
        const QImage conFoco = r->Celda(31)->grab().toImage();
        despues->setFocus();
        const QImage sinFoco = r->Celda(31)->grab().toImage();
        QVERIFY(conFoco != sinFoco);
    }

    // Typing a number's digits toggles it: at once when no digit could extend it, on Return
    // otherwise; a digit that cannot extend the number typed so far starts the next one.
    void teclearNumeros_data() {
        QTest::addColumn<bool>("caballos");
        QTest::addColumn<QString>("teclas"); // '\n' is Return
        QTest::addColumn<int>("desactivado");
        QTest::addColumn<QList<int>>("marcados");
        // In the 31-number grid, 5 toggles at once because no 5x is in range. 35 gives 3 and then
        // 5, since 35 is past 31. 9101112 splits into 9, 10, 11 and 12, and 07 ends as 7. With
        // twelve horses, 13 splits into 1 and 3 because 13 exceeds 12.
        QTest::addRow("cifra que no crece") << false << "5" << 0 << QList<int>{5};
        QTest::addRow("dos cifras") << false << "12" << 0 << QList<int>{12};
        QTest::addRow("retorno termina") << false << "1\n" << 0 << QList<int>{1};
        QTest::addRow("no cabe: dos numeros") << false << "35" << 0 << QList<int>{3, 5};
        QTest::addRow("seguidos") << false << "9101112" << 0 << QList<int>{9, 10, 11, 12};
        QTest::addRow("cero delante") << false << "07" << 0 << QList<int>{7};
        QTest::addRow("dos veces desmarca") << false << "1212" << 0 << QList<int>{};
        QTest::addRow("desactivado") << false << "7" << 7 << QList<int>{};
        QTest::addRow("caballo 12") << true << "12" << 0 << QList<int>{12};
        QTest::addRow("caballos 1 y 3") << true << "13" << 0 << QList<int>{1, 3};
    }
    void teclearNumeros() {
        QFETCH(bool, caballos);
        QFETCH(QString, teclas);
        QFETCH(int, desactivado);
        QFETCH(QList<int>, marcados);
        QWidget ventana;
        auto* r = new RejillaNumeros(caballos ? RejillaNumeros::Disposicion::Caballos12
                                              : RejillaNumeros::Disposicion::Numeros31,
                                     "lblNumero", &ventana);
        if (desactivado > 0)
            r->HabilitarValor(desactivado, false);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QSignalSpy conmutado(r, &RejillaNumeros::Conmutado);
        // Focus starts on a cell so the typed keys reach the grid. Each key goes to whichever
        // widget holds focus, which moves as values are toggled.
        r->Celda(2)->setFocus();
        for (const QChar t : teclas)
            QTest::keyClick(QApplication::focusWidget(),
                            t == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(t.unicode()));
        QList<int> vistos;
        for (const uint8_t v : r->ValoresMarcados())
            vistos.append(v);
        QCOMPARE(vistos, marcados);
        // After typing, focus rests on the last value toggled.
        if (!marcados.isEmpty())
            QCOMPARE(QApplication::focusWidget(), r->Celda(marcados.last()));
        // 1212 toggles 12 on and then off, which gives two signals but an empty marked list. That
        // is why its expected count is set apart from the list size.
        QCOMPARE(conmutado.count(), teclas == "1212" ? 2 : marcados.size());
    }

    void marcarSinSenalYAspecto() {
        RejillaNumeros r(RejillaNumeros::Disposicion::Caballos12, "lblNumeroCaballo");
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        // Marking from code emits no Conmutado, unlike clicks and keys.
        QSignalSpy conmutado(&r, &RejillaNumeros::Conmutado);
        r.MarcarTodos();
        QCOMPARE(r.ContarMarcados(), 12);
        r.DesmarcarTodos();
        r.Marcar(7, true);
        r.Marcar(99, true); // out of range: ignored
        QCOMPARE(r.ContarMarcados(), 1);
        QCOMPARE(conmutado.count(), 0);
        // Marked cells are opaque blue with white text; unmarked ones show the background.
        const QImage imagen = r.grab().toImage();
        const QRect marcada = r.Celda(7)->geometry();
        const QRect libre = r.Celda(8)->geometry();
        // Pixels are sampled four pixels inside each cell's top-left corner, clear of its edge.
        // The grab covers the whole grid, so cell geometry in grid coordinates indexes the image
        // directly.
        QCOMPARE(QColor(imagen.pixel(marcada.topLeft() + QPoint(4, 4))), QColor(0, 0, 255));
        QCOMPARE(QColor(imagen.pixel(libre.topLeft() + QPoint(4, 4))), r.palette().color(QPalette::Window));
    }

    void cabecerasAlineadasConFilasYColumnas() {
        RejillaNumeros r(RejillaNumeros::Disposicion::Numeros31, "lblNumero");
        auto* fila7 = new QToolButton;
        auto* columna3 = new QToolButton;
        // Header indices count from zero: row header 7 sits beside the row that holds 8, and
        // column header 3 sits above the column that holds 25.
        r.PonerCabeceraFila(7, fila7);
        r.PonerCabeceraColumna(3, columna3);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QCOMPARE(fila7->geometry().center().y(), r.Celda(8)->geometry().center().y());
        // The row header must lie wholly left of its row, and the column header wholly above its
        // column.
        QVERIFY(fila7->geometry().right() < r.Celda(8)->geometry().left());
        QCOMPARE(columna3->geometry().center().x(), r.Celda(25)->geometry().center().x());
        QVERIFY(columna3->geometry().bottom() < r.Celda(25)->geometry().top());
    }

    // A companion sits right of its own cell, before the next column, and the cells keep their
    // places as the eye reads them.
    void juntoACadaCelda() {
        RejillaNumeros r(RejillaNumeros::Disposicion::Numeros31, "lblNumero");
        std::vector<QLabel*> juntos;
        // Each value gets a companion label that carries its own number.
        for (int v = 1; v <= 31; ++v) {
            juntos.push_back(new QLabel(QString::number(v)));
            r.PonerJunto(v, juntos.back());
        }
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        for (int v : {1, 8, 9, 20, 31}) {
            // Companions must not move the cells: each visible place still matches ColumnaDe and
            // FilaDe.
            QCOMPARE(CeldaVisible(r, v), QPoint(r.ColumnaDe(v), r.FilaDe(v)));
            const QRect junto = juntos[static_cast<size_t>(v - 1)]->geometry();
            QCOMPARE(junto.center().y(), r.Celda(v)->geometry().center().y());
            QVERIFY(junto.left() > r.Celda(v)->geometry().right());
            // The cell in the next column of the same row is v + 8. Value 31 has none, so that
            // bound is skipped.
            if (v + 8 <= 31)
                QVERIFY(junto.right() < r.Celda(v + 8)->geometry().left());
        }
    }

    // A display grid: clicks and Space change nothing, and Tab never stops in it.
    void soloLectura() {
        RejillaNumeros r(RejillaNumeros::Disposicion::Caballos12, "lblNumeroCaballo");
        // Read-only is set before marking to show that Marcar still works from code; only user
        // input is refused.
        r.PonerSoloLectura(true);
        r.Marcar(3, true);
        QSignalSpy conmutado(&r, &RejillaNumeros::Conmutado);
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QTest::mouseClick(r.Celda(3), Qt::LeftButton);
        QTest::mouseClick(r.Celda(4), Qt::LeftButton);
        QTest::keyClick(r.Celda(4), Qt::Key_Space);
        QVERIFY(r.Marcado(3) && !r.Marcado(4));
        QCOMPARE(conmutado.count(), 0);
        // No cell takes focus, so Tab passes over the grid.
        for (int v = 1; v <= 12; ++v)
            QCOMPARE(r.Celda(v)->focusPolicy(), Qt::NoFocus);
    }

    // A long file name is elided in the middle, not clipped at the start; the box keeps it whole.
    void cajaFicheroEllipsisEnMedio() {
        praxi::ui::CajaFichero caja;
        // The fixed 160-pixel width forces the long name to be elided, while the short one fits
        // whole.
        caja.setFixedWidth(160);
        caja.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caja));
        caja.setText("sistema.xml");
        QCOMPARE(caja.TextoVisible(), QString("sistema.xml"));
        const QString largo = "principio de un nombre de fichero larguísimo para el sistema del domingo.xml";
        caja.setText(largo);
        QCOMPARE(caja.text(), largo);
        const QString visible = caja.TextoVisible();
        // U+2026 is the single ellipsis character. The visible text keeps the start of the name
        // and the .xml extension on either side of it.
        QVERIFY(visible.contains(QChar(0x2026)));
        QVERIFY(visible.startsWith("princ"));
        QVERIFY(visible.endsWith(".xml"));
        QVERIFY(caja.fontMetrics().horizontalAdvance(visible) < 160);
        const QImage imagen = caja.grab().toImage(); // painted without a crash
        QVERIFY(!imagen.isNull());
    }

    void panelEsperaMuestraCentradoYCambiaDeColor() {
        QWidget ventana;
        ventana.resize(600, 400);
        auto* panel = new PanelEspera(&ventana);
        ventana.show();
        // The panel starts as a hidden child of the window. Its parts are found by object name to
        // check the title text, the progress bar and the colour timer.
        auto* titulo = panel->findChild<QLabel*>("lbltituloProgress");
        auto* barra = panel->findChild<praxi::ui::BarraProgreso*>("picFondoProgressBar");
        auto* timer1 = panel->findChild<QTimer*>("Timer1");
        QVERIFY(titulo && barra && timer1);
        QVERIFY(!panel->isVisible());
        QCOMPARE(titulo->text(), QString("Guardando por favor espere ..."));

        panel->Mostrar("Analizando ...", false);
        QVERIFY(panel->isVisible());
        QVERIFY(!barra->isVisible());
        QVERIFY(panel->TemporizadorActivo());
        QCOMPARE(titulo->text(), QString("Analizando ..."));
        QCOMPARE(panel->accessibleName(), QString("Analizando ..."));
        // Mostrar centres the panel on its parent's rectangle.
        QCOMPARE(panel->geometry().center(), ventana.rect().center());

        // One tick: red, green and blue are three successive draws of the generator.
        panel->GeneradorColor().Sembrar(99);
        // Both generators are seeded with 99, so their draws match. Each colour component is
        // Uniforme() times 256, truncated to an int.
        praxi::Generador ref(99);
        QList<int> esperado;
        for (int i = 0; i < 3; ++i)
            esperado.append(static_cast<int>(ref.Uniforme() * 256));
        panel->CambiarColor();
        const QColor color = titulo->palette().color(QPalette::WindowText);
        QCOMPARE(QList<int>({color.red(), color.green(), color.blue()}), esperado);
        // The running timer keeps changing it.
        QTRY_VERIFY(titulo->palette().color(QPalette::WindowText) != color);

        panel->Mostrar("Guardando ...", true);
        // Progress above 100 is clamped, so 150 reads back as 100.
        panel->PonerProgreso(150);
        QVERIFY(barra->isVisible());
        QCOMPARE(barra->Progreso(), 100);
        // Ocultar both hides the panel and stops its timer.
        panel->Ocultar();
        QVERIFY(!panel->isVisible());
        QVERIFY(!panel->TemporizadorActivo());
    }
};

QTEST_MAIN(TestRejilla)
#include "test_rejilla.moc"
