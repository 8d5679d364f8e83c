// The printing windows: slip counts and choices with their messages, printing to PDF through the
// save dialog, the margins kept on "&Volver", and the report's pages and in-place editing.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "../print/ayuda_impresion.h"
#include "ayuda_herramientas.h"
#include "files/config_impresion.h"
#include "files/formato.h"
#include "print/imagen.h"
#include "print/informe.h"
#include "ui/impresion/frmImprimir.h"
#include "ui/impresion/frmImprimirInforme.h"
#include "ui/servicios/ajustes.h"

using namespace praxi;
using praxi::ui::Dialogos;
using praxi::ui::Mensajes;

namespace {

// Builds n bets. Bet i holds i%26+1 to i%26+6, so numbers stay within 1 to 31, and horse i%12+1
// stays within 1 to 12. For example bet 27 is 2 to 7 with horse 4.
std::vector<impresion::ApuestaImpresa> Apuestas(int n) {
    std::vector<impresion::ApuestaImpresa> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 6; ++k)
            v[static_cast<size_t>(i)].numeros[static_cast<size_t>(k)] = static_cast<uint8_t>(i % 26 + 1 + k);
        v[static_cast<size_t>(i)].caballo = static_cast<uint8_t>(i % 12 + 1);
    }
    return v;
}

// Nothing sticks out of the window (when asked); with PRAXI_CAPTURAS=<folder> it is also saved there as a PNG.
// The report's page is meant to scroll inside its frame, so only the slip window is checked.
void Capturar(QWidget* ventana, const QString& fichero, bool comprobar) {
    // Shown first, so the layout checked and grabbed is the real one.
    ventana->show();
    if (comprobar)
        prueba::ComprobarControles(ventana);
    const QImage imagen = ventana->grab().toImage();
    // A QVERIFY here returns only from this helper, but the failure is still recorded for the
    // test.
    QVERIFY(!imagen.isNull());
    const QString carpeta = qEnvironmentVariable("PRAXI_CAPTURAS");
    if (!carpeta.isEmpty())
        QVERIFY(imagen.save(QDir(carpeta).filePath(fichero)));
}

// A PNG chunk: length, type, data and the CRC-32 of type and data, all big-endian.
QByteArray TrozoPng(const char* tipo, const QByteArray& datos) {
    // Writes v as four bytes, most significant first.
    const auto grande = [](quint32 v) {
        const char bytes[] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                              static_cast<char>(v)};
        return QByteArray(bytes, 4);
    };
    const QByteArray cuerpo = QByteArray(tipo) + datos;
    // The CRC starts with all bits set and is inverted at the end; the length field counts only
    // datos, not the type.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : cuerpo) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return grande(static_cast<quint32>(datos.size())) + cuerpo + grande(~crc);
}

// A PNG that announces `lado` x `lado` RGB pixels and holds none: its header is all a reader
// needs to know the size.
QByteArray PngVacio(quint32 lado) {
    QByteArray cabecera;
    // The IHDR data: width, then height, both lado, each as four big-endian bytes.
    for (int k = 0; k < 2; ++k)
        for (int b = 3; b >= 0; --b)
            cabecera += static_cast<char>(lado >> (8 * b));
    cabecera += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, no interlace
    // The IDAT chunk is empty, so the file holds no pixel data and only its header can be read.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + TrozoPng("IHDR", cabecera) + TrozoPng("IDAT", {}) +
           TrozoPng("IEND", {});
}

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFrmImprimir : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Runs before every test. Clearing the remembered slip choice stops eleccionRecordada's
        // choice from leaking into the other tests.
        prueba::GuionCompleto();
        ui::Ajustes::Escribir(ui::kClaveEleccionBoletos, -1); // no remembered choice of slips
    }

    void carga() {
        // The fields are height, width and orientation of the reverse margins, as the checks below
        // read them.
        ficheros::ConfigImpresion cfg{-200, 1300, 1};
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(100), QStringLiteral("  mi base.xml "), {}, cfg);
        // The bracketed count is slips: 6 bets a slip unless another count is chosen, so 100 bets
        // fill 17, and 6006 and 60000 bets fill 1001 and 10.000 further down.
        QCOMPARE(prueba::TextoDe(&w, "lblBoletos"), QStringLiteral("100 Apuestas (17)"));
        // The base's name is shown trimmed.
        QCOMPARE(prueba::TextoDe(&w, "txtNombreQuinielaBase"), QStringLiteral("mi base.xml"));
        QCOMPARE(prueba::TextoDe(&w, "txtAlturaREVERSOBOLETOS"), QStringLiteral("-200"));
        QCOMPARE(prueba::TextoDe(&w, "txtAnchuraREVERSOBOLETOS"), QStringLiteral("1300"));
        QCOMPARE(prueba::Hijo<QComboBox>(&w, "cboOrientacion")->currentIndex(), 1);
        QCOMPARE(prueba::Hijo<QComboBox>(&w, "cboTipoPapel")->currentText(), QStringLiteral("Reverso Boletos"));
        // Printing to PDF is always the last printer in the list.
        QCOMPARE(prueba::Hijo<QComboBox>(&w, "cboNombreImpresora")
                     ->itemText(prueba::Hijo<QComboBox>(&w, "cboNombreImpresora")->count() - 1),
                 ui::kImprimirAPdf);
        prueba::Hijo<QComboBox>(&w, "cboApuestasPorBoleto")->setCurrentIndex(4);
        QCOMPARE(prueba::TextoDe(&w, "lblBoletos"), QStringLiteral("100 Apuestas (20)"));
        w.show();
        // More than one slip: the window opens on every slip.
        QVERIFY(prueba::Hijo<QRadioButton>(&w, "optImBoletos_0")->isChecked());
        QVERIFY(!prueba::Hijo(&w, "picNBoleto")->isVisible());
        prueba::Hijo<QRadioButton>(&w, "optImBoletos_2")->setChecked(true);
        QVERIFY(prueba::Hijo(&w, "picNBoleto")->isVisible());
        QCOMPARE(prueba::TextoDe(&w, "txtNBoleto"), QStringLiteral("1"));
        QVERIFY(!prueba::Hijo(&w, "picIntervalo")->isVisible());
        prueba::Hijo<QRadioButton>(&w, "optImBoletos_1")->setChecked(true);
        QVERIFY(prueba::Hijo(&w, "picIntervalo")->isVisible());
        // "Imp. Sigu." is hidden while printing an interval.
        QVERIFY(!prueba::Hijo(&w, "cmdImprimirBoletoSiguiente")->isVisible());
    }

    void mensajesDeEleccion_data() {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QString>("pri");
        QTest::addColumn<QString>("ult");
        QTest::addColumn<QString>("uno");
        QTest::addColumn<QString>("mensaje");
        // 100 bets make 17 slips, so both bounds must fall within 1 to 17.
        const QString intervalo = QStringLiteral("ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y 17");
        QTest::addRow("vacio") << 1 << ""
                               << "3"
                               << "" << QStringLiteral("ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS");
        QTest::addRow("3 a 2") << 1 << "3"
                               << "2"
                               << "" << intervalo;
        QTest::addRow("1 a 18") << 1 << "1"
                                << "18"
                                << "" << intervalo;
        QTest::addRow("boleto 0") << 2 << ""
                                  << ""
                                  << "0" << QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 17");
    }
    void mensajesDeEleccion() {
        QFETCH(int, opcion);
        QFETCH(QString, pri);
        QFETCH(QString, ult);
        QFETCH(QString, uno);
        QFETCH(QString, mensaje);
        ficheros::ConfigImpresion cfg;
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(100), {}, {}, cfg);
        prueba::Hijo<QRadioButton>(&w, QStringLiteral("optImBoletos_%1").arg(opcion))->setChecked(true);
        prueba::Hijo<QLineEdit>(&w, "txtPriBoleto")->setText(pri);
        prueba::Hijo<QLineEdit>(&w, "txtUltBoleto")->setText(ult);
        prueba::Hijo<QLineEdit>(&w, "txtNBoleto")->setText(uno);
        prueba::Hijo<QPushButton>(&w, "cmdImprimir")->click();
        QCOMPARE(Mensajes::Mostrados(), QStringList{mensaje});
        // Every bad choice is caught before the save dialog opens.
        QVERIFY(Dialogos::TitulosMostrados().isEmpty());
    }

    void imprimeAPdfYSigue() {
        QTemporaryDir dir;
        ficheros::ConfigImpresion cfg;
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(100), QStringLiteral("BASE"), {}, cfg);
        auto* impresora = prueba::Hijo<QComboBox>(&w, "cboNombreImpresora");
        impresora->setCurrentIndex(impresora->findText(ui::kImprimirAPdf));
        prueba::Hijo<QRadioButton>(&w, "optImBoletos_2")->setChecked(true);
        prueba::Hijo<QLineEdit>(&w, "txtNBoleto")->setText(QStringLiteral("3"));
        // Given without an extension: ".pdf" is added, and no file "uno" is made.
        const QString ruta = dir.filePath(QStringLiteral("uno"));
        ui::Ajustes::FijarDireccionWeb(QStringLiteral("https://mi-web.example.net"));
        // The answer is queued before the click that asks for it.
        Mensajes::ResponderSiguiente(true); // create the file
        Dialogos::SiguienteFichero(ruta);
        prueba::Hijo<QPushButton>(&w, "cmdImprimir")->click();
        QTRY_VERIFY(Leer(ruta + QStringLiteral(".pdf")).startsWith("%PDF"));
        // Only the name with ".pdf" exists.
        QVERIFY(!QFile::exists(ruta));
        // The slip's footer carries the web address set in the settings.
        QTRY_VERIFY(prueba::TextoPdf(ruta + QStringLiteral(".pdf")).contains(QStringLiteral("mi-web.example.net")));
        // The window says where the PDF is, and opens it or its folder.
        QTRY_VERIFY(prueba::TextoDe(&w, "lblPdfGuardado").endsWith(QDir::toNativeSeparators(ruta + ".pdf")));
        prueba::Hijo<QPushButton>(&w, "cmdAbrirPdf")->click();
        prueba::Hijo<QPushButton>(&w, "cmdAbrirCarpetaPdf")->click();
        // Shell records what it was asked to open: the PDF first, then its folder.
        QCOMPARE(ui::Shell::Abiertos(), (QStringList{ruta + QStringLiteral(".pdf"), dir.path()}));
        // "Imp. Sigu." prints slip 4 and shows its number.
        // No address set: the slip's footer has none.
        ui::Ajustes::FijarDireccionWeb(QString());
        Mensajes::ResponderSiguiente(true);
        Dialogos::SiguienteFichero(dir.filePath(QStringLiteral("dos.pdf")));
        prueba::Hijo<QPushButton>(&w, "cmdImprimirBoletoSiguiente")->click();
        QCOMPARE(prueba::TextoDe(&w, "txtNBoleto"), QStringLiteral("4"));
        QTRY_VERIFY(Leer(dir.filePath(QStringLiteral("dos.pdf"))).startsWith("%PDF"));
        QTRY_VERIFY(prueba::TextoDe(&w, "lblPdfGuardado").endsWith(QStringLiteral("dos.pdf")));
        // Cleared just before, the address is gone from the second PDF.
        QVERIFY(!prueba::TextoPdf(dir.filePath(QStringLiteral("dos.pdf"))).contains(QStringLiteral("example")));
        // Cancelling the save dialog prints nothing.
        Dialogos::SiguienteFichero({});
        prueba::Hijo<QPushButton>(&w, "cmdImprimir")->click();
        // An empty path stands for a cancelled dialog; nothing fails and nothing is printed.
        QVERIFY(Mensajes::Mostrados().filter(QStringLiteral("ERROR")).isEmpty());
    }

    // Return in the panel prints (not the margins' help picture, the first button on the way).
    void retornoImprime() {
        QTemporaryDir dir;
        ficheros::ConfigImpresion cfg;
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(6), QStringLiteral("BASE"), {}, cfg);
        auto* impresora = prueba::Hijo<QComboBox>(&w, "cboNombreImpresora");
        impresora->setCurrentIndex(impresora->findText(ui::kImprimirAPdf));
        w.show();
        // Waits for the window to be on screen so Return reaches the field and its default action.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString ruta = dir.filePath(QStringLiteral("retorno.pdf"));
        Mensajes::ResponderSiguiente(true);
        Dialogos::SiguienteFichero(ruta);
        QTest::keyClick(prueba::Hijo<QLineEdit>(&w, "txtNombreQuinielaBase"), Qt::Key_Return);
        QTRY_VERIFY(Leer(ruta).startsWith("%PDF"));
    }

    // A screen reader names the panel's groups, and every caption ending in " :" is read with the
    // control it labels.
    void etiquetasConSuControl() {
        ficheros::ConfigImpresion cfg;
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(6), QStringLiteral("BASE"), {}, cfg);
        for (const char* grupo : {"picOpciones", "picEleccion"})
            QVERIFY2(!prueba::Hijo(&w, grupo)->accessibleName().isEmpty(), grupo);
        int rotulos = 0;
        for (const QLabel* l : w.findChildren<QLabel*>()) {
            if (!l->text().trimmed().endsWith(QLatin1Char(':')))
                continue;
            ++rotulos;
            QVERIFY2(l->buddy() != nullptr, qPrintable(l->text()));
        }
        // Requires at least eight such captions so the loop cannot pass with none found.
        QVERIFY(rotulos >= 8);
    }

    // "Imprimir resumen" prints a summary longer than a page whole, on numbered pages.
    void resumenEnVariasPaginas() {
        QStringList lineas;
        // 305 lines, joined with CRLF as the window expects, more than a page holds.
        for (int i = 1; i <= 305; ++i)
            lineas << QStringLiteral("Línea %1 del resumen").arg(i);
        ficheros::ConfigImpresion cfg;
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(6), QStringLiteral("BASE"),
                          lineas.join(QStringLiteral("\r\n")), cfg);
        auto* impresora = prueba::Hijo<QComboBox>(&w, "cboNombreImpresora");
        impresora->setCurrentIndex(impresora->findText(ui::kImprimirAPdf));
        QTemporaryDir dir;
        Mensajes::ResponderSiguiente(true); // create the file
        Dialogos::SiguienteFichero(dir.filePath(QStringLiteral("resumen")));
        prueba::Hijo<QAbstractButton>(&w, "cmdImprimirResumen")->click();
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("resumen.pdf"))));
        const QString texto = prueba::TextoPdf(dir.filePath(QStringLiteral("resumen.pdf")));
        // Counts the form feeds in the text prueba::TextoPdf returns as the number of pages.
        const auto paginas = static_cast<int32_t>(texto.count(QLatin1Char('\f')));
        QVERIFY2(paginas >= 4, qPrintable(texto));
        for (int32_t p = 1; p <= paginas; ++p)
            QVERIFY(texto.contains(impresion::TextoPagina(p, paginas)));
        for (const QString& l : lineas)
            QVERIFY2(texto.contains(l), qPrintable(l));
    }

    void volverGuardaMargenes() {
        ficheros::ConfigImpresion cfg;
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(6), {}, {}, cfg);
        // A lone "-" is no number; the width ends up as 1000.
        prueba::Hijo<QLineEdit>(&w, "txtAnchuraREVERSOBOLETOS")->setText(QStringLiteral("-"));
        prueba::Hijo<QLineEdit>(&w, "txtAlturaREVERSOBOLETOS")->setText(QStringLiteral("-250"));
        prueba::Hijo<QComboBox>(&w, "cboOrientacion")->setCurrentIndex(1);
        w.close();
        // Closing does not finish the window; only "Volver" stores the margins.
        QCOMPARE(w.result(), 0);
        prueba::Hijo<QPushButton>(&w, "cmdVolver")->click();
        QCOMPARE(cfg.AnchuraReverso, 1000);
        QCOMPARE(cfg.AlturaReverso, -250);
        QCOMPARE(cfg.OrientacionReverso, 1);
        // The margins are also written to the print settings in the program folder and read back
        // from there.
        const ficheros::ConfigImpresion leida = ficheros::LeerConfigImpresion(ui::Shell::CarpetaPrograma());
        QCOMPARE(leida.AlturaReverso, -250);
        QCOMPARE(leida.AnchuraReverso, 1000);
    }

    void aspecto() {
        ficheros::ConfigImpresion cfg;
        ui::frmImprimir imprimir(ui::OrigenImpresion::Principal, Apuestas(100), QStringLiteral("Sin guardar.xml"), {},
                                 cfg);
        Capturar(&imprimir, QStringLiteral("imprimir-boletos.png"), true);
        ui::frmImprimirInforme informe(Apuestas(100));
        Capturar(&informe, QStringLiteral("imprimir-informe.png"), false);
    }

    // "..." of the report: a missing picture is "not found"; anything else that is not a picture
    // it can use is refused with the reason, before it is decoded, and the logo shown stays.
    void logo_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("mensaje"); // empty: the picture is taken
        // Every candidate is made in a fresh folder; only the real 40 x 20 picture is accepted.
        QTest::addRow("imagen") << QStringLiteral("logo.png") << QString();
        QTest::addRow("no existe") << QStringLiteral("no.png")
                                   << QStringLiteral("ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA");
        QTest::addRow("tuberia") << QStringLiteral("tubo.png") << QStringLiteral("no es un fichero normal");
        QTest::addRow("carpeta") << QStringLiteral("carpeta.png") << QStringLiteral("es una carpeta, no un fichero");
        QTest::addRow("texto") << QStringLiteral("texto.png") << QStringLiteral("no es una imagen");
        QTest::addRow("dimensiones") << QStringLiteral("enorme.png")
                                     << QStringLiteral("es demasiado grande (40000 x "
                                                       "40000 píxeles");
        // The file is 100 KiB past the size limit, and the message shows its size with a decimal
        // comma.
        QTest::addRow("fichero") << QStringLiteral("grande.png") << QStringLiteral("es demasiado grande (64,1 MB");
    }
    void logo() {
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        QImage imagen(40, 20, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        QVERIFY(imagen.save(dir.filePath(QStringLiteral("logo.png"))));
        // A FIFO. Reading it would wait for a writer, so it has to be refused before it is opened
        // for reading. mkfifo needs a POSIX system.
        QVERIFY(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tubo.png"))).constData(), 0600) == 0);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("carpeta.png")));
        QFile texto(dir.filePath(QStringLiteral("texto.png")));
        QVERIFY(texto.open(QIODevice::WriteOnly) && texto.write("no soy una imagen\r\n") > 0);
        texto.close();
        QFile enorme(dir.filePath(QStringLiteral("enorme.png")));
        // Only its header is there, and it claims 40000 x 40000 pixels, so the size can be refused
        // without decoding.
        QVERIFY(enorme.open(QIODevice::WriteOnly) && enorme.write(PngVacio(40000)) > 0);
        enorme.close();
        QFile grande(dir.filePath(QStringLiteral("grande.png")));
        QVERIFY(grande.open(QIODevice::WriteOnly) && grande.write(PngVacio(100)) > 0);
        // Its header claims only 100 x 100, and resizing pads it past the limit, so only the file
        // size refuses it.
        QVERIFY(grande.resize(impresion::kTamanoMaximoImagen + 100 * 1024));
        grande.close();

        ui::frmImprimirInforme w(Apuestas(6));
        // Kept to prove that a refused file leaves the shown logo as it was.
        const QImage antes = w.Edicion().logo;
        Dialogos::SiguienteFichero(dir.filePath(nombre));
        prueba::Hijo<QAbstractButton>(&w, "cmdAbrirImagen")->click();
        const auto* caja = prueba::Hijo<QLineEdit>(&w, "txtImagen");
        if (mensaje.isEmpty()) {
            QVERIFY(Mensajes::Mostrados().isEmpty());
            QCOMPARE(w.Edicion().logo.size(), QSize(40, 20));
            QCOMPARE(caja->text(), dir.filePath(nombre));
            return;
        }
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        const QString mostrado = Mensajes::Mostrados().constFirst();
        QVERIFY2(mostrado.startsWith(QStringLiteral("ERROR: ")) && mostrado.contains(mensaje), qPrintable(mostrado));
        // Only a missing file says "NO SE HA ENCONTRADO"; every other refusal gives its own
        // reason.
        QVERIFY2(mensaje.contains(QStringLiteral("NO SE HA ENCONTRADO")) ||
                     !mostrado.contains(QStringLiteral("NO SE HA ENCONTRADO")),
                 qPrintable(mostrado));
        QCOMPARE(w.Edicion().logo, antes);
        // A refused picture leaves the path box empty.
        QVERIFY(caja->text().isEmpty());
    }

    void informePaginasYEdicion() {
        // A page holds 120 bets, so 121 make 2 pages; avisoDeTrabajoLargo relies on the same
        // count.
        ui::frmImprimirInforme w(Apuestas(121));
        w.show();
        w.activateWindow();
        // The window must be active for the editor's focus changes below to take effect.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(prueba::TextoDe(&w, "lblPaginas"), QStringLiteral("Página 1/2"));
        prueba::Hijo<QAbstractButton>(&w, "cmdPaginaSiguiente")->click();
        QCOMPARE(w.Pagina(), 2);
        QVERIFY(!prueba::Hijo(&w, "cmdPaginaSiguiente")->isEnabled());
        // Header clicked, typed, then footer clicked: the header keeps the text before the footer opens.
        auto* edicion = prueba::Hijo<QPlainTextEdit>(&w, "txtEdicion");
        w.Editar(QStringLiteral("lblCabecera"));
        QVERIFY(edicion->isVisible());
        QVERIFY(edicion->toPlainText().startsWith(QStringLiteral("JUEGO DE LOTOTURF")));
        edicion->setPlainText(QStringLiteral("MI CABECERA"));
        // Opening another label's editor first stores the text being edited, then clears the
        // editor for the new label. The tooltip names the label being edited.
        w.Editar(QStringLiteral("lblPie"));
        QCOMPARE(w.Edicion().cabecera, QStringLiteral("MI CABECERA"));
        QCOMPARE(edicion->toolTip(), QStringLiteral("lblPie"));
        QCOMPARE(edicion->toPlainText(), QString());
        QTest::keyClicks(edicion, QStringLiteral("PIE"));
        // Moving focus away stores the footer and hides the editor.
        prueba::Hijo<QWidget>(&w, "txtImagen")->setFocus();
        QCOMPARE(w.Edicion().pie, QStringLiteral("PIE"));
        QVERIFY(!edicion->isVisible());
        // Logo removed, and the report printed to PDF.
        prueba::Hijo<QAbstractButton>(&w, "cmdIniImagen")->click();
        QVERIFY(w.Edicion().logo.isNull());
        QTemporaryDir dir;
        auto* impresora = prueba::Hijo<QComboBox>(&w, "cboNombreImpresora");
        impresora->setCurrentIndex(impresora->findText(ui::kImprimirAPdf));
        Mensajes::ResponderSiguiente(true);
        Dialogos::SiguienteFichero(dir.filePath(QStringLiteral("informe.pdf")));
        prueba::Hijo<QPushButton>(&w, "cmdImprimir")->click();
        QTRY_VERIFY(Leer(dir.filePath(QStringLiteral("informe.pdf"))).startsWith("%PDF"));
    }

    // The choice of slips: a single slip opens on its number, and the last choice printed is
    // the one the next window opens on.
    void eleccionRecordada() {
        ficheros::ConfigImpresion cfg;
        {
            ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(6), {}, {}, cfg);
            // With 6 bets there is only one slip, so the window opens on a single slip.
            QVERIFY(prueba::Hijo<QRadioButton>(&w, "optImBoletos_2")->isChecked());
        }
        QTemporaryDir dir;
        {
            // Each scope destroys its window before the next one is built.
            ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(100), {}, {}, cfg);
            auto* impresora = prueba::Hijo<QComboBox>(&w, "cboNombreImpresora");
            impresora->setCurrentIndex(impresora->findText(ui::kImprimirAPdf));
            prueba::Hijo<QRadioButton>(&w, "optImBoletos_1")->setChecked(true);
            prueba::Hijo<QLineEdit>(&w, "txtPriBoleto")->setText(QStringLiteral("2"));
            prueba::Hijo<QLineEdit>(&w, "txtUltBoleto")->setText(QStringLiteral("3"));
            Mensajes::ResponderSiguiente(true);
            Dialogos::SiguienteFichero(dir.filePath(QStringLiteral("tramo.pdf")));
            prueba::Hijo<QPushButton>(&w, "cmdImprimir")->click();
            QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("tramo.pdf"))));
        }
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(100), {}, {}, cfg);
        // The interval printed last is remembered and opens the next window.
        QVERIFY(prueba::Hijo<QRadioButton>(&w, "optImBoletos_1")->isChecked());
    }

    // Every paper type, choice and command says what it does.
    void ayudas() {
        ficheros::ConfigImpresion cfg;
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(100), {}, {}, cfg);
        auto* papel = prueba::Hijo<QComboBox>(&w, "cboTipoPapel");
        QSet<QString> vistas;
        for (int i = 0; i < papel->count(); ++i)
            vistas.insert(papel->itemData(i, Qt::ToolTipRole).toString());
        // Three paper types, each with its own tooltip and none empty.
        QCOMPARE(vistas.size(), 3);
        QVERIFY(!vistas.contains(QString()));
        for (const char* nombre :
             {"cboTipoPapel", "optImBoletos_0", "optImBoletos_1", "optImBoletos_2", "cmdImprimir",
              "cmdImprimirBoletoSiguiente", "cmdPruebaAlineacion", "cmdVistaPrevia", "cmdVolver", "chkCasillas"})
            QVERIFY2(!prueba::Hijo(&w, QString::fromLatin1(nombre))->toolTip().isEmpty(), nombre);
        QVERIFY(prueba::Hijo(&w, "cmdImprimirBoletoSiguiente")
                    ->toolTip()
                    .startsWith(QStringLiteral("Imprime el siguiente boleto")));
    }

    // More than a thousand slips: the window says how many and asks first; No prints nothing.
    void avisoDeTrabajoLargo() {
        ficheros::ConfigImpresion cfg;
        // 6006 bets make 1001 slips, just past a thousand.
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(6006), {}, {}, cfg);
        auto* impresora = prueba::Hijo<QComboBox>(&w, "cboNombreImpresora");
        impresora->setCurrentIndex(impresora->findText(ui::kImprimirAPdf));
        Mensajes::ResponderSiguiente(false);
        prueba::Hijo<QPushButton>(&w, "cmdImprimir")->click();
        // The number of slips is written with FormatoMiles, so the test formats it the same way.
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{QStringLiteral("¿ IMPRIMIR TODOS LOS BOLETOS ?\n\nSon %1 boletos, una página cada uno.")
                                 .arg(ficheros::FormatoMiles(1001))});
        // No was the answer, so no save dialog opened.
        QVERIFY(Dialogos::TitulosMostrados().isEmpty());
        // An interval as long asks too; a short one does not.
        Mensajes::LimpiarMostrados();
        prueba::Hijo<QRadioButton>(&w, "optImBoletos_1")->setChecked(true);
        prueba::Hijo<QLineEdit>(&w, "txtPriBoleto")->setText(QStringLiteral("1"));
        prueba::Hijo<QLineEdit>(&w, "txtUltBoleto")->setText(QStringLiteral("1001"));
        Mensajes::ResponderSiguiente(false);
        prueba::Hijo<QPushButton>(&w, "cmdImprimir")->click();
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        QVERIFY(Mensajes::Mostrados().constFirst().contains(ficheros::FormatoMiles(1001)));
        QVERIFY(Dialogos::TitulosMostrados().isEmpty());
        // 120 × 1001 bets fill 1001 report pages, which asks in the same way.
        ui::frmImprimirInforme informe(Apuestas(120 * 1001));
        Mensajes::LimpiarMostrados();
        Mensajes::ResponderSiguiente(false);
        prueba::Hijo<QPushButton>(&informe, "cmdImprimir")->click();
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{QStringLiteral("El informe tiene %1 páginas. ¿ IMPRIMIR EL INFORME ?")
                                 .arg(ficheros::FormatoMiles(1001))});
    }

    // A long job shows its progress and stops on DETENER, leaving no PDF.
    void detenerImpresion() {
        ficheros::ConfigImpresion cfg;
        // 60000 bets make 10.000 slips, enough for the job to be stopped while it runs.
        ui::frmImprimir w(ui::OrigenImpresion::Principal, Apuestas(60000), {}, {}, cfg);
        w.show();
        auto* impresora = prueba::Hijo<QComboBox>(&w, "cboNombreImpresora");
        impresora->setCurrentIndex(impresora->findText(ui::kImprimirAPdf));
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("largo.pdf"));
        // The first Yes goes to the every-slip question, the second to creating the file.
        Mensajes::ResponderSiguiente(true); // every slip
        Mensajes::ResponderSiguiente(true); // create the file
        Dialogos::SiguienteFichero(ruta);
        prueba::Hijo<QPushButton>(&w, "cmdImprimir")->click();
        auto* progreso = w.findChild<QProgressDialog*>(QStringLiteral("frmProgresoImpresion"));
        QVERIFY(progreso != nullptr);
        // Waits until the progress shows "Boleto … de 10.000", so the job is running.
        QTRY_VERIFY(prueba::TextoDe(progreso, "lblProgresoImpresion").contains(QStringLiteral(" de 10.000")));
        QVERIFY(prueba::TextoDe(progreso, "lblProgresoImpresion").startsWith(QStringLiteral("Boleto ")));
        prueba::Hijo<QPushButton>(progreso, "cmdDetenerImpresion")->click();
        QTRY_VERIFY(
            Mensajes::Mostrados().contains(QStringLiteral("AVISO: IMPRESIÓN DETENIDA. No se ha guardado ningún PDF.")));
        QVERIFY(!QFile::exists(ruta));
        // Nothing is left in the folder, not even a partial file.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        // The panel that says where the PDF was saved stays hidden.
        QVERIFY(!prueba::Hijo(&w, "picPdfGuardado")->isVisible());
    }
};

QTEST_MAIN(TestFrmImprimir)
#include "test_frmImprimir.moc"
