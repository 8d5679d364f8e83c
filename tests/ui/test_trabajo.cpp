// The background-work helper: results and failures come back on the window's thread, a stop
// from any thread ends the job promptly, and the helper can go while a job still runs.

#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <chrono>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "ui/servicios/trabajo.h"

using praxi::ui::ControlTrabajo;
using praxi::ui::TrabajoSegundoPlano;
using namespace std::chrono_literals;

class TestTrabajo : public QObject {
    Q_OBJECT
private slots:
    void resultadoEnElHiloDeLaVentana() {
        TrabajoSegundoPlano t;
        QSignalSpy progreso(&t, &TrabajoSegundoPlano::Progreso);
        QThread* hiloTrabajo = nullptr;
        std::unique_ptr<int> recibido;
        QThread* hiloFin = nullptr;
        // Lanzar takes the work, the completion callback and the failure callback; it returns true
        // only when the job was accepted.
        const bool lanzado = t.Lanzar(
            [&hiloTrabajo](ControlTrabajo& c) {
                hiloTrabajo = QThread::currentThread();
                c.Informar(50, "mitad");
                return std::make_unique<int>(42); // move-only results travel too
            },
            [&](std::unique_ptr<int> r) {
                recibido = std::move(r);
                hiloFin = QThread::currentThread();
            },
            {});
        QVERIFY(lanzado);
        QVERIFY(t.EnCurso());
        // A second launch while the first job still runs is refused with false.
        QVERIFY(!t.Lanzar([](ControlTrabajo&) { return 0; }, [](int) {}, {})); // one job at a time
        // QTRY_VERIFY spins the event loop, which lets the completion reach this thread; the
        // checks below therefore see the delivered result.
        QTRY_VERIFY(!t.EnCurso());
        QVERIFY(recibido && *recibido == 42);
        QCOMPARE(hiloFin, QThread::currentThread());
        QVERIFY(hiloTrabajo != QThread::currentThread());
        QCOMPARE(progreso.count(), 1);
        // Element 1 of the first Progreso emission is its text argument, here the "mitad" passed
        // to Informar.
        QCOMPARE(progreso.at(0).at(1).toString(), QString("mitad"));
    }

    // A length_error maps to the same text as bad_alloc, a runtime_error's own message passes
    // through, and a throw of a non-standard type yields "error desconocido".
    void fallosEnCastellano_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("descripcion");
        QTest::addRow("memoria") << 0 << "memoria insuficiente";
        QTest::addRow("longitud") << 1 << "memoria insuficiente";
        QTest::addRow("propio") << 2 << "el fichero está vacío";
        QTest::addRow("desconocido") << 3 << "error desconocido";
    }
    void fallosEnCastellano() {
        QFETCH(int, tipo);
        QFETCH(QString, descripcion);
        TrabajoSegundoPlano t;
        QString fallo;
        bool terminado = false;
        t.Lanzar(
            [tipo](ControlTrabajo&) -> int {
                switch (tipo) {
                case 0:
                    throw std::bad_alloc();
                case 1:
                    // This message never reaches the failure callback; the row expects "memoria
                    // insuficiente" instead.
                    throw std::length_error("vector::_M_realloc_insert");
                case 2:
                    throw std::runtime_error("el fichero está vacío");
                default:
                    throw 7;
                }
            },
            [&](int) { terminado = true; }, [&](const QString& d) { fallo = d; });
        QTRY_VERIFY(!t.EnCurso());
        // A failing job runs only the failure callback, never the completion callback.
        QVERIFY(!terminado);
        QCOMPARE(fallo, descripcion);
    }

    void detenerDesdeOtroHilo() {
        TrabajoSegundoPlano t;
        bool detenido = false;
        t.Lanzar(
            [](ControlTrabajo& c) {
                // The job checks Detenido every millisecond, so a stop is seen within about one
                // sleep.
                while (!c.Detenido())
                    std::this_thread::sleep_for(1ms);
                return true;
            },
            [&](bool r) { detenido = r; }, {});
        std::thread otro([&t] {
            std::this_thread::sleep_for(20ms);
            t.Detener();
        });
        // The timeout is 5000 ms, well above the 20 ms delay before Detener.
        QTRY_VERIFY_WITH_TIMEOUT(!t.EnCurso(), 5000);
        // Joining before the test ends keeps t alive for as long as the other thread can call
        // Detener on it.
        otro.join();
        QVERIFY(detenido);
    }

    // The window closes: the helper stops the job and waits; one that ignores the stop is left
    // behind after a short wait, and its result never reaches the window.
    void destruirConUnTrabajoEnMarcha() {
        // The flag is shared with the job, so it stays valid after the helper's scope ends while
        // the abandoned job still polls it.
        auto ignorado = std::make_shared<std::atomic<bool>>(false);
        bool llamado = false;
        {
            auto t = std::make_unique<TrabajoSegundoPlano>();
            t->Lanzar(
                [ignorado](ControlTrabajo&) {
                    while (!*ignorado)
                        std::this_thread::sleep_for(1ms);
                    return 0;
                },
                [&llamado](int) { llamado = true; }, {});
            const auto inicio = std::chrono::steady_clock::now();
            t.reset();
            // Destruction may wait at most kEsperaCierre; the extra 2 s only absorbs scheduling
            // delay.
            QVERIFY(std::chrono::steady_clock::now() - inicio < TrabajoSegundoPlano::kEsperaCierre + 2s);
        }
        *ignorado = true;
        QTest::qWait(50);
        QVERIFY(!llamado);

        bool atendio = false;
        {
            TrabajoSegundoPlano t;
            t.Lanzar(
                [&atendio](ControlTrabajo& c) {
                    while (!c.Detenido())
                        std::this_thread::sleep_for(1ms);
                    atendio = true;
                    return 0;
                },
                [](int) {}, {});
            // The short wait lets the job start running before the helper is destroyed.
            QTest::qWait(10);
        } // returns as soon as the job notices
        // The destructor waited for the job to finish, so the flag is already set.
        QVERIFY(atendio);
    }
};

QTEST_MAIN(TestTrabajo)
#include "test_trabajo.moc"
