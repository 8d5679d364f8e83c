/*
 * Tests the dialog that edits an OpcionesASCII value passed in by reference. The dialog opens on
 * the choices already stored, writes the two combo-box indices back only when "Continuar" accepts
 * it, and leaves them unchanged when it is rejected by "Cancelar", by Escape or by a close
 * request.
 */
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "ui/frmOpcionesGuardar.h"

using praxi::ficheros::OpcionesASCII;
using praxi::ui::frmOpcionesGuardar;

class TestOpcionesGuardar : public QObject {
    Q_OBJECT
private slots:
    void OpensOnTheLastChoiceAndStoresTheNewOne() {
        // A default OpcionesASCII starts at format index 0, which is what the fresh dialog selects
        // below.
        OpcionesASCII opciones;
        {
            // The inner scope destroys the dialog before the fields are read, so the values
            // checked afterwards were stored by the accepted dialog.
            frmOpcionesGuardar d(opciones);
            QCOMPARE(d.windowTitle(), QStringLiteral("Opciones"));
            QCOMPARE(d.cboFormatoNumero()->count(), 4);
            QCOMPARE(d.cboFormatoNumero()->itemText(2), QStringLiteral("01,02,03,04,05,06"));
            QCOMPARE(d.cboSeparacionEstrellas()->itemText(1), QStringLiteral("+"));
            QCOMPARE(d.cboFormatoNumero()->currentIndex(), 0);
            d.cboFormatoNumero()->setCurrentIndex(2);
            d.cboSeparacionEstrellas()->setCurrentIndex(1);
            d.cmdContinuar()->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(opciones.FormatoNumeroASCII, 2);
        QCOMPARE(opciones.SeparadorCaballoASCII, 1);
        // A second dialog on the same options must read the stored indices back as its starting
        // selection.
        frmOpcionesGuardar otra(opciones);
        QCOMPARE(otra.cboFormatoNumero()->currentIndex(), 2);
        QCOMPARE(otra.cboSeparacionEstrellas()->currentIndex(), 1);
    }

    // "Cancelar", Escape and the close request leave without storing the choice.
    void CancelarLeavesTheChoiceAsItWas_data() {
        QTest::addColumn<int>("como");
        QTest::addRow("Cancelar") << 0;
        QTest::addRow("Escape") << 1;
        QTest::addRow("cerrar") << 2;
    }
    void CancelarLeavesTheChoiceAsItWas() {
        QFETCH(int, como);
        OpcionesASCII opciones;
        frmOpcionesGuardar d(opciones);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Index 3 is chosen here but must never reach opciones, because every row of this test
        // rejects the dialog.
        d.cboFormatoNumero()->setCurrentIndex(3);
        QCOMPARE(d.cmdCancelar()->text(), QStringLiteral("C&ancelar"));
        if (como == 0)
            QTest::mouseClick(d.cmdCancelar(), Qt::LeftButton);
        else if (como == 1)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(opciones.FormatoNumeroASCII, 0);
        // The window has no close-button hint, yet the "cerrar" row shows that close() still
        // rejects and keeps the old value.
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
    }
};

QTEST_MAIN(TestOpcionesGuardar)
#include "test_frmOpcionesGuardar.moc"
