// Every window opens whole inside the screen: each window of the program fits a 1280 x 800
// screen (its least size with a title bar and the desktop's panel), and the shared placement
// shrinks and moves a window that does not fit into the free area of its screen.

#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <functional>
#include <memory>

#include "ayuda_frmPrincipal.h"
#include "ui/filtros/editores.h"
#include "ui/filtros/frmAciertos.h"
#include "ui/filtros/frmFiltroGRUPOSApuestas.h"
#include "ui/frmOpcionesGuardar.h"
#include "ui/frmVentanaProceso.h"
#include "ui/herramientas/frmAnalisis.h"
#include "ui/herramientas/frmEscrutar.h"
#include "ui/herramientas/frmGarantiasTOTAL.h"
#include "ui/herramientas/frmGeneradorApuestas.h"
#include "ui/herramientas/frmHistorico.h"
#include "ui/herramientas/frmOpcionesGuardarGarantias.h"
#include "ui/herramientas/frmSistemasPropios.h"
#include "ui/impresion/frmGraficoAyudaReverso.h"
#include "ui/impresion/frmImprimir.h"
#include "ui/impresion/frmImprimirInforme.h"
#include "ui/informacion/frmAcercaDe.h"
#include "ui/informacion/frmAutor.h"
#include "ui/informacion/frmComprobarVersion.h"

using namespace praxi::ui;

namespace {

// What the windows borrow from the program, alive for the whole test.
struct Prestado {
    praxi::ficheros::OpcionesASCII opciones;
    praxi::ficheros::ConfigImpresion impresion;
    praxi::NumerosJugados jugados;
    std::vector<praxi::Combinacion> condicionadas{praxi::Combinacion{1, 2, 3, 4, 5, 6}};
    praxi::Fila7 aciertos{};
    bool activado = false;
};

using Fabrica = std::function<QWidget*(prueba::Ventana&, Prestado&)>;

// One window of each kind, as the program builds it.
std::vector<std::pair<const char*, Fabrica>> Ventanas() {
    std::vector<std::pair<const char*, Fabrica>> r = {
        {"principal", [](prueba::Ventana& v, Prestado&) -> QWidget* { return v.w.get(); }},
        {"proceso",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* {
             p.jugados.n = 6;
             for (int k = 1; k <= 6; ++k)
                 p.jugados.numero[k] = static_cast<uint8_t>(k);
             return new frmVentanaProceso(praxi::EntradaReduccion{p.jugados, p.condicionadas, true, {}}, v.w.get());
         }},
        {"aciertos",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* { return new frmAciertos(p.aciertos, v.w.get()); }},
        {"grupos de apuestas",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* {
             return new frmFiltroGRUPOSApuestas({v.estado->cfg.filtros, p.activado, *v.estado->entradas.grupos},
                                                v.w.get());
         }},
        {"escrutar",
         [](prueba::Ventana& v, Prestado&) -> QWidget* {
             return new frmEscrutar(
                 *v.estado, [](const praxi::CombinacionGanadora&) {}, 0, v.w.get());
         }},
        {"generador",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* {
             return new frmGeneradorApuestas(
                 p.opciones, [](const QString&) {}, v.w.get());
         }},
        {"sistemas propios",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* {
             return new frmSistemasPropios(p.opciones, p.impresion, v.w.get());
         }},
        {"histórico",
         [](prueba::Ventana& v, Prestado&) -> QWidget* { return new frmHistorico({}, QString(), v.w.get()); }},
        {"garantías",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* {
             return new frmGarantiasTOTAL(*v.estado, 0, p.opciones, v.w.get());
         }},
        {"opciones de garantías",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* {
             return new frmOpcionesGuardarGarantias(p.opciones, {QStringLiteral("100 % 4 de 6")}, v.w.get());
         }},
        {"análisis",
         [](prueba::Ventana& v, Prestado&) -> QWidget* { return new frmAnalisis(*v.estado, 0, v.w.get()); }},
        {"opciones",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* { return new frmOpcionesGuardar(p.opciones, v.w.get()); }},
        {"versión", [](prueba::Ventana& v, Prestado&) -> QWidget* { return new frmComprobarVersion(v.w.get()); }},
        {"autor", [](prueba::Ventana& v, Prestado&) -> QWidget* { return new frmAutor(v.w.get()); }},
        {"acerca de", [](prueba::Ventana& v, Prestado&) -> QWidget* { return new frmAcercaDe(v.w.get()); }},
        {"imprimir",
         [](prueba::Ventana& v, Prestado& p) -> QWidget* {
             return new frmImprimir(OrigenImpresion::Principal, {}, QString(), QString(), p.impresion, v.w.get());
         }},
        {"informe", [](prueba::Ventana& v, Prestado&) -> QWidget* { return new frmImprimirInforme({}, v.w.get()); }},
        {"ayuda del reverso",
         [](prueba::Ventana& v, Prestado&) -> QWidget* { return new frmGraficoAyudaReverso(v.w.get()); }},
    };
    for (int f = 0; f < praxi::kNumFiltros; ++f)
        r.emplace_back("filtro", [f](prueba::Ventana& v, Prestado&) -> QWidget* {
            return CrearEditorFiltro(
                f, {v.estado->cfg.filtros, v.estado->cfg.seleccion}, [](int) {}, v.w.get());
        });
    return r;
}

// The least size a window can take: a fixed layout's, or the one its contents ask for.
QSize Minimo(QWidget* w) {
    w->ensurePolished();
    if (w->layout() != nullptr)
        w->layout()->activate();
    return w->minimumSize().isEmpty() ? w->minimumSizeHint() : w->minimumSize();
}

} // namespace

class TestVentanasPantalla : public QObject {
    Q_OBJECT
private slots:
    void dentroDePantalla_data() {
        QTest::addColumn<QRect>("geometria");
        QTest::addColumn<QRect>("esperada");
        // The free area is 0,30 .. 1279,799 (a panel on top); the frame is 4 px with a 30 px title.
        QTest::addRow("cabe") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        QTest::addRow("sale por la derecha") << QRect(1100, 100, 400, 300) << QRect(1276 - 400, 100, 400, 300);
        QTest::addRow("bajo el panel") << QRect(10, 0, 400, 300) << QRect(10, 60, 400, 300);
        QTest::addRow("sale por abajo") << QRect(10, 700, 400, 300) << QRect(10, 796 - 300, 400, 300);
        QTest::addRow("más ancha") << QRect(300, 100, 1500, 300) << QRect(4, 100, 1272, 300);
        QTest::addRow("más alta") << QRect(0, 0, 400, 900) << QRect(4, 60, 400, 736);
    }
    void dentroDePantalla() {
        QFETCH(QRect, geometria);
        QFETCH(QRect, esperada);
        QCOMPARE(DentroDePantalla(geometria, QMargins(4, 30, 4, 4), QRect(0, 30, 1280, 770)), esperada);
    }

    // Every window's least size, with a title bar, fits the free part of a 1280 x 800 screen.
    void cadaVentanaCabe() {
        prueba::Ventana v;
        Prestado p;
        const QSize libre(1280 - 8, 800 - 32 - 34);
        for (const auto& [nombre, fabrica] : Ventanas()) {
            QWidget* w = fabrica(v, p);
            if (w == nullptr) // a filter edited in a window of its own kind, listed above
                continue;
            const QSize minimo = Minimo(w);
            QVERIFY2(minimo.width() <= libre.width() && minimo.height() <= libre.height(),
                     qPrintable(QString::fromUtf8(nombre) + QLatin1Char(' ') + w->objectName() + QLatin1Char(' ') +
                                QString::number(minimo.width()) + QLatin1Char('x') + QString::number(minimo.height())));
            if (w != v.w.get())
                delete w;
        }
    }

    // Shown, a window too large or placed off the screen comes back inside its free area.
    void alMostrarseQuedaDentro() {
        const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget ventana;
        ventana.resize(libre.width() + 300, 200);
        ventana.move(libre.right() + 50, libre.top());
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        QVERIFY(libre.contains(ventana.frameGeometry()));
        QDialog dialogo;
        dialogo.resize(300, libre.height() + 200);
        dialogo.show();
        QVERIFY(libre.contains(dialogo.frameGeometry()));
    }
};

PRAXI_MAIN_VENTANA(TestVentanasPantalla)
#include "test_ventanas_pantalla.moc"
