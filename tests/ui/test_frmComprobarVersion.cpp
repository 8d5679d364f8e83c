// The version check against a real HTTP server on the loopback: each answer a server can give
// (a newer version, the same one, another program's element, lower-case names, a malformed file,
// an error status) and each way a connection can fail (refused, no answer, an answer too large).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

#include "ayuda_frmPrincipal.h"
#include "core/juego.h"
#include "ui/informacion/frmComprobarVersion.h"
#include "ui/servicios/ajustes.h"

using praxi::ui::frmComprobarVersion;

namespace {

const QColor kRojoOscuro(192, 0, 0);
const QColor kVerde(0, 128, 0);

// One HTTP/1.0 server: every request gets `respuesta` (nothing when it is empty, so the client
// waits) and its request line is recorded.
struct Servidor {
    QTcpServer tcp;
    QByteArray respuesta;
    QByteArrayList peticiones;

    Servidor() {
        QVERIFY(tcp.listen(QHostAddress::LocalHost));
        QObject::connect(&tcp, &QTcpServer::newConnection, &tcp, [this] {
            while (QTcpSocket* s = tcp.nextPendingConnection()) {
                auto leido = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, leido] {
                    *leido += s->readAll();
                    if (!leido->contains("\r\n\r\n") || respuesta.isEmpty())
                        return;
                    peticiones << leido->left(leido->indexOf("\r\n"));
                    leido->clear();
                    s->write(respuesta);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/v/").arg(tcp.serverPort()); }
};

QByteArray Http(const QByteArray& cuerpo, const QByteArray& estado = "200 OK", bool conLongitud = true) {
    QByteArray r = "HTTP/1.0 " + estado + "\r\nContent-Type: text/xml\r\n";
    if (conLongitud)
        r += "Content-Length: " + QByteArray::number(cuerpo.size()) + "\r\n";
    return r + "Connection: close\r\n\r\n" + cuerpo;
}

QByteArray Fichero(const QByteArray& programa, const QByteArray& version, const QByteArray& novedades = {}) {
    QByteArray x = "<?xml version='1.0'?><VERSIONES><PROGRAMAS><" + programa + " nombre='PRAXILANDOR' version='" +
                   version + "' revision='1' fechaversion='01/01/2027'/>";
    if (!novedades.isEmpty())
        x += "<NOVEDADES texto='" + novedades + "'/>";
    return x + "</PROGRAMAS></VERSIONES>";
}

const QString kNoPosible = QStringLiteral("No ha sido posible comprobar la versión.\n");
const QString kWeb = QString::fromUtf8(praxi::kWebPrograma);
const QByteArray kActual(praxi::kVersionPrograma);

} // namespace

class TestComprobarVersion : public QObject {
    Q_OBJECT

    static QString Estado(const frmComprobarVersion& w) {
        return w.findChild<QPlainTextEdit*>(QStringLiteral("txtEstado"))->toPlainText();
    }

private slots:
    void respuestasDelServidor_data() {
        QTest::addColumn<QByteArray>("respuesta");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("verde");
        QTest::addColumn<QString>("novedades");
        QTest::addRow("nueva version") << Http(Fichero("PROGRAMA", "9.9.9", "a&#10;b"))
                                       << "Existe una nueva versión disponible\nNueva versión: 9.9.9\n"
                                          "Consulte más información en " +
                                              kWeb
                                       << false << "a\nb";
        QTest::addRow("la misma") << Http(Fichero("PROGRAMA", kActual))
                                  << "Usted ya tiene la última versión.\n"
                                     "No hay nueva versión disponible."
                                  << true << "";
        QTest::addRow("otro programa") << Http("<r><c><PROGRAMA nombre='OTRO' version='" + kActual +
                                               "'/><NOVEDADES texto='n'/></c></r>")
                                       << "Existe una nueva versión disponible\nConsulte más información en " + kWeb
                                       << false << "n";
        QTest::addRow("minusculas") << Http(Fichero("programa", kActual).replace("NOVEDADES", "novedades"))
                                    << "Usted ya tiene la última versión.\nNo hay nueva versión disponible." << true
                                    << "";
        QTest::addRow("sin longitud") << Http(Fichero("PROGRAMA", kActual), "200 OK", false)
                                      << "Usted ya tiene la última versión.\nNo hay nueva versión disponible." << true
                                      << "";
        QTest::addRow("mal formado") << Http("<VERSIONES><PROGRAMAS>") << kNoPosible + "Error de conexión (4)." << false
                                     << "";
        QTest::addRow("error del servidor")
            << Http("no", "404 Not Found") << kNoPosible + "Error de conexión a internet (203)." << false << "";
        QByteArray grande(5 * 1024 * 1024, 'x');
        QTest::addRow("5 MB anunciados") << Http(grande) << kNoPosible + "Error de conexión a internet (299)." << false
                                         << "";
        QTest::addRow("5 MB sin longitud")
            << Http(grande, "200 OK", false) << kNoPosible + "Error de conexión a internet (299)." << false << "";
    }
    void respuestasDelServidor() {
        QFETCH(QByteArray, respuesta);
        QFETCH(QString, estado);
        QFETCH(bool, verde);
        QFETCH(QString, novedades);
        Servidor servidor;
        servidor.respuesta = respuesta;
        qputenv("PRAXILANDOR_URL_VERSION", servidor.Base().toUtf8());
        frmComprobarVersion w;
        w.show();
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtVersion"))->text(), QString::fromUtf8(kActual));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdComprobar")), Qt::LeftButton);
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("lblComprobando"))->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Comprobando(), 8000);
        QCOMPARE(Estado(w), estado);
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("lblComprobando"))->isHidden());
        const auto* txtEstado = w.findChild<QPlainTextEdit*>(QStringLiteral("txtEstado"));
        QCOMPARE(txtEstado->palette().color(QPalette::Text), verde ? kVerde : kRojoOscuro);
        const auto* txtNovedades = w.findChild<QPlainTextEdit*>(QStringLiteral("txtNovedades"));
        QCOMPARE(txtNovedades->toPlainText(), novedades);
        if (!servidor.peticiones.isEmpty())
            QCOMPARE(servidor.peticiones.first(), QByteArray("GET /v/zentoralversion.xml HTTP/1.1"));
        if (QTest::currentDataTag() == QByteArrayLiteral("nueva version")) {
            QCOMPARE(txtNovedades->document()->blockCount(), 2);
            prueba::Captura(&w, "comprobar-version.png");
        }
    }

    void conexionRechazada() {
        quint16 puerto = 0;
        {
            Servidor cerrado;
            puerto = cerrado.tcp.serverPort();
        }
        qputenv("PRAXILANDOR_URL_VERSION", QByteArray("http://127.0.0.1:") + QByteArray::number(puerto));
        frmComprobarVersion w;
        w.Comprobar();
        QTRY_VERIFY_WITH_TIMEOUT(!w.Comprobando(), 8000);
        QCOMPARE(Estado(w), kNoPosible + "Error de conexión a internet (1).");
    }

    void servidorQueNoContesta() {
        Servidor mudo; // accepts and reads, never answers
        qputenv("PRAXILANDOR_URL_VERSION", mudo.Base().toUtf8());
        frmComprobarVersion w;
        w.FijarEspera(std::chrono::milliseconds(300));
        w.Comprobar();
        QVERIFY(w.Comprobando());
        QTRY_VERIFY_WITH_TIMEOUT(!w.Comprobando(), 5000);
        QCOMPARE(Estado(w), kNoPosible + "Error de conexión a internet (4).");
        QVERIFY(w.findChild<QPushButton*>(QStringLiteral("cmdComprobar"))->isEnabled());
    }

    // An address from the environment or the settings never reaches a local file.
    void soloDireccionesWeb() {
        qputenv("PRAXILANDOR_URL_VERSION", QByteArray("file:///etc/"));
        frmComprobarVersion w;
        w.Comprobar();
        QVERIFY(!w.Comprobando());
        QCOMPARE(Estado(w), kNoPosible + "Error de conexión a internet (301).");
    }

    void direccionPorDefectoYAjuste() {
        qunsetenv("PRAXILANDOR_URL_VERSION");
        QCOMPARE(frmComprobarVersion::DireccionBase(), QString::fromUtf8(praxi::kWebPrograma));
        praxi::ui::Ajustes::Escribir(QStringLiteral("version/direccion"), QStringLiteral("http://otra/"));
        QCOMPARE(frmComprobarVersion::DireccionBase(), QStringLiteral("http://otra/"));
        qputenv("PRAXILANDOR_URL_VERSION", QByteArray("http://entorno/"));
        QCOMPARE(frmComprobarVersion::DireccionBase(), QStringLiteral("http://entorno/"));
        praxi::ui::Ajustes::Escribir(QStringLiteral("version/direccion"), QString());
    }

    // The menu entry opens one window beside the main window, which stays usable.
    void abiertaDesdeElMenu() {
        prueba::Ventana v;
        auto* entrada = v.Control<QAction>(QStringLiteral("menuComprobarVersion"));
        QVERIFY(entrada->isEnabled());
        entrada->trigger();
        entrada->trigger();
        const auto ventanas = v.w->findChildren<frmComprobarVersion*>();
        QCOMPARE(ventanas.size(), 1);
        QVERIFY(ventanas.first()->isVisible());
        QVERIFY(!ventanas.first()->isModal());
        QCOMPARE(ventanas.first()->windowTitle(), QStringLiteral("Comprobar versión"));
        QVERIFY(ventanas.first()->x() >= v.w->frameGeometry().right());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

PRAXI_MAIN_VENTANA(TestComprobarVersion)
#include "test_frmComprobarVersion.moc"
