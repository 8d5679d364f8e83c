#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <stdexcept>
#include <thread>

#include "ayuda_frmPrincipal.h"
#include "core/optimizacion.h"
#include "files/formato.h"
#include "ui/frmVentanaProceso.h"
#include "ui/widgets/barra_progreso.h"

using praxi::Combinacion;
using praxi::ui::frmVentanaProceso;

namespace {

// Seven marked numbers with every 6-subset conditioned, in ascending lexicographic order.
struct SieteNumeros {
    praxi::NumerosJugados jugados;
    std::vector<Combinacion> condicionadas;
    SieteNumeros() {
        jugados.n = 7;
        for (int p = 1; p <= 7; ++p)
            jugados.numero[p] = static_cast<uint8_t>(p + 10);
        for (int fuera = 7; fuera >= 1; --fuera) {
            Combinacion c{};
            int k = 0;
            for (int p = 1; p <= 7; ++p)
                if (p != fuera)
                    c[k++] = static_cast<uint8_t>(p);
            condicionadas.push_back(c);
        }
    }
    praxi::EntradaReduccion Entrada(int tipo) const {
        praxi::EntradaReduccion e{jugados, condicionadas, true, {}};
        e.opciones.tipo = tipo;
        return e;
    }
};

// An engine that records a best result of `cantidad` bets in cycle 2, then runs until stopped.
frmVentanaProceso::MotorReduccion MotorHastaDetener(int cantidad) {
    return [cantidad](const praxi::EntradaReduccion&, praxi::ObservadorReduccion& obs, std::atomic<bool>& detener) {
        obs.Estado("Analizando ...");
        obs.Progreso(40);
        std::vector<Combinacion> mejor(static_cast<size_t>(cantidad), Combinacion{1, 2, 3, 4, 5, 6});
        obs.MejorResultado(mejor, 2);
        obs.CicloTerminado(3);
        while (!detener)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        praxi::ResultadoReduccion r;
        r.registrado = true;
        r.TablaReducidas = mejor;
        r.ciclo = 2;
        r.nCiclos = 3;
        return r;
    };
}

// Every conditioned bet as cycle 2's result, then runs until stopped: room for the optimizer.
frmVentanaProceso::MotorReduccion MotorTodasHastaDetener() {
    return [](const praxi::EntradaReduccion& e, praxi::ObservadorReduccion& obs, std::atomic<bool>& detener) {
        praxi::ResultadoReduccion r;
        r.TablaReducidas = e.TablaCondicionadas;
        for (Combinacion& c : r.TablaReducidas)
            for (uint8_t& posicion : c)
                posicion = e.jugados.numero[posicion];
        obs.MejorResultado(r.TablaReducidas, 2);
        while (!detener)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        r.registrado = true;
        r.ciclo = 2;
        r.nCiclos = 3;
        return r;
    };
}

constexpr qint64 kCicloTardio = 7;

// The real engine's one-cycle result, reported only once the run was asked to stop (as a cycle
// still running when OPTIMIZAR is pressed reports it); before that, every bet as cycle 1's.
frmVentanaProceso::MotorReduccion MotorConResultadoTardio() {
    return [](const praxi::EntradaReduccion& e, praxi::ObservadorReduccion& obs, std::atomic<bool>& detener) {
        std::vector<Combinacion> todas = e.TablaCondicionadas;
        for (Combinacion& c : todas)
            for (uint8_t& posicion : c)
                posicion = e.jugados.numero[posicion];
        obs.MejorResultado(todas, 1);
        praxi::EntradaReduccion unCiclo = e;
        unCiclo.opciones.ciclos = false;
        praxi::ObservadorReduccion mudo;
        std::atomic<bool> seguir{false};
        praxi::ResultadoReduccion r = praxi::IniciarReduccion(unCiclo, mudo, seguir);
        while (!detener)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        obs.MejorResultado(r.TablaReducidas, kCicloTardio);
        r.ciclo = kCicloTardio;
        r.nCiclos = kCicloTardio;
        return r;
    };
}

// Every 6-subset of `n` marked numbers (positions, ascending lexicographic order).
std::vector<Combinacion> TodasLasApuestas(int n) {
    std::vector<Combinacion> tabla;
    Combinacion c{1, 2, 3, 4, 5, 6};
    while (true) {
        tabla.push_back(c);
        int i = 5;
        while (i >= 0 && c[i] == n - 5 + i)
            --i;
        if (i < 0)
            return tabla;
        ++c[i];
        for (int k = i + 1; k < 6; ++k)
            c[k] = static_cast<uint8_t>(c[k - 1] + 1);
    }
}

QString Texto(const QWidget& w, const char* nombre) {
    return w.findChild<QLabel*>(nombre)->text();
}

} // namespace

class TestVentanaProceso : public QObject {
    Q_OBJECT
private slots:
    void textoTipo() {
        QCOMPARE(frmVentanaProceso::TextoTipo(-1), QString("6 (n)"));
        QCOMPARE(frmVentanaProceso::TextoTipo(0), QString("6 (n)"));
        QCOMPARE(frmVentanaProceso::TextoTipo(1), QString("5 (n-1)"));
        QCOMPARE(frmVentanaProceso::TextoTipo(4), QString("2 (n-4)"));
    }

    void textoDuracion_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("texto");
        QTest::addRow("cero") << qint64(0) << "0:00";
        QTest::addRow("segundos") << qint64(7999) << "0:07";
        QTest::addRow("minutos") << qint64(750000) << "12:30";
        QTest::addRow("horas") << qint64(3723000) << "1:02:03";
        QTest::addRow("negativo") << qint64(-5) << "0:00";
    }
    void textoDuracion() {
        QFETCH(qint64, ms);
        QFETCH(QString, texto);
        QCOMPARE(frmVentanaProceso::TextoDuracion(ms), texto);
    }

    // With a time limit the cycles end by themselves once it passes, keeping their best result:
    // as DETENER without optimizing seconds, as OPTIMIZAR with them.
    void limiteDeLosCiclos_data() {
        QTest::addColumn<double>("optimizar");
        QTest::addRow("sin optimizar") << 0.0;
        QTest::addRow("con optimizar") << 1.0;
    }
    void limiteDeLosCiclos() {
        QFETCH(double, optimizar);
        const SieteNumeros datos;
        frmVentanaProceso ventana(datos.Entrada(1), nullptr, MotorTodasHastaDetener());
        ventana.FijarSegundosCiclos(1);
        ventana.FijarSegundosOptimizar(optimizar);
        QCOMPARE(Texto(ventana, "lblAvisoCiclos"),
                 QString("Los ciclos siguen hasta que pulse DETENER o pasen 1 s; se conserva el mejor resultado"));
        QSignalSpy mejor(&ventana, &frmVentanaProceso::MejorResultado);
        ventana.show();
        QTRY_VERIFY(Texto(ventana, "lblBarra").startsWith("Tiempo de los ciclos"));
        QTRY_VERIFY_WITH_TIMEOUT(!ventana.isVisible(), 20000);
        QVERIFY(ventana.Error().isEmpty());
        QVERIFY(ventana.Resultado().registrado);
        QCOMPARE(ventana.Resultado().ciclo, int64_t(2));
        // "5 (n-1)" over seven numbers: the optimizer brings the seven bets down.
        QCOMPARE(ventana.Optimizado(), optimizar > 0);
        QCOMPARE(ventana.Resultado().TablaReducidas.size() < datos.condicionadas.size(), optimizar > 0);
    }

    void ejecutaConElMotorRealYSeCierraSola() {
        const SieteNumeros datos;
        frmVentanaProceso ventana(datos.Entrada(1), nullptr);
        QCOMPARE(ventana.windowTitle(), QString("Reduciendo..."));
        QCOMPARE(Texto(ventana, "lblTipo"), QString("5 (n-1)"));
        QCOMPARE(Texto(ventana, "lblApuestasVP"), QString("7"));
        QVERIFY(!(ventana.windowFlags() & Qt::WindowCloseButtonHint));
        // A stuck run must not hang the test: stop it after a generous while.
        QTimer::singleShot(10000, &ventana, &frmVentanaProceso::Detener);
        QCOMPARE(ventana.exec(), int(QDialog::Accepted));
        QVERIFY(!ventana.isVisible());
        QVERIFY(!ventana.EnMarcha());
        QVERIFY(ventana.Error().isEmpty());
        // "5 (n-1)" over seven numbers: one bet covers all seven conditioned bets.
        QVERIFY(ventana.Resultado().registrado);
        QCOMPARE(ventana.Resultado().TablaReducidas.size(), size_t(1));
        QCOMPARE(Texto(ventana, "lblApuestasVP"), QString("1"));
        QCOMPARE(ventana.findChild<QLabel*>("lblApuestasVP")->toolTip(), QString("Obtenida en el ciclo: 1"));
    }

    void muestraElMejorResultadoYDetiene() {
        const SieteNumeros datos;
        frmVentanaProceso ventana(datos.Entrada(3), nullptr, MotorHastaDetener(1234));
        QSignalSpy mejor(&ventana, &frmVentanaProceso::MejorResultado);
        ventana.show();
        QTRY_COMPARE(mejor.count(), 1);
        QCOMPARE(mejor.at(0).at(0).toInt(), 1234);
        QCOMPARE(mejor.at(0).at(1).toLongLong(), 2LL);
        QCOMPARE(Texto(ventana, "lblTipo"), QString("3 (n-3)"));
        QCOMPARE(Texto(ventana, "lblApuestasVP"), praxi::ficheros::FormatoMiles(1234));
        QCOMPARE(ventana.findChild<QLabel*>("lblApuestasVP")->toolTip(), QString("Obtenida en el ciclo: 2"));
        QTRY_COMPARE(ventana.findChild<praxi::ui::BarraProgreso*>("picFondoProgressBar")->Progreso(), 40);

        // The window says how the cycles end, and its clocks run.
        QCOMPARE(Texto(ventana, "lblAvisoCiclos"),
                 QString("Los ciclos siguen hasta que pulse DETENER; se conserva el mejor resultado"));
        QTRY_VERIFY(Texto(ventana, "lblTiempo").startsWith("Tiempo: 0:0"));
        QTRY_VERIFY(Texto(ventana, "lblSinMejora").startsWith("Sin mejora desde hace: 0:0"));
        QVERIFY(Texto(ventana, "lblBarra").startsWith("Avance del ciclo en curso"));
        // A screen reader meets the bar itself: it carries the caption as its name.
        QCOMPARE(ventana.findChild<QProgressBar*>("lblProgressBar")->accessibleName(), Texto(ventana, "lblBarra"));
        prueba::Captura(&ventana, "ventana-proceso.png");

        // While the run goes on neither the close box nor Alt+F4 closes the window.
        QVERIFY(!ventana.close());
        QVERIFY(ventana.isVisible());
        QVERIFY(ventana.EnMarcha());

        // Escape is DETENER.
        auto* detener = ventana.findChild<QToolButton*>("cmdDETENER");
        QCOMPARE(detener->toolTip(), QString("Detener el proceso"));
        QTest::keyClick(&ventana, Qt::Key_Escape);
        QVERIFY(!detener->isEnabled());
        QTRY_VERIFY(!ventana.isVisible());
        QCOMPARE(ventana.result(), int(QDialog::Accepted));
        QVERIFY(ventana.Resultado().registrado); // the best result survives the stop
        QCOMPARE(ventana.Resultado().TablaReducidas.size(), size_t(1234));
        QCOMPARE(Texto(ventana, "lblCiclos"), QString("3"));
    }

    void motorRealConCiclosHastaDetenerConservaElMejor() {
        // Twenty numbers, "5 (n-1)" by percentage with cycles: the run only ends when stopped.
        praxi::NumerosJugados jugados;
        jugados.n = 20;
        for (int p = 1; p <= 20; ++p)
            jugados.numero[p] = static_cast<uint8_t>(p);
        const std::vector<Combinacion> condicionadas = TodasLasApuestas(20);
        praxi::EntradaReduccion entrada{jugados, condicionadas, false, {}};
        entrada.opciones.tipo = 1;
        frmVentanaProceso ventana(entrada, nullptr);
        QSignalSpy mejor(&ventana, &frmVentanaProceso::MejorResultado);
        ventana.show();
        QTRY_VERIFY_WITH_TIMEOUT(mejor.count() >= 1, 20000);
        QVERIFY(ventana.isVisible());
        ventana.Detener();
        QTRY_VERIFY_WITH_TIMEOUT(!ventana.isVisible(), 20000);
        const praxi::ResultadoReduccion& r = ventana.Resultado();
        QVERIFY(r.registrado);
        QCOMPARE(static_cast<int>(r.TablaReducidas.size()), mejor.last().at(0).toInt());
        QCOMPARE(static_cast<qint64>(r.ciclo), mejor.last().at(1).toLongLong());
        QCOMPARE(Texto(ventana, "lblApuestasVP"), praxi::ficheros::FormatoMiles(mejor.last().at(0).toInt()));
        QVERIFY(r.TablaReducidas.size() < condicionadas.size());
    }

    // OPTIMIZAR ends the cycles and shrinks their best result while the guarantee holds; the
    // window says the optimizer found it, and DETENER keeps it. A cycle that ends after OPTIMIZAR
    // was pressed may still record a better result: the window shows it as that cycle's, and the
    // optimizer starts from it.
    void optimizarTrasLosCiclos_data() {
        QTest::addColumn<bool>("tardio");
        QTest::addRow("ciclos del motor") << false;
        QTest::addRow("resultado tardio de un ciclo") << true;
    }
    void optimizarTrasLosCiclos() {
        QFETCH(bool, tardio);
        praxi::NumerosJugados jugados;
        jugados.n = 14;
        for (int p = 1; p <= 14; ++p)
            jugados.numero[p] = static_cast<uint8_t>(p);
        const std::vector<Combinacion> condicionadas = TodasLasApuestas(14);
        praxi::EntradaReduccion entrada{jugados, condicionadas, true, {}};
        entrada.opciones.tipo = 2; // "4 (n-2)"
        frmVentanaProceso ventana(entrada, nullptr,
                                  tardio ? MotorConResultadoTardio() : frmVentanaProceso::MotorReduccion{});
        QSignalSpy mejor(&ventana, &frmVentanaProceso::MejorResultado);
        ventana.show();
        QTRY_VERIFY_WITH_TIMEOUT(mejor.count() >= 1, 20000);
        ventana.findChild<QToolButton*>("cmdOPTIMIZAR")->click();
        QTRY_COMPARE_WITH_TIMEOUT(Texto(ventana, "lblCiclos"), QString("Optimizando ..."), 20000);
        // Every cycle's result is in by now, the late one too.
        const auto ultimoDeLosCiclos = [&mejor] {
            for (auto i = mejor.size() - 1; i >= 0; --i)
                if (mejor.at(i).at(1).toLongLong() > 0)
                    return mejor.at(i);
            return QList<QVariant>{};
        };
        const int delCiclo = ultimoDeLosCiclos().at(0).toInt();
        if (tardio)
            QCOMPARE(ultimoDeLosCiclos().at(1).toLongLong(), kCicloTardio);
        QTRY_VERIFY_WITH_TIMEOUT(mejor.last().at(1).toLongLong() == 0, 30000); // no cycle: the optimizer
        QVERIFY(mejor.last().at(0).toInt() < delCiclo);
        QCOMPARE(Texto(ventana, "lblMetodo"), QString("Mejor resultado: por el optimizador"));
        QVERIFY(ventana.isVisible()); // it goes on until DETENER
        if (!tardio)
            prueba::Captura(&ventana, "ventana-proceso-optimizar.png");
        ventana.Detener();
        QTRY_VERIFY_WITH_TIMEOUT(!ventana.isVisible(), 20000);
        const praxi::ResultadoReduccion& r = ventana.Resultado();
        QVERIFY(ventana.Optimizado());
        QCOMPARE(static_cast<int>(r.TablaReducidas.size()), mejor.last().at(0).toInt());
        QCOMPARE(praxi::ContarCubiertas(jugados, condicionadas, r.TablaReducidas, 4),
                 static_cast<int64_t>(condicionadas.size()));
    }

    // With optimizing seconds set, a run that ends by itself is optimized for that long.
    void optimizarAutomaticamente() {
        praxi::NumerosJugados jugados;
        jugados.n = 12;
        for (int p = 1; p <= 12; ++p)
            jugados.numero[p] = static_cast<uint8_t>(p);
        const std::vector<Combinacion> condicionadas = TodasLasApuestas(12);
        praxi::EntradaReduccion entrada{jugados, condicionadas, true, {}};
        entrada.opciones.tipo = 1; // "5 (n-1)"
        entrada.opciones.ciclos = false;
        frmVentanaProceso ventana(entrada, nullptr);
        ventana.FijarSegundosOptimizar(1);
        QCOMPARE(ventana.exec(), int(QDialog::Accepted));
        const praxi::ResultadoReduccion& r = ventana.Resultado();
        QVERIFY(r.registrado);
        QVERIFY(ventana.Optimizado());
        QCOMPARE(praxi::ContarCubiertas(jugados, condicionadas, r.TablaReducidas, 5),
                 static_cast<int64_t>(condicionadas.size()));
    }

    void unFalloDelMotorCierraYSeInforma() {
        const SieteNumeros datos;
        frmVentanaProceso ventana(datos.Entrada(2), nullptr,
                                  [](const praxi::EntradaReduccion&, praxi::ObservadorReduccion&, std::atomic<bool>&)
                                      -> praxi::ResultadoReduccion { throw std::runtime_error("sin memoria"); });
        QCOMPARE(ventana.exec(), int(QDialog::Accepted));
        QCOMPARE(ventana.Error(), QString("ERROR: sin memoria"));
        QVERIFY(!ventana.Resultado().registrado);
    }

    void destruirDuranteLaEjecucionDetieneElHilo() {
        const SieteNumeros datos;
        auto ventana = std::make_unique<frmVentanaProceso>(datos.Entrada(1), nullptr, MotorHastaDetener(3));
        ventana->show();
        QTRY_VERIFY(ventana->EnMarcha());
        QTest::qWait(20);
        ventana.reset(); // must not hang or crash
    }
};

QTEST_MAIN(TestVentanaProceso)
#include "test_ventana_proceso.moc"
