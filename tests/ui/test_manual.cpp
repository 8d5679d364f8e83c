// The manual inside the program: a window's F1 lands on its section, the viewer's search and page
// controls, and the messages that name what is missing or wrong. The fixture manual.pdf comes from
// tests/data/manual/fabricar.sh: five pages, one heading (bookmark) each.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "ayuda_frmPrincipal.h"
#include "ui/ayuda/ayuda.h"
#include "ui/ayuda/frmManual.h"
#include "ui/ayuda/secciones.h"
#include "ui/informacion/frmAcercaDe.h"

using praxi::ui::frmManual;
using praxi::ui::Mensajes;
using praxi::ui::Shell;

namespace {

const QString kFixture = QStringLiteral(PRAXI_TEST_DATA "/manual/manual.pdf");

QString RutaManual() {
    return QDir(Shell::CarpetaPrograma()).filePath(praxi::ui::kFicheroManual);
}

void PonerManual(const QByteArray& contenido = {}) {
    QFile::remove(RutaManual());
    if (contenido.isNull())
        QVERIFY(QFile::copy(kFixture, RutaManual()));
    else {
        QFile f(RutaManual());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
}

} // namespace

class TestManual : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QFile::remove(RutaManual()); }

    // Titles match without their number and in any case; an unknown or empty one opens page 1.
    void abrirEnSeccion_data() {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("pagina");
        QTest::addRow("numero con punto") << "Introducción" << 0;
        QTest::addRow("numero sin punto") << "La ventana principal" << 1;
        QTest::addRow("subseccion") << "Filtro de sumas" << 2;
        QTest::addRow("mayusculas y acentos") << "Análisis de frecuencias" << 3;
        QTest::addRow("sin numero") << "Acerca de" << 4;
        QTest::addRow("desconocida") << "Sistemas propios" << 0;
        QTest::addRow("vacia") << "" << 0;
    }
    void abrirEnSeccion() {
        QFETCH(QString, titulo);
        QFETCH(int, pagina);
        frmManual w;
        QCOMPARE(w.Cargar(kFixture), QString());
        w.show();
        w.IrAPagina(3); // a start elsewhere: the section decides, not where it was
        w.IrASeccion(titulo);
        QCOMPARE(w.PaginaActual(), pagina);
        QCOMPARE(w.findChild<QSpinBox*>(QStringLiteral("txtPagina"))->value(), pagina + 1);
    }

    void tablaDeSecciones() {
        QCOMPARE(praxi::ui::SeccionDeVentana(QStringLiteral("praxi::ui::frmFiltroSUMAS")),
                 QStringLiteral("Filtro de sumas"));
        QCOMPARE(praxi::ui::SeccionDeVentana(QStringLiteral("frmAutor")), QStringLiteral("Acerca de"));
        QCOMPARE(praxi::ui::SeccionDeVentana(QStringLiteral("QMessageBox")), QString());
        QCOMPARE(praxi::ui::TituloSinNumero(QStringLiteral("4.12. Filtro de sumas")),
                 QStringLiteral("Filtro de sumas"));
    }

    // F1 in a window (a modal one too) opens the viewer in front of it at its section; F1 in the
    // main window and its "Manual" open the main window's.
    void f1EnCadaVentana() {
        prueba::Ventana v;
        PonerManual();
        QTest::keyClick(v.w.get(), Qt::Key_F1);
        auto* visor = v.w->findChild<frmManual*>();
        QVERIFY(visor != nullptr && visor->isVisible());
        QCOMPARE(visor->PaginaActual(), 1);
        visor->IrAPagina(0);
        v.Control<QAction>(QStringLiteral("menuManual"))->trigger();
        QCOMPARE(v.w->findChildren<frmManual*>().size(), 1);
        QCOMPARE(visor->PaginaActual(), 1);
        visor->close();

        praxi::ui::frmAcercaDe acerca(v.w.get());
        acerca.setWindowModality(Qt::ApplicationModal);
        acerca.show();
        QTest::keyClick(&acerca, Qt::Key_F1);
        auto* suyo = acerca.findChild<frmManual*>();
        QVERIFY(suyo != nullptr && suyo->isVisible());
        QCOMPARE(suyo->PaginaActual(), 4);
        QVERIFY(Mensajes::Mostrados().isEmpty());
    }

    // A missing manual names every place looked in; a damaged one names the file and the fault.
    void errores() {
        prueba::Ventana v;
        QFile::remove(RutaManual());
        v.Control<QAction>(QStringLiteral("menuManual"))->trigger();
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        QVERIFY(
            Mensajes::Mostrados()[0].startsWith(QStringLiteral("No se encuentra el manual (ayudaPRAXILANDOR.pdf)")));
        QVERIFY(Mensajes::Mostrados()[0].contains(RutaManual()));

        for (const QByteArray& danado : {QByteArray(""), QByteArray("%PDF-1.4\nesto no es un PDF\n")}) {
            Mensajes::LimpiarMostrados();
            PonerManual(danado);
            QTest::keyClick(v.w.get(), Qt::Key_F1);
            QCOMPARE(Mensajes::Mostrados(), QStringList{QStringLiteral("No se puede leer el manual ") + RutaManual() +
                                                        QStringLiteral(": el fichero está dañado o no es un PDF.")});
            QVERIFY(v.w->findChild<frmManual*>() == nullptr);
        }
    }

    // Search finds every hit and cycles through their pages; the system viewer gets the file.
    void buscarYVisor() {
        Shell::ActivarGuion(true);
        Shell::LimpiarAbiertos();
        frmManual w;
        QCOMPARE(w.Cargar(kFixture), QString());
        w.show();
        QCOMPARE(w.Paginas(), 5);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblPaginas"))->text(), QStringLiteral("de 5"));
        auto* buscar = w.findChild<QLineEdit*>(QStringLiteral("txtBuscar"));
        buscar->setText(QStringLiteral("GARANTÍA"));
        QTest::keyClick(buscar, Qt::Key_Return);
        QTRY_COMPARE(w.Resultados(), 3);
        QTRY_COMPARE(w.ResultadoActual(), 0);
        QCOMPARE(w.PaginaActual(), 0);
        QTest::keyClick(buscar, Qt::Key_Return);
        QCOMPARE(w.PaginaActual(), 2);
        w.findChild<QPushButton*>(QStringLiteral("cmdBuscarSiguiente"))->click();
        QCOMPARE(w.PaginaActual(), 4);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblResultados"))->text(),
                 QStringLiteral("Resultado 3 de 3 (página 5)"));
        w.findChild<QPushButton*>(QStringLiteral("cmdBuscarSiguiente"))->click();
        QCOMPARE(w.PaginaActual(), 0); // round again
        w.findChild<QPushButton*>(QStringLiteral("cmdBuscarAnterior"))->click();
        QCOMPARE(w.PaginaActual(), 4);

        w.findChild<QPushButton*>(QStringLiteral("cmdPaginaAnterior"))->click();
        QCOMPARE(w.PaginaActual(), 3);
        w.findChild<QPushButton*>(QStringLiteral("cmdVisorSistema"))->click();
        QCOMPARE(Shell::Abiertos(), QStringList{kFixture});
    }

    void captura() {
        frmManual w;
        QCOMPARE(w.Cargar(kFixture), QString());
        w.show();
        w.IrASeccion(QStringLiteral("Filtro de sumas"));
        auto* buscar = w.findChild<QLineEdit*>(QStringLiteral("txtBuscar"));
        buscar->setText(QStringLiteral("garantía"));
        QTest::keyClick(buscar, Qt::Key_Return);
        QTRY_COMPARE(w.Resultados(), 3);
        if (!qEnvironmentVariableIsEmpty("PRAXI_CAPTURAS"))
            QTest::qWait(500); // the view renders its pages on other threads
        prueba::Captura(&w, "manual-en-programa.png");
    }
};

QTEST_MAIN(TestManual)
#include "test_manual.moc"
