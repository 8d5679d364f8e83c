// The version check against a real HTTP server on the loopback: each answer a server can give
// (a newer version, the same one, another program's element, lower-case names, a malformed file,
// an error status) and each way a connection can fail (refused, no answer, an answer too large,
// one that never ends or inflates past the cap).

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <future>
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

// One request answered on a thread of its own, as fast as the loopback takes it: `cabecera`,
// then `trozo` again and again until the client closes, stops reading for 5 s, or 1 GB has gone
// (with no `trozo`, the server waits for the client to close). Enviados() counts the bytes of
// `trozo` the client took in.
class ServidorSinFin {
public:
    ServidorSinFin(QByteArray cabecera, QByteArray trozo) {
        std::promise<quint16> puerto;
        std::future<quint16> escuchando = puerto.get_future();
        hilo_.reset(QThread::create([this, &puerto, cabecera, trozo] { Servir(puerto, cabecera, trozo); }));
        hilo_->start();
        puerto_ = escuchando.get();
    }
    ~ServidorSinFin() { hilo_->wait(); }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(puerto_); }
    qint64 Enviados() const { return enviados_; }

private:
    void Servir(std::promise<quint16>& puerto, const QByteArray& cabecera, const QByteArray& trozo) {
        QTcpServer tcp;
        tcp.listen(QHostAddress::LocalHost);
        puerto.set_value(tcp.serverPort());
        if (!tcp.waitForNewConnection(10000))
            return;
        std::unique_ptr<QTcpSocket> s(tcp.nextPendingConnection());
        QByteArray peticion;
        while (!peticion.contains("\r\n\r\n") && s->waitForReadyRead(5000))
            peticion += s->readAll();
        s->write(cabecera);
        if (trozo.isEmpty()) {
            s->waitForDisconnected(10000);
            return;
        }
        constexpr qint64 kTope = qint64{1} << 30;
        while (enviados_ < kTope && s->state() == QAbstractSocket::ConnectedState) {
            s->write(trozo);
            while (s->bytesToWrite() > 0 && s->waitForBytesWritten(5000)) {
            }
            if (s->bytesToWrite() > 0)
                return;
            enviados_ += trozo.size();
        }
    }

    std::unique_ptr<QThread> hilo_;
    quint16 puerto_ = 0;
    std::atomic<qint64> enviados_{0};
};

// A chunk of the chunked transfer coding.
QByteArray Trozo(const QByteArray& datos) {
    return QByteArray::number(datos.size(), 16) + "\r\n" + datos + "\r\n";
}

// `datos` in the gzip format: qCompress's zlib stream in a gzip member.
QByteArray Gzip(const QByteArray& datos) {
    const QByteArray zlib = qCompress(datos, 9);
    const QByteArray deflate = zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4); // size prefix, header, Adler-32
    std::array<quint32, 256> tabla{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tabla[i] = c;
    }
    quint32 crc = 0xFFFFFFFFu;
    for (char b : datos)
        crc = tabla[(crc ^ static_cast<quint8>(b)) & 0xFF] ^ (crc >> 8);
    crc ^= 0xFFFFFFFFu;
    QByteArray gz("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    gz += deflate;
    for (quint32 v : {crc, static_cast<quint32>(datos.size())})
        for (int k = 0; k < 4; ++k)
            gz += static_cast<char>((v >> (8 * k)) & 0xFF);
    return gz;
}

QByteArray Fichero(const QByteArray& programa, const QByteArray& version, const QByteArray& novedades = {}) {
    QByteArray x = "<?xml version='1.0'?><VERSIONES><PROGRAMAS><" + programa + " nombre='PRAXILANDOR' version='" +
                   version + "' revision='1' fechaversion='01/01/2027'/>";
    if (!novedades.isEmpty())
        x += "<NOVEDADES texto='" + novedades + "'/>";
    return x + "</PROGRAMAS></VERSIONES>";
}

const QString kNoPosible = QStringLiteral("No ha sido posible comprobar la versión.\n");
const QString kWeb = QStringLiteral("https://praxilandor.example.org");
const QByteArray kActual(praxi::kVersionPrograma);

} // namespace

class TestComprobarVersion : public QObject {
    Q_OBJECT

    static QString Estado(const frmComprobarVersion& w) {
        return w.findChild<QPlainTextEdit*>(QStringLiteral("txtEstado"))->toPlainText();
    }

private slots:
    // The program's address, as a player would have set it (the version file comes from the
    // test's own server through PRAXILANDOR_URL_VERSION).
    void initTestCase() { praxi::ui::Ajustes::FijarDireccionWeb(kWeb); }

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

    // An answer that never ends, or that inflates far past the cap, is cut at the cap: the
    // window reads as the data comes, never more than its buffer ahead, and says it was too large.
    void respuestasSinFin_data() {
        QTest::addColumn<QByteArray>("cabecera");
        QTest::addColumn<QByteArray>("trozo");
        const QByteArray bloque(64 * 1024, 'x');
        QTest::addRow("sin longitud") << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n") << bloque;
        QTest::addRow("por trozos") << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"
                                                  "Transfer-Encoding: chunked\r\n\r\n")
                                    << Trozo(bloque);
        // 32 MB of blanks in about 32 kB, in one chunk and the last one.
        QTest::addRow("comprimida") << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n"
                                                  "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n") +
                                           Trozo(Gzip(QByteArray(32 * 1024 * 1024, ' '))) + "0\r\n\r\n"
                                    << QByteArray();
    }
    void respuestasSinFin() {
        QFETCH(QByteArray, cabecera);
        QFETCH(QByteArray, trozo);
        ServidorSinFin servidor(cabecera, trozo);
        qputenv("PRAXILANDOR_URL_VERSION", servidor.Base().toUtf8());
        frmComprobarVersion w;
        w.Comprobar();
        QTRY_VERIFY_WITH_TIMEOUT(!w.Comprobando(), 8000);
        QCOMPARE(Estado(w), kNoPosible + "Error de conexión a internet (299).");
        // Past the cap only what the buffers between the two ends hold (the loopback keeps a
        // few MB); a client that takes all it is sent has gone far beyond that.
        QVERIFY2(servidor.Enviados() < 32 * 1024 * 1024, QByteArray::number(servidor.Enviados()).constData());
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

    // No address set: the check says so and where to write it, and tries no connection; the
    // address typed in the window is the setting, which the environment overrides.
    void direccionSinConfigurarYAjuste() {
        qunsetenv("PRAXILANDOR_URL_VERSION");
        praxi::ui::Ajustes::FijarDireccionWeb(QString());
        QCOMPARE(frmComprobarVersion::DireccionBase(), QString());
        {
            frmComprobarVersion w;
            w.show();
            auto* direccion = w.findChild<QLineEdit*>(QStringLiteral("txtDireccion"));
            QVERIFY(direccion->text().isEmpty());
            QSignalSpy terminada(&w, &frmComprobarVersion::Terminada);
            w.Comprobar();
            QVERIFY(!w.Comprobando());
            QCOMPARE(terminada.size(), 1);
            QCOMPARE(Estado(w), frmComprobarVersion::kSinDireccion);
            QVERIFY(Estado(w).contains(QStringLiteral("«Dirección web»")));
            direccion->setText(QStringLiteral(" http://otra/ "));
            QVERIFY(QMetaObject::invokeMethod(direccion, "editingFinished"));
        }
        QCOMPARE(praxi::ui::Ajustes::Leer(QStringLiteral("version/direccion")).toString(),
                 QStringLiteral("http://otra/"));
        QCOMPARE(frmComprobarVersion::DireccionBase(), QStringLiteral("http://otra/"));
        qputenv("PRAXILANDOR_URL_VERSION", QByteArray("http://entorno/"));
        QCOMPARE(frmComprobarVersion::DireccionBase(), QStringLiteral("http://entorno/"));
        praxi::ui::Ajustes::FijarDireccionWeb(kWeb);
    }

    // The menu entry opens one window beside the main window as far as the screen allows (never
    // off it), and the main window stays usable.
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
        const QRect libre = v.w->screen()->availableGeometry();
        const QRect marco = ventanas.first()->frameGeometry();
        QVERIFY(libre.contains(marco));
        QVERIFY(marco.left() > v.w->frameGeometry().right() || marco.right() >= libre.right() - 8);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Assistive technology announces a dialog; Escape is "Volver".
        QCOMPARE(QAccessible::queryAccessibleInterface(ventanas.first())->role(), QAccessible::Dialog);
        QTest::keyClick(ventanas.first(), Qt::Key_Escape);
        QVERIFY(!ventanas.first()->isVisible());
    }
};

PRAXI_MAIN_VENTANA(TestComprobarVersion)
#include "test_frmComprobarVersion.moc"
