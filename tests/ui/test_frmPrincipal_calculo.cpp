// "Calcular" from the main window: the refusals, the locking while the worker thread runs, the
// copied result, the reduction in the process window and its stop.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "ayuda_frmPrincipal.h"
#include "ui/frmVentanaProceso.h"

using praxi::ui::Mensajes;
using prueba::Ventana;

namespace {

praxi::ui::frmVentanaProceso* VentanaProceso(const Ventana& v) {
    return v.w->findChild<praxi::ui::frmVentanaProceso*>();
}

} // namespace

class TestFrmPrincipalCalculo : public QObject {
    Q_OBJECT
private slots:
    void rechazos_data() {
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<QList<int>>("caballos");
        QTest::addColumn<QString>("mensaje");
        const QString seis = "AVISO: DEBE SELECCIONAR MINIMO 6 NUMEROS";
        const QString caballo = "AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO";
        QTest::addRow("cinco numeros") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1} << seis;
        QTest::addRow("sin caballo") << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{} << caballo;
        QTest::addRow("dos caballos") << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 12} << caballo;
    }
    void rechazos() {
        QFETCH(QList<int>, numeros);
        QFETCH(QList<int>, caballos);
        QFETCH(QString, mensaje);
        Ventana v;
        for (int n : numeros)
            v.ClicNumero(n);
        for (int c : caballos)
            v.ClicCaballo(c);
        const QString iniciales = v.Texto("txtApuestasIniciales");
        v.Clic("lblCalcular");
        QCOMPARE(Mensajes::Mostrados(), QStringList{mensaje});
        QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Aviso);
        QVERIFY(!v.w->CalculoEnCurso());
        QCOMPARE(v.Texto("txtApuestasIniciales"), iniciales);
        QVERIFY(v.Control("menuArchivo")->isEnabled());
    }

    // Type "6 (n)" at 100 %: the conditioned bets are the result; no process window.
    void sinReduccion() {
        Ventana v;
        v.MarcarNumeros({3, 5, 8, 13, 21, 22, 30, 31});
        v.ClicCaballo(7);
        v.w->EstablecerCombinacionGuardada(true);
        v.Control<QAction>("menuCalcularCombinacion")->trigger();
        QVERIFY(v.w->CalculoEnCurso());
        QVERIFY(!v.w->close()); // no closing while it runs
        v.EsperarCalculo();
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QVERIFY(VentanaProceso(v) == nullptr);
        for (const char* caja : {"txtApuestasIniciales", "txtApuestasCondicionadas", "txtApuestasReducidas"})
            QCOMPARE(v.Texto(caja), QStringLiteral("28"));
        QCOMPARE(v.Control("txtApuestasReducidas")->toolTip(), QStringLiteral("28,00 Euros"));
        QCOMPARE(v.estado->calculo->TablaReducidas.size(), size_t{28});
        QCOMPARE(v.estado->calculo->TablaReducidas.front(), (praxi::Combinacion{3, 5, 8, 13, 21, 22}));
        QVERIFY(!v.w->CombinacionGuardada());
        QVERIFY(!v.Control("picVentanaEspera")->isVisible());
        QVERIFY(v.Control("lblNumero_0")->isEnabled());
        QVERIFY(v.Control("picOpcionesReduccion")->isEnabled());
        QCOMPARE(v.Control<QLabel>("lblNumeroELiminadas_0")->text(), QStringLiteral("-"));
    }

    // While the worker generates and filters, every control that was enabled is locked (the
    // waiting panel aside) and comes back when it ends; the window keeps painting meanwhile.
    // The controls are found, not listed, so a new one cannot be forgotten.
    void bloqueoDuranteElCalculo() {
        Ventana v;
        v.Pulsar("imgALLNumeros");
        v.ClicCaballo(1);
        v.Pulsar("chkFiltros_0"); // DISTANCIAS with no bounds: removes nothing, shows "0"
        std::atomic<bool> soltar{false};
        v.w->FijarMotorGeneracion(
            [&soltar](praxi::EspacioCalculo& e, const praxi::AvisoFiltro& aviso, const std::atomic<bool>* detener) {
                while (!soltar && !*detener)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return praxi::GenerarYFiltrar(e, aviso, detener);
            });
        const QList<QObject*> controles = prueba::Controles(v);
        QVERIFY(controles.size() > 100); // 31 numbers, 12 horses, row buttons, menus ...
        QList<QObject*> habilitados;
        for (QObject* c : controles)
            if (prueba::Habilitado(c))
                habilitados.append(c);

        v.Clic("lblCalcular");
        QVERIFY(v.w->CalculoEnCurso());
        QVERIFY(v.Control("picVentanaEspera")->isVisible());
        QTest::qWait(50);
        for (QObject* c : habilitados)
            QVERIFY2(!prueba::Habilitado(c), qPrintable(c->objectName()));
        v.w->CalcularCombinacion();       // not re-entered
        QVERIFY(v.w->grab().width() > 0); // it still paints
        soltar = true;
        v.EsperarCalculo();
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("736.281"));
        QCOMPARE(v.Control<QLabel>("lblNumeroELiminadas_0")->text(), QStringLiteral("0"));
        for (QObject* c : habilitados)
            QVERIFY2(prueba::Habilitado(c), qPrintable(c->objectName()));
    }

    // A stop asked from another thread (the window going away) ends generation and filters
    // promptly; the window's tables are left as they were.
    void detenerLaGeneracionDesdeOtroHilo() {
        praxi::EspacioCalculo e;
        for (int n = 1; n <= praxi::kMaxNumero; ++n)
            e.cfg.seleccion.NumeroMarcado[n] = true;
        e.cfg.seleccion.CaballoMarcado[1] = true;
        e.cfg.chkFiltros.fill(true);
        std::atomic<bool> detener{false};
        std::atomic<int> filtros{0};
        std::thread otro([&] {
            while (filtros == 0)
                std::this_thread::yield();
            detener = true;
        });
        const auto inicio = std::chrono::steady_clock::now();
        praxi::GenerarYFiltrar(
            e, [&](int) { ++filtros; }, &detener);
        otro.join();
        QVERIFY(std::chrono::steady_clock::now() - inicio < std::chrono::seconds(5));
        QVERIFY(filtros < praxi::kNumFiltros); // the later filters never ran
    }

    void ceroApuestas() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        v.ClicCaballo(2);
        v.estado->cfg.filtros.ParesActivos[6] = 1; // only six even numbers: no bet passes
        v.Pulsar("chkFiltros_4");
        v.Clic("lblCalcular");
        v.EsperarCalculo();
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{"ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones"});
        QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Error);
        QCOMPARE(v.Control<QLabel>("lblNumeroELiminadas_4")->text(), QStringLiteral("7"));
        QCOMPARE(v.Control<QLabel>("lblNumeroELiminadas_0")->text(), QStringLiteral("-"));
        QCOMPARE(v.Texto("txtApuestasCondicionadas"), QStringLiteral("0"));
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("0"));
        QVERIFY(v.estado->calculo->TablaReducidas.empty());
    }

    void avisoGruposDeApuestas() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6});
        v.ClicCaballo(2);
        v.estado->cfg.filtros.NombreFicheroGrupo[2] = "grupo2.txt";
        v.estado->cfg.filtros.NombreFicheroGrupo[3] = "grupo3.txt";
        v.Pulsar("chkFiltros_3");
        v.Clic("lblCalcular");
        v.EsperarCalculo();
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        QVERIFY(Mensajes::Mostrados().first().startsWith("AVISO: El grupo 2 del filtro (GRUPOS de APUESTAS)"));
        QVERIFY(!v.Control<QCheckBox>("chkFiltros_3")->isChecked());
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("1")); // it ran without the filter
        QCOMPARE(v.Control<QLabel>("lblNumeroELiminadas_3")->text(), QStringLiteral("-"));
    }

    // Any other option set reduces in the process window, which records and closes itself.
    void conReduccion() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        v.ClicCaballo(9);
        v.Control<QComboBox>("cboTipoReduccion")->setCurrentIndex(2); // "4 (n-2)"
        v.Pulsar("chkActivarCiclos");                                 // one cycle
        bool vista = false;
        QTimer espia;
        QObject::connect(&espia, &QTimer::timeout, [&] { vista = vista || VentanaProceso(v) != nullptr; });
        espia.start(1);
        v.Clic("lblCalcular");
        v.EsperarCalculo();
        QVERIFY(vista);
        QTRY_VERIFY(VentanaProceso(v) == nullptr);
        const size_t reducidas = v.estado->calculo->TablaReducidas.size();
        QVERIFY(reducidas > 0 && reducidas < 210);
        QCOMPARE(v.Texto("txtApuestasCondicionadas"), QStringLiteral("210"));
        QCOMPARE(v.Texto("txtApuestasReducidas"), QString::number(reducidas));
        QCOMPARE(v.Control("txtApuestasReducidas")->toolTip(), QString::number(reducidas) + ",00 Euros");
        QVERIFY(Mensajes::Mostrados().isEmpty());
    }

    // "6 (n)" at 99 % still goes through the process window; an empty percentage is corrected.
    void porcentajeNormalizado() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7, 8});
        v.ClicCaballo(9);
        v.Control<QLineEdit>("txtPorcentaje")->setText("");
        v.Pulsar("chkActivarCiclos"); // one cycle
        v.Clic("lblCalcular");
        v.EsperarCalculo();
        QCOMPARE(v.Texto("txtPorcentaje"), QStringLiteral("100"));
        QCOMPARE(v.Texto("txtApuestasReducidas"), QString::number(v.estado->calculo->TablaReducidas.size()));
        QVERIFY(!v.estado->calculo->TablaReducidas.empty());
    }

    // A new player's job with keys only: Tab and Space on the column button and the grid for
    // twelve numbers, Alt+B for the horses, Alt+T and "4" for the type, F5, and Escape in the
    // process window stops the cycles with the best result kept.
    void recorridoConTeclado() {
        Ventana v;
        v.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.w.get()));
        v.Control("lblNumero_0")->setFocus();
        const auto pulsar = [](std::initializer_list<int> teclas, Qt::KeyboardModifiers mod = Qt::NoModifier) {
            for (int t : teclas)
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(t), mod);
        };
        pulsar({Qt::Key_Tab, Qt::Key_Space});
        QCOMPARE(v.Marcados(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        pulsar({Qt::Key_Backtab, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space,
                Qt::Key_Down, Qt::Key_Space});
        QCOMPARE(v.Marcados(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        pulsar({Qt::Key_B}, Qt::AltModifier);
        pulsar({Qt::Key_Space});
        QVERIFY(v.estado->cfg.seleccion.CaballoMarcado[1]);
        pulsar({Qt::Key_T}, Qt::AltModifier);
        pulsar({Qt::Key_4});
        QCOMPARE(v.Control<QComboBox>("cboTipoReduccion")->currentText(), QStringLiteral("4 (n-2)"));
        pulsar({Qt::Key_F5});
        QTRY_VERIFY_WITH_TIMEOUT(VentanaProceso(v) != nullptr && VentanaProceso(v)->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(v.Texto("txtApuestasReducidas") != QStringLiteral("0"), 20000);
        QTest::keyClick(VentanaProceso(v), Qt::Key_Escape);
        v.EsperarCalculo();
        QTRY_VERIFY(VentanaProceso(v) == nullptr);
        QVERIFY(!v.estado->calculo->TablaReducidas.empty());
    }

    // DETENER during the cycles keeps the best result found so far.
    void detenerEnLosCiclos() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        v.ClicCaballo(9);
        v.Control<QComboBox>("cboTipoReduccion")->setCurrentIndex(2); // cycles stay on
        v.Clic("lblCalcular");
        QTRY_VERIFY_WITH_TIMEOUT(VentanaProceso(v) != nullptr, 10000);
        // Once a first result is on the counter, stop.
        QTRY_VERIFY_WITH_TIMEOUT(v.Texto("txtApuestasReducidas") != QStringLiteral("0"), 20000);
        auto* detener = VentanaProceso(v)->findChild<QAbstractButton*>("cmdDETENER");
        QVERIFY(detener != nullptr);
        detener->click();
        v.EsperarCalculo();
        QTRY_VERIFY(VentanaProceso(v) == nullptr);
        QVERIFY(!v.estado->calculo->TablaReducidas.empty());
        QCOMPARE(v.Texto("txtApuestasReducidas"), QString::number(v.estado->calculo->TablaReducidas.size()));
        QVERIFY(v.Control("lblNumero_0")->isEnabled());
    }

    // "Detener los ciclos tras (s)": the cycles of a "4 (n-2)" over twelve numbers end by
    // themselves with their best result, and the next window starts with the same limit.
    void limiteDeLosCiclosEsUnAjuste() {
        {
            Ventana v;
            v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
            v.ClicCaballo(9);
            v.Control<QComboBox>("cboTipoReduccion")->setCurrentIndex(2);
            v.Control<QLineEdit>("txtDetenerCiclos")->setText("1");
            v.Clic("lblCalcular");
            v.EsperarCalculo();
            QTRY_VERIFY(VentanaProceso(v) == nullptr);
            QVERIFY(!v.estado->calculo->TablaReducidas.empty());
            QCOMPARE(v.Texto("txtApuestasReducidas"), QString::number(v.estado->calculo->TablaReducidas.size()));
        }
        Ventana otra;
        QCOMPARE(otra.Texto("txtDetenerCiclos"), QString("1"));
        otra.Control<QLineEdit>("txtDetenerCiclos")->setText("0");
    }

    // DETENER while the counters are still being built: nothing recorded, the reduced counter
    // reads 0 and no bets are left over from an earlier calculation.
    void detenerEnElRecuento() {
        Ventana v;
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        v.ClicCaballo(9);
        v.Clic("lblCalcular");
        v.EsperarCalculo();
        QCOMPARE(v.estado->calculo->TablaReducidas.size(), size_t{7});

        v.w->FijarMotorReduccion(
            [](const praxi::EntradaReduccion&, praxi::ObservadorReduccion& obs, std::atomic<bool>& detener) {
                obs.Estado("Analizando ...");
                while (!detener)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return praxi::ResultadoReduccion{};
            });
        v.Pulsar("optTipo_0");
        v.Clic("lblCalcular");
        QTRY_VERIFY(VentanaProceso(v) != nullptr);
        VentanaProceso(v)->findChild<QAbstractButton*>("cmdDETENER")->click();
        v.EsperarCalculo();
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QVERIFY(v.estado->calculo->TablaReducidas.empty());
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("0"));
        QCOMPARE(v.Control("txtApuestasReducidas")->toolTip(), QStringLiteral("0,00 Euros"));
        QCOMPARE(v.Texto("txtApuestasCondicionadas"), QStringLiteral("7"));
    }

    // A failure of the reduction ends the calculation with its message and the window restored;
    // a best result it reported before failing is not left on the counter.
    void errorEnLaReduccion() {
        Ventana v;
        v.w->FijarMotorReduccion([](const praxi::EntradaReduccion&, praxi::ObservadorReduccion& obs,
                                    std::atomic<bool>&) -> praxi::ResultadoReduccion {
            obs.MejorResultado(std::vector<praxi::Combinacion>(3), 1);
            throw std::runtime_error("memoria insuficiente");
        });
        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7, 8});
        v.ClicCaballo(9);
        v.Pulsar("optTipo_0");
        v.Clic("lblCalcular");
        v.EsperarCalculo();
        QCOMPARE(Mensajes::Mostrados(), QStringList{"ERROR: memoria insuficiente"});
        QCOMPARE(v.Texto("txtApuestasCondicionadas"), QStringLiteral("0"));
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("0"));
        QCOMPARE(v.Control("txtApuestasReducidas")->toolTip(), QStringLiteral("0,00 Euros"));
        QVERIFY(v.Control("lblCalcular")->isEnabled());
        QVERIFY(v.Control("lblNumero_0")->isEnabled());
    }
};

PRAXI_MAIN_VENTANA(TestFrmPrincipalCalculo)
#include "test_frmPrincipal_calculo.moc"
