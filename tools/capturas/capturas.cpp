// The pictures of the manual and the README: each window opened offscreen in a prepared state,
// from the 12-number example BASE (examples/ejemplo.xml) driven through the main window as a
// player would, and saved as a PNG into the folder PRAXI_CAPTURAS names. scripts/capturas runs
// it; the helpers of the window tests are reused to reach the states.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "ayuda_filtros.h"
#include "ui/filtros/frmFiltroGRUPOSApuestas.h"
#include "ui/frmVentanaProceso.h"
#include "ui/herramientas/frmHistorico.h"
#include "ui/herramientas/frmSistemasPropios.h"
#include "ui/informacion/frmAcercaDe.h"
#include "ui/informacion/frmComprobarVersion.h"

using prueba::Ventana;

namespace {

const QString kEjemplos = QStringLiteral(PRAXI_EJEMPLOS);

void Guardar(QWidget* ventana, const QString& fichero) {
    QTest::qWait(150); // charts and animations settle on the next turns of the loop
    const QString carpeta = qEnvironmentVariable("PRAXI_CAPTURAS");
    QVERIFY2(!carpeta.isEmpty(), "PRAXI_CAPTURAS no indica la carpeta");
    QVERIFY2(ventana->grab().save(QDir(carpeta).filePath(fichero)), qPrintable(fichero));
}

// Leaves a window through its "Volver" when it has one.
void Salir(QWidget* ventana) {
    if (auto* volver = ventana->findChild<QAbstractButton*>(QStringLiteral("cmdVolver")); volver && volver->isEnabled())
        volver->click();
    else if (auto* d = qobject_cast<QDialog*>(ventana))
        d->reject();
}

// Runs `abrir`, which opens a modal window; once it shows, `preparar` sets it up, the picture is
// saved and the window is left.
void CapturarModal(const std::function<void()>& abrir, const QString& fichero,
                   const std::function<void(QWidget*)>& preparar = {}) {
    bool hecho = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (preparar)
            preparar(w);
        Guardar(w, fichero);
        Salir(w);
        hecho = true;
    });
    abrir();
    QTRY_VERIFY(hecho);
}

void Disparar(const Ventana& v, const char* accion) {
    v.Control<QAction>(QString::fromLatin1(accion))->trigger();
}

// The distinct numbers of a bet file's lines ("NNNNNNNNNNNN*CC").
int NumerosDelSistema(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    QSet<int> numeros;
    for (const QByteArray& linea : f.readAll().split('\n'))
        for (int i = 0; i + 1 < 12 && linea.size() >= 12; i += 2)
            numeros.insert(linea.mid(i, 2).toInt());
    return static_cast<int>(numeros.size());
}

} // namespace

class Capturas : public QObject {
    Q_OBJECT
    std::unique_ptr<Ventana> v_;

    void AbrirEjemplo() {
        v_ = std::make_unique<Ventana>();
        praxi::ui::Dialogos::SiguienteFichero(kEjemplos + QStringLiteral("/ejemplo.xml"));
        Disparar(*v_, "menuAbrirBaseXML");
        QCOMPARE(v_->Marcados().size(), size_t(12));
    }

private slots:
    void initTestCase() { AbrirEjemplo(); }

    void principalAntesDeCalcular() { Guardar(v_->w.get(), QStringLiteral("pantalla-principal-inicio.png")); }

    // Cycles run until DETENER: the picture is taken once a first result is in, then Escape stops.
    void ventanaProceso() {
        auto* ciclos = v_->Control<QCheckBox>(QStringLiteral("chkActivarCiclos"));
        if (!ciclos->isChecked())
            ciclos->click();
        v_->Pulsar(QStringLiteral("lblCalcular"));
        QPointer<praxi::ui::frmVentanaProceso> proceso;
        QTRY_VERIFY_WITH_TIMEOUT((proceso = v_->w->findChild<praxi::ui::frmVentanaProceso*>()) != nullptr, 30000);
        const auto conResultado = [&proceso] {
            return proceso && !proceso->findChild<QLabel*>(QStringLiteral("lblApuestasVP"))->toolTip().isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(conResultado(), 30000);
        QTest::qWait(2500);
        Guardar(proceso, QStringLiteral("ventana-proceso.png"));
        QTest::keyClick(proceso, Qt::Key_Escape);
        v_->EsperarCalculo();
        QVERIFY(v_->Texto(QStringLiteral("txtApuestasReducidas")) != QStringLiteral("0"));
    }

    // One reduction without cycles gives the same bets at every run: the pictures that follow
    // show the same figures as the manual's text.
    void principalTrasReducir() {
        v_->Control<QCheckBox>(QStringLiteral("chkActivarCiclos"))->click();
        v_->Pulsar(QStringLiteral("lblCalcular"));
        v_->EsperarCalculo();
        Guardar(v_->w.get(), QStringLiteral("pantalla-principal.png"));
    }

    void editoresDeFiltros_data() { prueba::FilasEditoresConImagen(); }
    // The example's own filters, plus a value in the ones it leaves empty so the editor shows one.
    void editoresDeFiltros() {
        QFETCH(int, filtro);
        QFETCH(QString, fichero);
        auto& p = v_->estado->cfg.filtros;
        p.GruposNumeros[1] = {0, 1, 1, 0, 1, 1, 0, 0, 1};
        p.GruposAciertos[1] = {0, 1, 1};
        p.SubgruposNumeros[1][1] = p.SubgruposNumeros[1][3] = p.SubgruposNumeros[1][5] = 1;
        p.SubgruposNumeros[2][26] = p.SubgruposNumeros[2][29] = p.SubgruposNumeros[2][31] = 1;
        p.CondicionesAciertos[1] = {0, 1, 1};
        p.NumerosSeguidos = {0, 1, 1};
        p.NumerosPosicion[1] = {0, 1, 1, 0, 1};
        QPointer<praxi::ui::EditorFiltro> editor = prueba::AbrirEditor(*v_, filtro);
        QVERIFY(editor);
        Guardar(editor, fichero);
        if (filtro == praxi::kTerminaciones) {
            prueba::Pulsar(editor, QStringLiteral("cmdModificar_1"));
            auto* dialogo = editor->findChild<praxi::ui::frmAciertos*>();
            QVERIFY(dialogo);
            Guardar(dialogo, QStringLiteral("aciertos.png"));
            prueba::Pulsar(dialogo, QStringLiteral("cmdVolver"));
        }
        QVERIFY(prueba::Cerrar(editor));
    }

    // The bets of examples/sistema.txt as the reference group.
    void grupoDeApuestas() {
        v_->Clic(QStringLiteral("lblFiltro_%1").arg(praxi::kGruposApuestas));
        QPointer<praxi::ui::frmFiltroGRUPOSApuestas> f = v_->w->findChild<praxi::ui::frmFiltroGRUPOSApuestas*>();
        QVERIFY(f && f->isVisible());
        QSignalSpy fin(f.data(), &praxi::ui::frmFiltroGRUPOSApuestas::TrabajoTerminado);
        praxi::ui::Dialogos::SiguienteFichero(kEjemplos + QStringLiteral("/sistema.txt"));
        prueba::Pulsar(f, QStringLiteral("cmdCargarColumnas"));
        QTRY_COMPARE_WITH_TIMEOUT(fin.count(), 1, 20000);
        Guardar(f, QStringLiteral("filtro-grupos-apuestas.png"));
        praxi::ui::Mensajes::ResponderSiguiente(false); // leave the example's filters as they were
        prueba::Pulsar(f, QStringLiteral("cmdVolver"));
        QTRY_VERIFY(f.isNull() || !f->isVisible());
    }

    void garantias() {
        CapturarModal([this] { Disparar(*v_, "menuGarantiasYPremios"); }, QStringLiteral("garantias.png"),
                      [](QWidget*) { QTest::qWait(1500); });
    }

    // The example's winning combination is in the reduced bets' reach: the summary shows prizes.
    void escrutinio() {
        CapturarModal([this] { Disparar(*v_, "menuEscrutador"); }, QStringLiteral("escrutador.png"),
                      [](QWidget*) { QTest::qWait(1000); });
    }

    void analisis() {
        CapturarModal([this] { Disparar(*v_, "menuAnalisis"); }, QStringLiteral("analisis.png"));
    }

    void generador() {
        CapturarModal([this] { Disparar(*v_, "menuGeneradorApuestas"); }, QStringLiteral("generador-apuestas.png"));
    }

    void sistemasPropios() {
        const QString sistema = kEjemplos + QStringLiteral("/sistema.txt");
        const int n = NumerosDelSistema(sistema);
        QVERIFY(n > 0);
        CapturarModal([this] { Disparar(*v_, "menuSistemasPropios"); }, QStringLiteral("sistemas-propios.png"),
                      [&sistema, n](QWidget* w) {
                          auto* propios = qobject_cast<praxi::ui::frmSistemasPropios*>(w);
                          QVERIFY(propios);
                          praxi::ui::Mensajes::ResponderSiguiente(true);
                          propios->CargarOrigen(sistema);
                          QTRY_VERIFY_WITH_TIMEOUT(!propios->Ocupado(), 30000);
                          for (int i = 0; i < n; ++i)
                              QTest::mouseClick(prueba::En(w, QStringLiteral("lblNumeroFINAL_%1").arg(i * 2)),
                                                Qt::LeftButton);
                          QTest::mouseClick(prueba::En(w, QStringLiteral("lblNumeroCaballoFINAL_6")), Qt::LeftButton);
                      });
    }

    // The "?" of the print panel: where each margin moves the marks.
    void calibrar() {
        CapturarModal(
            [this] { Disparar(*v_, "menuImprimirCombinacion"); }, QStringLiteral("imprimir-boletos.png"),
            [](QWidget* imprimir) {
                CapturarModal(
                    [imprimir] { prueba::Pulsar(imprimir, QStringLiteral("cmdGraficoAyudaImpresionReverso")); },
                    QStringLiteral("calibrar-margenes.png"));
            });
    }

    void informe() {
        CapturarModal([this] { v_->Pulsar(QStringLiteral("cmdImprimirInformeApuestas")); },
                      QStringLiteral("imprimir-informe.png"));
    }

    void opcionesGuardar() {
        CapturarModal([this] { Disparar(*v_, "menuGuardarASCII"); }, QStringLiteral("opciones-guardar.png"));
    }

    // The history window with the invented draws of examples/ imported, on each of its tabs.
    void historico() {
        CapturarModal([this] { Disparar(*v_, "menuHistorico"); }, QStringLiteral("historico.png"),
                      [](QWidget* w) {
                          auto* h = qobject_cast<praxi::ui::frmHistorico*>(w);
                          QVERIFY(h);
                          h->Importar(kEjemplos + QStringLiteral("/historico_inventado.csv"));
                          QTest::qWait(300);
                          auto* pestanas = prueba::En<QTabWidget>(w, QStringLiteral("picPestanas"));
                          pestanas->setCurrentIndex(1);
                          Guardar(w, QStringLiteral("historico-estadisticas.png"));
                          pestanas->setCurrentIndex(2);
                          prueba::Pulsar(w, QStringLiteral("cmdProbar"));
                          QTest::qWait(500);
                          Guardar(w, QStringLiteral("historico-probar.png"));
                          pestanas->setCurrentIndex(0);
                      });
    }

    void comprobarVersion() {
        praxi::ui::frmComprobarVersion w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Guardar(&w, QStringLiteral("comprobar-version.png"));
    }

    void acercaDe() {
        praxi::ui::frmAcercaDe w;
        w.FijarSemilla(3);
        for (int i = 0; i < 400; ++i)
            w.Avanzar();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Guardar(&w, QStringLiteral("acerca-de.png"));
    }

    void principalDesdeFichero() {
        v_->Pulsar(QStringLiteral("optBase_1"));
        Guardar(v_->w.get(), QStringLiteral("pantalla-principal-fichero.png"));
    }

    void cleanupTestCase() { v_.reset(); }
};

PRAXI_MAIN_VENTANA(Capturas)
#include "capturas.moc"
