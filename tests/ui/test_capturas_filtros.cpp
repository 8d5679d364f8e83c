// Every filter editor and the hits dialog, laid out offscreen: nothing sticks out of its window
// and no caption is cut. With PRAXI_CAPTURAS=<folder> each window is also saved there as a PNG
// (docs/ holds the pictures of the README).

#include <QDir>
#include <QScrollArea>

#include "ayuda_filtros.h"

using praxi::ui::EditorFiltro;
using prueba::Ventana;

namespace {

// Widgets inside a scrolling area may lie outside the visible part; the rest must not.
bool DentroDeDesplazable(QWidget* w, QWidget* ventana) {
    // Ancestors are walked from the parent up to, but not including, the window; a scroll area
    // that is the direct parent does not count, so its own viewport and scroll bars are still
    // checked and only the content further down, under the viewport, is skipped.
    for (QWidget* p = w->parentWidget(); p != nullptr && p != ventana; p = p->parentWidget())
        if (qobject_cast<QScrollArea*>(p) != nullptr && p != w->parentWidget())
            return true;
    return false;
}

// The width a control needs to show its whole caption.
int AnchoNecesario(QWidget* w) {
    // Mnemonic ampersands are dropped before measuring, and 8 pixels are added for the button's
    // margins.
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 8;
    if (qobject_cast<QCheckBox*>(w) != nullptr)
        return w->sizeHint().width();
    if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr)
        return w->minimumSizeHint().width();
    // Any other kind of widget needs no width, so the width check always passes for it.
    return 0;
}

void ComprobarYGuardar(QWidget* ventana, const QString& fichero) {
    // The short wait lets pending layout and paint events run, so sizes and positions are final
    // before they are measured.
    QTest::qWait(20);
    const QRect marco = ventana->rect();
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // Hidden widgets, separate windows such as an open child dialog, and content inside a
        // scroll area are left out; each of them has a frame of its own.
        if (!w->isVisible() || w->isWindow() || DentroDeDesplazable(w, ventana))
            continue;
        // The widget's rectangle is mapped into window coordinates, so nested widgets compare
        // against the same frame as direct children.
        const QRect g(w->mapTo(ventana, QPoint(0, 0)), w->size());
        QVERIFY2(marco.contains(g), qPrintable(fichero + QLatin1Char(' ') + w->objectName()));
        QVERIFY2(w->width() >= AnchoNecesario(w), qPrintable(fichero + QLatin1Char(' ') + w->objectName()));
    }
    // The picture is always grabbed and checked, even when it is not saved, so a window that
    // cannot be painted fails the test.
    const QImage imagen = ventana->grab().toImage();
    QVERIFY(!imagen.isNull());
    const QString carpeta = qEnvironmentVariable("PRAXI_CAPTURAS");
    if (!carpeta.isEmpty())
        QVERIFY(imagen.save(QDir(carpeta).filePath(fichero)));
}

} // namespace

class TestCapturasFiltros : public QObject {
    Q_OBJECT
private slots:
    // The rows come from the shared filter helpers, with an int column `filtro` and a QString
    // column `fichero`.
    void ventanas_data() { prueba::FilasEditoresConImagen(); }
    void ventanas() {
        QFETCH(int, filtro);
        QFETCH(QString, fichero);
        Ventana v;
        // Marking sixteen numbers and setting the filter values below makes each editor open with
        // non-default contents rather than empty.
        v.MarcarNumeros({1, 2, 4, 5, 7, 9, 12, 13, 16, 18, 21, 22, 25, 27, 30, 31});
        auto& p = v.estado->cfg.filtros;
        p.DistanciaMaxima[5] = 24;
        p.DistanciaMinima[5] = 12;
        p.GruposNumeros[1] = {0, 1, 1, 0, 1, 1};
        p.GruposAciertos[1] = {0, 1, 1};
        p.GruposNumeros[2][12] = p.GruposNumeros[2][13] = p.GruposNumeros[2][16] = 1;
        p.GruposAciertos[2] = {1, 1};
        p.SubgruposNumeros[1][7] = p.SubgruposNumeros[1][9] = 1;
        p.SubgruposNumeros[2][21] = p.SubgruposNumeros[2][22] = 1;
        p.CondicionesAciertos[1] = {0, 1, 1};
        p.ParesActivos = {0, 0, 1, 1, 1};
        p.NumerosSeguidos = {0, 1, 1};
        p.FigurasSeguidos[11] = p.FigurasSeguidos[10] = 1;
        p.SumaMinima[1] = 60;
        p.SumaMaxima[1] = 110;
        p.TerminadosEn[1] = {1, 1};
        p.FigurasTerminaciones[10] = 1;
        p.NumerosPosicion[1] = {0, 1, 1};
        p.NumerosPosicion[6][30] = p.NumerosPosicion[6][31] = 1;
        // A QPointer becomes null if the editor is deleted, so the check fails instead of using a
        // dangling pointer.
        QPointer<EditorFiltro> editor = prueba::AbrirEditor(v, filtro);
        QVERIFY(editor);
        ComprobarYGuardar(editor, fichero);
        // Only the endings editor goes on to open the hits dialog, which is then found as a child
        // of the editor.
        if (filtro != praxi::kTerminaciones)
            return;
        prueba::Pulsar(editor, "cmdModificar_1");
        auto* dialogo = editor->findChild<praxi::ui::frmAciertos*>();
        QVERIFY(dialogo);
        ComprobarYGuardar(dialogo, "aciertos.png");
    }
};

PRAXI_MAIN_VENTANA(TestCapturasFiltros)
#include "test_capturas_filtros.moc"
