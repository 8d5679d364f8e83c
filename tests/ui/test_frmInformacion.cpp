// The about box and the author window, opened from the main window: their texts, the link, the
// star field that the timer moves, the hover picture and the ways each window may be closed.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "ayuda_frmPrincipal.h"
#include "core/juego.h"
#include "ui/informacion/frmAcercaDe.h"
#include "ui/informacion/frmAutor.h"
#include "ui/servicios/ajustes.h"

using praxi::ui::frmAcercaDe;
using praxi::ui::frmAutor;
using praxi::ui::Shell;

class TestInformacion : public QObject {
    Q_OBJECT

    static void PulsarAzar(prueba::Ventana& v, Qt::MouseButton boton, Qt::KeyboardModifiers teclas) {
        QTest::mousePress(v.Control(QStringLiteral("cmdAlazar")), boton, teclas);
        QTest::mouseRelease(v.Control(QStringLiteral("cmdAlazar")), boton, teclas);
    }

private slots:
    void acercaDe() {
        const QString web = QStringLiteral("https://mi-web.example.net");
        praxi::ui::Ajustes::FijarDireccionWeb(web);
        prueba::Ventana v;
        auto* entrada = v.Control<QAction>(QStringLiteral("menuAcercade"));
        QVERIFY(entrada->isEnabled());
        entrada->trigger();
        auto* w = v.w->findChild<frmAcercaDe*>();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible() && w->isModal());
        QCOMPARE(w->windowTitle(), QStringLiteral("Acerca de ..."));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblPrograma"))->text(),
                 QStringLiteral("PRAXILANDOR ") + QString::fromUtf8(praxi::kVersionPrograma));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"))
                    .match(w->findChild<QLabel*>(QStringLiteral("lblFecha"))->text())
                    .hasMatch());
        auto* link = w->findChild<QLabel*>(QStringLiteral("lblLinkZentoral"));
        QCOMPARE(link->toolTip(), QStringLiteral("Ir a ") + web);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(Shell::Abiertos(), QStringList{web});

        // The timer moves the stars while the window is shown; every star stays inside its height.
        const auto antes = w->Campo().Estrellas();
        QTRY_VERIFY_WITH_TIMEOUT(w->Campo().Estrellas()[0].x != antes[0].x || w->Campo().Estrellas()[1].x != antes[1].x,
                                 2000);
        for (const praxi::Estrella& e : w->Campo().Estrellas())
            QVERIFY(e.y >= 0 && e.y < w->height() && e.x <= w->width());
        QPointer<frmAcercaDe> cerrada(w);
        w->close();
        QTRY_VERIFY(cerrada.isNull()); // closing ends the animation with the window
    }

    // No address set: no link at all, rather than one that leads nowhere.
    void acercaDeSinDireccion() {
        praxi::ui::Ajustes::FijarDireccionWeb(QString());
        frmAcercaDe w;
        w.show();
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("lblLinkZentoral"))->isHidden());
    }

    void capturaAcercaDe() {
        frmAcercaDe w;
        w.FijarSemilla(3);
        for (int i = 0; i < 400; ++i)
            w.Avanzar();
        w.show();
        prueba::Captura(&w, "acerca-de.png");
    }

    void autor() {
        prueba::Ventana v;
        PulsarAzar(v, Qt::RightButton, Qt::NoModifier);
        QVERIFY(v.w->findChild<frmAutor*>() == nullptr);
        PulsarAzar(v, Qt::RightButton, Qt::AltModifier);
        auto* w = v.w->findChild<frmAutor*>();
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible() && w->isModal());
        QVERIFY(v.Marcados().empty()); // the author window instead of "Azar"
        QCOMPARE(w->windowTitle(), QStringLiteral("AUTOR"));
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!w->findChild<QLabel*>(QStringLiteral("Image1"))->toolTip().isEmpty());
        auto* volver = w->findChild<QToolButton*>(QStringLiteral("cmdVolver_0"));
        QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("cmdVolver_1"))->isVisible());
        QCOMPARE(volver->toolTip(), QStringLiteral("Vuelve al Menú anterior"));

        // Not the close request.
        w->close();
        QVERIFY(w->isVisible());

        // The hover picture over the button, the normal one again over the panel around it.
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(volver, &entra);
        QVERIFY(w->BotonResaltado());
        prueba::Captura(w, "autor.png");
        QTest::mouseMove(w->findChild<QWidget*>(QStringLiteral("picICONOS")), QPoint(2, 2));
        QMouseEvent mueve(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->findChild<QWidget*>(QStringLiteral("picICONOS")), &mueve);
        QVERIFY(!w->BotonResaltado());

        QPointer<frmAutor> cerrada(w);
        QTest::mouseClick(volver, Qt::LeftButton);
        QTRY_VERIFY(cerrada.isNull());
    }
};

PRAXI_MAIN_VENTANA(TestInformacion)
#include "test_frmInformacion.moc"
