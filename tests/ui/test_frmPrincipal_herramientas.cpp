// The tool windows opened from the main window: menus, tool bar and "G"; the refusal of the
// analysis without bets; the winning combination travelling with the BASE; and the generated
// bets loaded as the imported system, exactly as importing their file does.

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "ayuda_frmPrincipal.h"
#include "ayuda_herramientas.h"
#include "ui/frmOpcionesGuardar.h"
#include "ui/herramientas/frmEscrutar.h"
#include "ui/herramientas/frmGeneradorApuestas.h"

using praxi::ui::Dialogos;
using praxi::ui::frmEscrutar;
using praxi::ui::frmGeneradorApuestas;
using praxi::ui::Mensajes;
using praxi::ui::herramientas::Indice;
using prueba::Ventana;

namespace {

// Runs `f` on the next modal window once it is up, then leaves it through "&Volver".
void EnLaVentana(std::function<void(QDialog*)> f) {
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d != nullptr);
        f(d);
        auto* volver = prueba::Hijo<QAbstractButton>(d, "cmdVolver");
        QTRY_VERIFY_WITH_TIMEOUT(volver->isEnabled(), 30000);
        volver->click();
    });
}

// Eight numbers and horse 4: 28 reduced bets.
void Calcular(Ventana& v) {
    v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7, 8});
    v.ClicCaballo(4);
    v.w->CalcularCombinacion();
    v.EsperarCalculo();
    QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("28"));
}

void Disparar(const Ventana& v, const QString& control) {
    if (auto* a = v.w->findChild<QAction*>(control))
        a->trigger();
    else
        v.Pulsar(control);
}

} // namespace

class TestFrmPrincipalHerramientas : public QObject {
    Q_OBJECT
private slots:
    void abrir_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("ventana");
        QTest::addRow("menu escrutador") << "menuEscrutador"
                                         << "frmEscrutar";
        QTest::addRow("icono escrutador") << "imgEscrutador_boton"
                                          << "frmEscrutar";
        QTest::addRow("menu analisis") << "menuAnalisis"
                                       << "frmAnalisis";
        QTest::addRow("icono analisis") << "imgAnalisis_boton"
                                        << "frmAnalisis";
        QTest::addRow("menu generador") << "menuGeneradorApuestas"
                                        << "frmGeneradorApuestas";
        QTest::addRow("boton G") << "cmdGeneradorApuestas"
                                 << "frmGeneradorApuestas";
        QTest::addRow("menu imprimir") << "menuImprimirCombinacion"
                                       << "frmImprimir";
        QTest::addRow("icono imprimir") << "imgImprimir_boton"
                                        << "frmImprimir";
        QTest::addRow("informe") << "cmdImprimirInformeApuestas"
                                 << "frmImprimirInforme";
        QTest::addRow("menu sistemas propios") << "menuSistemasPropios"
                                               << "frmSistemasPropios";
        QTest::addRow("icono sistemas propios") << "imgSistemasPropios_boton"
                                                << "frmSistemasPropios";
    }
    void abrir() {
        QFETCH(QString, control);
        QFETCH(QString, ventana);
        Ventana v;
        Calcular(v);
        QString abierta;
        QString boletos;
        int32_t apuestas = -1;
        EnLaVentana([&](QDialog* d) {
            abierta = d->objectName();
            if (auto* e = qobject_cast<frmEscrutar*>(d)) {
                QTRY_VERIFY(!e->Ocupado());
                apuestas = e->ApuestasATRATAR();
            }
            if (auto* l = d->findChild<QLabel*>(QStringLiteral("lblBoletos")))
                boletos = l->text();
        });
        Disparar(v, control);
        QCOMPARE(abierta, ventana);
        if (ventana == QStringLiteral("frmEscrutar"))
            QCOMPARE(apuestas, 28);
        if (ventana == QStringLiteral("frmImprimir"))
            QCOMPARE(boletos, QStringLiteral("28 Apuestas (5)"));
        QVERIFY(Mensajes::Mostrados().isEmpty());
    }

    void sinApuestas_data() {
        QTest::addColumn<QString>("control");
        for (const char* c : {"menuAnalisis", "menuImprimirCombinacion", "cmdImprimirInformeApuestas"})
            QTest::addRow("%s", c) << QString::fromLatin1(c);
    }
    void sinApuestas() {
        QFETCH(QString, control);
        Ventana v;
        bool abierta = false;
        QTimer::singleShot(0, [&] { abierta = QApplication::activeModalWidget() != nullptr; });
        Disparar(v, control);
        QCOMPARE(Mensajes::Mostrados(), QStringList{QStringLiteral("ERROR: No hay apuestas generadas")});
        QCOMPARE(Mensajes::Registros()[0].icono, Mensajes::Icono::Error);
        QTest::qWait(10);
        QVERIFY(!abierta);
    }

    // The winning combination set in the scrutiny is the one the BASE saves and brings back.
    void ganadoraEnLaBase() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("con ganadora.xml");
        {
            Ventana v;
            EnLaVentana([](QDialog* d) {
                auto* e = qobject_cast<frmEscrutar*>(d);
                QTRY_VERIFY(!e->Ocupado());
                prueba::Hijo<QAbstractButton>(d, "imgININumeros")->click();
                QTRY_VERIFY(!e->Ocupado());
                for (int x : {3, 7, 12, 20, 25, 31})
                    prueba::Hijo<QAbstractButton>(d, Indice("lblNumero", x - 1))->click();
                prueba::Hijo<QAbstractButton>(d, "lblNumeroCaballo_4")->click();
            });
            Disparar(v, "menuEscrutador");
            QCOMPARE(v.estado->cfg.ganadora, (praxi::CombinacionGanadora{0, 3, 7, 12, 20, 25, 31, 5}));
            Mensajes::ResponderSiguiente(true);
            Dialogos::SiguienteFichero(ruta);
            v.w->GuardarBase();
        }
        Ventana v2;
        Dialogos::SiguienteFichero(ruta);
        v2.w->AbrirBase();
        QCOMPARE(v2.estado->cfg.ganadora, (praxi::CombinacionGanadora{0, 3, 7, 12, 20, 25, 31, 5}));
        QList<int> marcados;
        EnLaVentana([&](QDialog* d) {
            for (int x = 1; x <= 31; ++x)
                if (prueba::Hijo<QAbstractButton>(d, Indice("lblNumero", x - 1))->isChecked())
                    marcados << x;
            QVERIFY(prueba::Hijo<QAbstractButton>(d, "lblNumeroCaballo_4")->isChecked());
        });
        Disparar(v2, "imgEscrutador_boton");
        QCOMPARE(marcados, (QList<int>{3, 7, 12, 20, 25, 31}));
    }

    // Yes to the generator's question: the main window ends as importing the file leaves it.
    void generadasComoImportadas() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("generadas.txt");
        Ventana v;
        Calcular(v); // a previous result that the import replaces
        EnLaVentana([&](QDialog* d) {
            auto* g = qobject_cast<frmGeneradorApuestas*>(d);
            QVERIFY(g != nullptr);
            g->FijarSemilla(3);
            for (int x : {2, 4, 6, 8, 10, 12, 14, 16, 18})
                prueba::Hijo<QAbstractButton>(d, Indice("lblNumero", x - 1))->click();
            prueba::Hijo<QAbstractButton>(d, "lblNumeroCaballo_8")->click();
            prueba::Hijo<QLineEdit>(d, "txtApuestas")->setText(QStringLiteral("40"));
            QTimer::singleShot(0, [] {
                auto* o = qobject_cast<praxi::ui::frmOpcionesGuardar*>(QApplication::activeModalWidget());
                QVERIFY(o != nullptr);
                o->cmdContinuar()->click();
            });
            Dialogos::SiguienteFichero(ruta);
            Mensajes::ResponderSiguiente(true); // create the file
            Mensajes::ResponderSiguiente(true); // load it into the main window
            prueba::Hijo<QAbstractButton>(d, "cmdGenerar")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!g->Ocupado(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!v.w->CalculoEnCurso(), 30000);
        });
        Disparar(v, "cmdGeneradorApuestas");
        v.EsperarCalculo();

        Ventana importada;
        importada.Pulsar("optBase_1");
        Dialogos::SiguienteFichero(ruta);
        importada.Pulsar("cmdDesdeFichero");
        importada.EsperarCalculo();

        QVERIFY(v.estado->cfg.desdeFichero);
        QCOMPARE(v.estado->entradas.ApuestasImportadas.size(), size_t{40});
        QVERIFY(v.estado->entradas.ApuestasImportadas == importada.estado->entradas.ApuestasImportadas);
        QVERIFY(v.estado->calculo->TablaReducidas == importada.estado->calculo->TablaReducidas);
        QCOMPARE(v.Marcados(), importada.Marcados());
        QCOMPARE(v.estado->cfg.seleccion.CaballoJugado(), 9);
        QCOMPARE(v.estado->cfg.ficheroASCII, importada.estado->cfg.ficheroASCII);
        for (const char* caja :
             {"txtFicheroASCII", "txtApuestasIniciales", "txtApuestasCondicionadas", "txtApuestasReducidas"})
            QCOMPARE(v.Texto(QString::fromLatin1(caja)), importada.Texto(QString::fromLatin1(caja)));
        QVERIFY(v.Control<QAbstractButton>("optBase_1")->isChecked());
    }
};

PRAXI_MAIN_VENTANA(TestFrmPrincipalHerramientas)
#include "test_frmPrincipal_herramientas.moc"
