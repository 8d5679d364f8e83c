// The own-systems window: the origin loaded from a bet file (shares, horses, the several-horses
// question), the destination (click, "Azar", a BASE file), the order boxes with their duplicate
// check, the checks and assignment of the final bets, and their print, save and view.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "ayuda_frmPrincipal.h"
#include "ayuda_herramientas.h"
#include "core/combinatoria.h"
#include "files/base_xml.h"
#include "files/importar_ascii.h"
#include "ui/frmOpcionesGuardar.h"
#include "ui/herramientas/frmSistemasPropios.h"
#include "ui/impresion/frmImprimir.h"
#include "ui/widgets/panel_espera.h"

using praxi::ApuestaConCaballo;
using praxi::ui::Dialogos;
using praxi::ui::frmSistemasPropios;
using praxi::ui::Mensajes;
using praxi::ui::Shell;
using praxi::ui::herramientas::Indice;
using prueba::Hijo;
using prueba::TextoDe;

using prueba::ElegirOpciones;

namespace {

const QString kFaltaOrden =
    QStringLiteral("ERROR: Algún número DESTINO no tiene asignado número ORIGEN (Rellene los Combos)");

struct Sistemas {
    QTemporaryDir dir;
    praxi::ficheros::OpcionesASCII opciones;
    praxi::ficheros::ConfigImpresion impresion;
    std::unique_ptr<frmSistemasPropios> w;

    Sistemas() {
        prueba::GuionCompleto();
        w = std::make_unique<frmSistemasPropios>(opciones, impresion);
        w->FijarSemilla(3);
        w->show();
    }
    QString Fichero(const QString& nombre, const QByteArray& texto) const {
        const QString ruta = dir.filePath(nombre);
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
            qFatal("cannot write %s", qPrintable(ruta));
        return ruta;
    }
    // Loads a bet file, answering the several-horses question with `si`.
    void Cargar(const QByteArray& texto, bool si = true) const {
        Mensajes::ResponderSiguiente(si);
        w->CargarOrigen(Fichero(QStringLiteral("origen.txt"), texto));
        QTRY_VERIFY_WITH_TIMEOUT(!w->Ocupado(), 30000);
    }
    void Clic(const QString& n) const { QTest::mouseClick(Hijo(w.get(), n), Qt::LeftButton); }
    void Destino(std::initializer_list<int> numeros, std::initializer_list<int> caballos) const {
        for (int d : numeros)
            Clic(Indice("lblNumeroFINAL", d - 1));
        for (int h : caballos)
            Clic(Indice("lblNumeroCaballoFINAL", h - 1));
    }
    bool Marcada(const char* rejilla, int v) const {
        return Hijo<QAbstractButton>(w.get(), Indice(rejilla, v - 1))->isChecked();
    }
    QComboBox* Orden(int destino) const { return Hijo<QComboBox>(w.get(), Indice("cboOrden", destino - 1)); }
    // The player picks `origen` in the order box of `destino`.
    void Elegir(int destino, int origen) const {
        QComboBox* c = Orden(destino);
        const int i = c->findText(QString::number(origen));
        QVERIFY(i > 0);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void ElegirOrden() const { Hijo<QCheckBox>(w.get(), "chkElegirOrden")->click(); }
};

// Numbers of the final bets, as text ("1 2 4 9 10 20+7").
QStringList Finales(const frmSistemasPropios& w) {
    QStringList r;
    for (const ApuestaConCaballo& a : w.TablaSistemaPropio()) {
        QStringList n;
        for (int s = 0; s < praxi::kNumerosPorApuesta; ++s)
            n << QString::number(a[static_cast<size_t>(s)]);
        r << n.join(QLatin1Char(' ')) + QLatin1Char('+') + QString::number(a[6]);
    }
    return r;
}

// Origin {3, 8, 15, 22, 27, 30, 31}, horse 5.
const QByteArray kOrigenSiete = "03 08 15 22 27 30*05\r\n08 15 22 27 30 31*05\r\n03 08 15 22 27 31*05\r\n";

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFrmSistemasPropios : public QObject {
    Q_OBJECT
private slots:
    void inicio() {
        Sistemas s;
        QCOMPARE(s.w->windowTitle(), QStringLiteral("SISTEMAS PROPIOS"));
        QCOMPARE(TextoDe(s.w.get(), "txtApuCargadas"), QStringLiteral("0"));
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosORIGEN"), QStringLiteral("0 Números"));
        QCOMPARE(Hijo<QComboBox>(s.w.get(), "cboNumeros")->currentText(), QStringLiteral("6"));
        for (int d = 1; d <= praxi::kMaxNumero; ++d) {
            QCOMPARE(s.Orden(d)->currentText(), QStringLiteral("------"));
            QVERIFY(!s.Orden(d)->isEnabled());
        }
        prueba::ComprobarControles(s.w.get());
    }

    // Shares of the loaded bets: all, two of three and one of three; the origin grid only shows.
    void origen() {
        Sistemas s;
        s.Cargar("01 02 03 04 05 06*01\r\n01 02 03 04 05 07*01\r\n01 02 03 04 05 06*01\r\n");
        QCOMPARE(TextoDe(s.w.get(), "txtApuCargadas"), QStringLiteral("3"));
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosORIGEN"), QStringLiteral("7 Números"));
        QCOMPARE(TextoDe(s.w.get(), "txtFicheroASCII"), QStringLiteral("origen.txt"));
        auto* uno = Hijo<QAbstractButton>(s.w.get(), "lblNumero_0");
        QVERIFY(uno->isChecked());
        QCOMPARE(uno->toolTip(), QStringLiteral("100 %"));
        QCOMPARE(Hijo<QAbstractButton>(s.w.get(), "lblNumero_6")->toolTip(), QStringLiteral("33,33 %"));
        QCOMPARE(Hijo<QPlainTextEdit>(s.w.get(), "txtPorcentajesNumeros")->toPlainText().split(QLatin1Char('\n')),
                 QStringList({"01-100%", "02-100%", "03-100%", "04-100%", "05-100%", "06-66,67%", "07-33,33%", ""}));
        QVERIFY(s.Marcada("lblNumeroCaballo", 1));
        QVERIFY(!s.Marcada("lblNumero", 8));
        s.Clic("lblNumero_7");
        s.Clic("lblNumero_0");
        QVERIFY(!s.Marcada("lblNumero", 8));
        QVERIFY(s.Marcada("lblNumero", 1));
        QVERIFY(Mensajes::Mostrados().isEmpty());
    }

    void variosCaballos_data() {
        QTest::addColumn<bool>("si");
        QTest::addRow("si") << true;
        QTest::addRow("no") << false;
    }
    void variosCaballos() {
        QFETCH(bool, si);
        Sistemas s;
        s.Cargar("01 02 03 04 05 06*02\r\n01 02 03 04 05 07*09\r\n", si);
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{QStringLiteral("LA COMBINACION IMPORTADA TIENE NUMEROS DE CABALLO DIFERENTES, SERAN "
                                            "CAMBIADOS TODOS AL NUMERO 1, ¿ DESEA CONTINUAR DE TODAS FORMAS ?")});
        QCOMPARE(s.w->ApuestasCargadas(), si ? 2 : 0);
        QCOMPARE(TextoDe(s.w.get(), "txtApuCargadas"), si ? QStringLiteral("2") : QStringLiteral("0"));
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosORIGEN"),
                 si ? QStringLiteral("7 Números") : QStringLiteral("0 Números"));
        QCOMPARE(s.Marcada("lblNumero", 1), si);
        QCOMPARE(s.Marcada("lblNumeroCaballo", 1), si);
        QVERIFY(!s.Marcada("lblNumeroCaballo", 2));
        QVERIFY(!s.Marcada("lblNumeroCaballo", 9));
        QCOMPARE(Hijo<QPlainTextEdit>(s.w.get(), "txtPorcentajesNumeros")->toPlainText().isEmpty(), !si);
        QVERIFY(Hijo(s.w.get(), "cmdDesdeFichero")->isEnabled());
    }

    // The importer's own message, and nothing of a previous origin survives.
    void ficheroMalo_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addRow("desordenada") << QByteArray("01 02 03 04 05 06*01\r\n01 02 03 04 06 05*01\r\n")
                                     << QStringLiteral("orden ascendente");
        QTest::addRow("campo") << QByteArray("0a020304050607\r\n")
                               << QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (");
        QTest::addRow("vacio") << QByteArray() << QStringLiteral("(el fichero está vacío)");
    }
    void ficheroMalo() {
        QFETCH(QByteArray, texto);
        QFETCH(QString, mensaje);
        Sistemas s;
        s.Cargar(kOrigenSiete);
        s.Cargar(texto);
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        QVERIFY2(Mensajes::Mostrados()[0].contains(mensaje), qPrintable(Mensajes::Mostrados()[0]));
        QCOMPARE(Mensajes::Registros()[0].icono, Mensajes::Icono::Error);
        QCOMPARE(s.w->ApuestasCargadas(), 0);
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosORIGEN"), QStringLiteral("0 Números"));
        QVERIFY(!s.Marcada("lblNumero", 3));
    }

    // The first check that fails speaks; no report is written.
    void comprobaciones_data() {
        QTest::addColumn<bool>("cargar");
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<QList<int>>("caballos");
        QTest::addColumn<bool>("orden");
        QTest::addColumn<QString>("mensaje");
        const QList<int> siete{1, 2, 4, 9, 10, 20, 25};
        QTest::addRow("sin apuestas") << false << siete << QList<int>{7} << false
                                      << QStringLiteral("ERROR: Hay 0 apuestas importadas");
        QTest::addRow("cantidades") << true << QList<int>{1, 2, 4, 9, 10, 20} << QList<int>{7} << false
                                    << QStringLiteral("ERROR: Cantidad de números seleccionados del sistema DESTINO "
                                                      "distinto del sistema ORIGEN");
        QTest::addRow("sin caballo") << true << siete << QList<int>{} << false
                                     << QStringLiteral("AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO");
        QTest::addRow("dos caballos") << true << siete << QList<int>{3, 7} << false
                                      << QStringLiteral("AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO");
        QTest::addRow("combos vacios") << true << siete << QList<int>{7} << true << kFaltaOrden;
    }
    void comprobaciones() {
        QFETCH(bool, cargar);
        QFETCH(QList<int>, numeros);
        QFETCH(QList<int>, caballos);
        QFETCH(bool, orden);
        QFETCH(QString, mensaje);
        Sistemas s;
        if (cargar)
            s.Cargar(kOrigenSiete);
        for (int d : numeros)
            s.Clic(Indice("lblNumeroFINAL", d - 1));
        for (int h : caballos)
            s.Clic(Indice("lblNumeroCaballoFINAL", h - 1));
        if (orden) {
            s.ElegirOrden();
            for (int i = 0; i < numeros.size() - 1; ++i) // the last destination is left on "---"
                s.Elegir(numeros[i], QList<int>{3, 8, 15, 22, 27, 30, 31}[i]);
        }
        s.Clic("cmdVer");
        QCOMPARE(Mensajes::Mostrados(), QStringList{mensaje});
        QCOMPARE(Mensajes::Registros()[0].icono,
                 mensaje.startsWith(QLatin1String("AVISO")) ? Mensajes::Icono::Aviso : Mensajes::Icono::Error);
        QVERIFY(Shell::Abiertos().isEmpty());
    }

    // Ascending order: the smallest origin number to the smallest destination, and so on; the
    // view names the assignment and lists the numbered bets.
    void ascendente() {
        Sistemas s;
        s.Cargar(kOrigenSiete);
        s.Destino({1, 2, 4, 9, 10, 20, 25}, {7});
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosDESTINO"), QStringLiteral("7 Números"));
        QVERIFY(s.w->ConstruirFinales());
        QCOMPARE(Finales(*s.w), QStringList({"1 2 4 9 10 20+7", "2 4 9 10 20 25+7", "1 2 4 9 10 25+7"}));
        s.Clic("cmdVer");
        QCOMPARE(Shell::Abiertos().size(), 1);
        const QString informe = QString::fromUtf8(Leer(Shell::Abiertos()[0]));
        for (const char* linea : {"03 -> 01", "31 -> 25", "    1:  01 02 04 09 10 20 - 07",
                                  "    3:  01 02 04 09 10 25 - 07", "Nombre combinación : origen.txt"})
            QVERIFY2(informe.contains(QString::fromUtf8(linea)), linea);
        QVERIFY(informe.contains(QStringLiteral("Sistema origen : ") + s.dir.filePath(QStringLiteral("origen.txt"))));
    }

    // The player's order: a repeated origin number is refused and its box goes back to "---";
    // the final bets are written with their numbers ascending, and the file reads back.
    void ordenElegido() {
        Sistemas s;
        s.Cargar(kOrigenSiete);
        s.Destino({1, 2, 4, 9, 10, 20, 25}, {7});
        s.ElegirOrden();
        QVERIFY(s.Orden(1)->isEnabled());
        QCOMPARE(s.Orden(1)->count(), 8);
        QCOMPARE(s.Orden(1)->itemText(0), QStringLiteral("---"));
        QCOMPARE(s.Orden(1)->itemText(7), QStringLiteral("31"));
        s.Elegir(1, 31);
        s.Elegir(2, 31);
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{QStringLiteral("ERROR: Ese número del sistema ORIGEN ya esta seleccionado")});
        QCOMPARE(s.Orden(2)->currentIndex(), 0);
        QCOMPARE(s.Orden(1)->currentText(), QStringLiteral("31"));
        QVERIFY(!s.w->chequearCOMBOS());
        // Reversed: 31->1, 30->2, 27->4, 22->9, 15->10, 8->20, 3->25.
        const QList<int> destino{2, 4, 9, 10, 20, 25};
        const QList<int> origen{30, 27, 22, 15, 8, 3};
        for (int i = 0; i < destino.size(); ++i)
            s.Elegir(destino[i], origen[i]);
        QVERIFY(s.w->chequearCOMBOS());
        Mensajes::LimpiarMostrados();

        ElegirOpciones(1, 1);
        const QString ruta = s.dir.filePath(QStringLiteral("finales"));
        Dialogos::SiguienteFichero(ruta);   // ".txt" is added
        Mensajes::ResponderSiguiente(true); // create the file
        s.Clic("cmdGuardar");
        QTRY_VERIFY_WITH_TIMEOUT(!s.w->Ocupado(), 30000);
        QCOMPARE(Mensajes::Mostrados().size(), 1); // the create question only
        QCOMPARE(Leer(ruta + QStringLiteral(".txt")),
                 QByteArray("02 04 09 10 20 25+07\r\n01 02 04 09 10 20+07\r\n01 04 09 10 20 25+07\r\n"));
        const auto leido = praxi::ficheros::ImportarFicheroASCII(ruta + QStringLiteral(".txt"));
        QVERIFY(leido.error.isEmpty());
        QCOMPARE(leido.n, 3);

        // A new origin unticks the order and resets every box.
        s.Cargar(kOrigenSiete);
        QVERIFY(!Hijo<QCheckBox>(s.w.get(), "chkElegirOrden")->isChecked());
        for (int d = 1; d <= praxi::kMaxNumero; ++d) {
            QCOMPARE(s.Orden(d)->currentText(), QStringLiteral("----"));
            QCOMPARE(s.Orden(d)->count(), 1);
            QVERIFY(!s.Orden(d)->isEnabled());
        }
    }

    void azar() {
        Sistemas s;
        s.Destino({5}, {4});
        Hijo<QComboBox>(s.w.get(), "cboNumeros")->setCurrentText(QStringLiteral("9"));
        s.Clic("cmdAlazar");
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosDESTINO"), QStringLiteral("9 Números"));
        QVERIFY(s.Marcada("lblNumeroCaballoFINAL", 4));
        Hijo<QComboBox>(s.w.get(), "cboNumeros")->setCurrentText(QStringLiteral("31"));
        s.Clic("cmdAlazar");
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosDESTINO"), QStringLiteral("31 Números"));
    }

    // Numbers and horses from a BASE file; a file that does not parse leaves the selection.
    void destinoDesdeBase() {
        Sistemas s;
        s.Destino({30}, {12});
        praxi::Configuracion cfg;
        for (int x : {2, 6, 11})
            cfg.seleccion.NumeroMarcado[x] = true;
        cfg.seleccion.CaballoMarcado[8] = true;
        const QString base = s.dir.filePath(QStringLiteral("base.xml"));
        QVERIFY(praxi::ficheros::GuardarBaseXML(cfg, base).error.isEmpty());
        Dialogos::SiguienteFichero(base);
        s.Clic("cmdCargarNumerosXML");
        QCOMPARE(Dialogos::TitulosMostrados().last(), QStringLiteral("Abrir una BASE de PRAXILANDOR en XML"));
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosDESTINO"), QStringLiteral("3 Números"));
        QVERIFY(s.Marcada("lblNumeroFINAL", 11));
        QVERIFY(!s.Marcada("lblNumeroFINAL", 30));
        QVERIFY(s.Marcada("lblNumeroCaballoFINAL", 8));
        QVERIFY(!s.Marcada("lblNumeroCaballoFINAL", 12));

        // Items outside the game are skipped; an empty horse list leaves no horse.
        Dialogos::SiguienteFichero(s.Fichero(QStringLiteral("otra.xml"),
                                             "<PRAXILANDOR><BASE><Combinacion><Base_Numeros numeros=\"0,7,x,31,32\"/>"
                                             "<Base_Caballos caballo=\"\"/></Combinacion></BASE></PRAXILANDOR>"));
        s.Clic("cmdCargarNumerosXML");
        QCOMPARE(TextoDe(s.w.get(), "lblTitNumerosDESTINO"), QStringLiteral("2 Números"));
        QVERIFY(s.Marcada("lblNumeroFINAL", 7) && s.Marcada("lblNumeroFINAL", 31));

        Dialogos::SiguienteFichero(s.Fichero(QStringLiteral("rota.xml"), "<PRAXILANDOR><BASE>"));
        s.Clic("cmdCargarNumerosXML");
        QCOMPARE(Mensajes::Mostrados(), QStringList{QStringLiteral("ERROR AL ABRIR EL FICHERO")});
        QVERIFY(s.Marcada("lblNumeroFINAL", 7) && s.Marcada("lblNumeroFINAL", 31));
    }

    // Print opens the slip window on the final bets (origin 2).
    void imprimir() {
        Sistemas s;
        s.Cargar(kOrigenSiete);
        s.Destino({1, 2, 4, 9, 10, 20, 25}, {7});
        QString boletos;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<praxi::ui::frmImprimir*>(QApplication::activeModalWidget());
            QVERIFY(d != nullptr);
            boletos = TextoDe(d, "lblBoletos");
            Hijo<QAbstractButton>(d, "cmdVolver")->click();
        });
        s.Clic("cmdImprimir");
        QCOMPARE(boletos, QStringLiteral("3 Apuestas (1)"));
    }

    // A large system saves behind the waiting panel, and every bet reaches the file.
    void guardarGrande() {
        Sistemas s;
        QByteArray texto;
        praxi::Combinacion c{};
        for (int32_t r = 1; r <= praxi::Binomial(21, 6); ++r) {
            praxi::CombinacionCSN(r, 6, 21, c.data());
            for (uint8_t x : c)
                texto += QByteArray::number(x).rightJustified(2, '0') + ' ';
            texto += "*03\r\n";
        }
        s.Cargar(texto);
        for (int d = 11; d <= 31; ++d)
            s.Clic(Indice("lblNumeroFINAL", d - 1));
        s.Clic("lblNumeroCaballoFINAL_1");
        ElegirOpciones(0, 0);
        const QString ruta = s.dir.filePath(QStringLiteral("grande.txt"));
        Dialogos::SiguienteFichero(ruta);
        Mensajes::ResponderSiguiente(true);
        s.Clic("cmdGuardar");
        QVERIFY(Hijo<praxi::ui::PanelEspera>(s.w.get(), {})->isVisible());
        QVERIFY(!Hijo(s.w.get(), "cmdVolver")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!s.w->Ocupado(), 30000);
        QVERIFY(!Hijo<praxi::ui::PanelEspera>(s.w.get(), {})->isVisible());
        const auto leido = praxi::ficheros::ImportarFicheroASCII(ruta);
        QCOMPARE(leido.n, 54264);
        QCOMPARE(leido.AparicionesNumero[10], 0);
        QCOMPARE(leido.AparicionesNumero[11], 15504);
        QCOMPARE(leido.AparicionesCaballo[2], 54264);
    }

    // The frame follows the mouse over the three buttons.
    void bordes() {
        Sistemas s;
        auto mostrado = [&](int i) {
            return Hijo(s.w.get(), Indice("BordeApuestas", i))->property("mostrado").toBool();
        };
        QEnterEvent entrar(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(Hijo(s.w.get(), "cmdVer"), &entrar);
        QVERIFY(!mostrado(0) && mostrado(1) && !mostrado(2));
        QEvent salir(QEvent::Leave);
        QApplication::sendEvent(Hijo(s.w.get(), "cmdVer"), &salir);
        QVERIFY(!mostrado(0) && !mostrado(1) && !mostrado(2));
    }

    // Tab reaches every control a player uses, in reading order, and never stops on the origin
    // grid, which only shows.
    void teclado() {
        Sistemas s;
        s.Cargar(kOrigenSiete);
        s.ElegirOrden();
        s.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.w.get()));
        Hijo(s.w.get(), "cmdDesdeFichero")->setFocus(Qt::TabFocusReason);
        QStringList visitados;
        for (int i = 0; i < 80 && !visitados.contains(QStringLiteral("cmdVolver")); ++i) {
            QWidget* foco = QApplication::focusWidget();
            QVERIFY(foco != nullptr);
            visitados << foco->objectName();
            QTest::keyClick(foco, Qt::Key_Tab);
        }
        const QStringList hitos{"cmdDesdeFichero",  "txtPorcentajesNumeros",
                                "chkElegirOrden",   "cmdCargarNumerosXML",
                                "cboNumeros",       "cmdAlazar",
                                "lblNumeroFINAL_0", "cboOrden_0",
                                "cboOrden_30",      "lblNumeroCaballoFINAL_0",
                                "cmdGuardar",       "cmdVer",
                                "cmdImprimir",      "cmdVolver"};
        qsizetype desde = 0;
        for (const QString& h : hitos) {
            const qsizetype i = visitados.indexOf(h, desde);
            QVERIFY2(i >= 0, qPrintable(h + QStringLiteral(" en ") + visitados.join(QLatin1Char(' '))));
            desde = i + 1;
        }
        for (const QString& v : visitados)
            QVERIFY2(!v.startsWith(QLatin1String("lblNumero_")) && !v.startsWith(QLatin1String("lblNumeroCaballo_")),
                     qPrintable(v));
    }

    // The picture for the documentation: an origin, a destination and the player's order.
    void captura() {
        Sistemas s;
        s.Cargar(kOrigenSiete);
        s.Destino({1, 2, 4, 9, 10, 20, 25}, {7});
        s.ElegirOrden();
        s.Elegir(1, 3);
        s.Elegir(2, 8);
        s.Elegir(4, 15);
        prueba::ComprobarControles(s.w.get());
        prueba::Capturar(s.w.get(), QStringLiteral("sistemas-propios.png"));
    }
};

PRAXI_MAIN_VENTANA(TestFrmSistemasPropios)
#include "test_frmSistemasPropios.moc"
