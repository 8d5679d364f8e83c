// The GRUPOS DE APUESTAS editor, opened from its label on the main window: text loads, ranges,
// groups, the group XML file and the closing checks, with every pop-up scripted.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "ayuda_frmPrincipal.h"
#include "core/calculo.h"
#include "ui/filtros/frmFiltroGRUPOSApuestas.h"

using praxi::ui::Dialogos;
using praxi::ui::frmFiltroGRUPOSApuestas;
using praxi::ui::Mensajes;

namespace {

// The messages the editor shows, compared exactly.
const QString kCargado5000 = "Se han cargado 5000 Apuestas (máximo 5000)";
const QString kErrorCarga = "Error al cargar algunas Apuestas.";
const QString kSinFichero = "No hay ningún fichero cargado";
const QString kPreguntaAbrir =
    "EL GRUPO YA TIENE DATOS CARGADOS Y ESTOS SE PERDERAN, ¿ DESEA CARGAR EL FICHERO XML CON DATOS DE TODAS FORMAS ?";

// Aborts the run if the file cannot be written. The name is taken before `f` is destroyed, and the
// file is closed when `f` goes out of scope at return.
QString Escribir(const QTemporaryDir& dir, const QString& nombre, const QByteArray& texto) {
    QFile f(dir.filePath(nombre));
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(f.fileName()));
    f.write(texto);
    return f.fileName();
}

// n lines of distinct bets: line i is 01 02 03 04 05 and (i mod 26) + 6, then i / 26 + 1 in front.
QByteArray Lineas(int n) {
    QByteArray t;
    for (int i = 0; i < n; ++i)
        t += QStringLiteral("%1%2%3%4%5%6\r\n")
                 .arg(i / 26 % 31 + 1, 2, 10, QLatin1Char('0'))
                 .arg(2, 2, 10, QLatin1Char('0'))
                 .arg(3, 2, 10, QLatin1Char('0'))
                 .arg(4, 2, 10, QLatin1Char('0'))
                 .arg(5, 2, 10, QLatin1Char('0'))
                 .arg(i % 26 + 6, 2, 10, QLatin1Char('0'))
                 .toLatin1();
    return t;
}

// The main window with the editor opened from its label.
struct Editor {
    // The main window and its state; `f` becomes null once the editor is destroyed, which the
    // tests wait on after "Volver".
    prueba::Ventana v;
    QPointer<frmFiltroGRUPOSApuestas> f;

    Editor() { Abrir(); }
    // Opens the editor by clicking label lblFiltro_3 on the main window; it can be called again
    // after the editor has closed.
    void Abrir() {
        v.Clic("lblFiltro_3");
        f = v.w->findChild<frmFiltroGRUPOSApuestas*>();
        if (f == nullptr || !f->isVisible())
            qFatal("the editor did not open");
    }
    // Aborts on a missing control so that a misspelt name fails loudly instead of dereferencing
    // null.
    template <typename T = QWidget> T* C(const QString& nombre) const {
        T* c = f->findChild<T*>(nombre);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nombre));
        return c;
    }
    QString Texto(const QString& caja) const { return C<QLineEdit>(caja)->text(); }
    void Pulsar(const QString& boton) const { C<QAbstractButton>(boton)->click(); }
    // Clicks a button that starts a job and waits for its end.
    void PulsarYEsperar(const QString& boton) const {
        QSignalSpy fin(f.data(), &frmFiltroGRUPOSApuestas::TrabajoTerminado);
        Pulsar(boton);
        QTRY_COMPARE_WITH_TIMEOUT(fin.count(), 1, 20000);
    }
    void CargarTexto(const QString& ruta) const {
        Dialogos::SiguienteFichero(ruta);
        PulsarYEsperar("cmdCargarColumnas");
    }
    // Reads the first column of every row of the list's model, in order.
    QStringList Lineas() const {
        QStringList r;
        const QAbstractItemModel* m = C<QListView>("lstColumnas")->model();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, 0).data().toString();
        return r;
    }
    // Selects by visible text and aborts if the text is absent.
    void Elegir(const QString& lista, const QString& texto) const {
        auto* c = C<QComboBox>(lista);
        const int i = c->findText(texto);
        if (i < 0)
            qFatal("%s has no %s", qPrintable(lista), qPrintable(texto));
        c->setCurrentIndex(i);
    }
    // The main window's switch for this filter.
    bool Interruptor() const { return v.Control<QCheckBox>("chkFiltros_3")->isChecked(); }
    // A reference into the shared state, so tests can also write filter values directly.
    praxi::ParametrosFiltros& P() const { return v.estado->cfg.filtros; }
};

} // namespace

class TestFrmFiltroGRUPOSApuestas : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so message checks see only that test's messages.
    void init() { Mensajes::LimpiarMostrados(); }

    void apertura() {
        Editor e;
        QCOMPARE(e.f->windowTitle(), QStringLiteral("GRUPOS DE APUESTAS"));
        QVERIFY(e.f->isModal());
        // A fresh editor opens on group 1 with no bets: back is off, forward on, and the range
        // lists disabled.
        QCOMPARE(e.C<QLabel>("lblNumeroGrupo")->text(), QStringLiteral("GRUPO 1"));
        QVERIFY(!e.C("cmdMENOSBloque")->isEnabled());
        QVERIFY(e.C("cmdMASBloque")->isEnabled());
        QCOMPARE(e.Texto("txtAciertosMINIMO"), QStringLiteral("0"));
        QCOMPARE(e.C<QComboBox>("cboI1")->currentText(), QStringLiteral("0"));
        QCOMPARE(e.C<QComboBox>("cboAciertosMAX")->currentText(), QStringLiteral("6"));
        for (const char* lista : {"cboI1", "cboI2", "cboAciertosMIN", "cboAciertosMAX"})
            QVERIFY2(!e.C(lista)->isEnabled(), lista);
        QVERIFY(e.C<QLabel>("lblNota")->text().startsWith("NOTA : Las apuestas cargadas en este filtro NO"));
        QCOMPARE(e.C("lstColumnas")->toolTip(), QStringLiteral("Formato: 010203040506"));
        // Only "&Volver" leaves: the close box and Alt+F4 are refused.
        QVERIFY(!(e.f->windowFlags() & Qt::WindowCloseButtonHint));
        // close() reports refusal and the editor stays open.
        QVERIFY(!e.f->close());
        QVERIFY(e.f->isVisible());
        // Every control has a name of its own for assistive technology.
        QSet<QString> nombres;
        // Skips controls that take no focus, internal controls named "qt_..." and hidden ones;
        // each remaining control needs a non-empty name not used before.
        for (QWidget* w : e.f->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || w->objectName().startsWith("qt_") || !w->isVisibleTo(e.f))
                continue;
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!nombres.contains(w->accessibleName()), qPrintable(w->accessibleName()));
            nombres.insert(w->accessibleName());
        }
        // Tab walks the controls in reading order, from the group bar down to "&Volver".
        const QStringList orden{"cmdMENOSBloque",
                                "cmdMASBloque",
                                "txtFichero",
                                "cmdCargarColumnas",
                                "cmdBorrarColumnas",
                                "lstColumnas",
                                "txtAciertosMINIMO",
                                "txtAciertosMAXIMO",
                                "cboI1",
                                "cboI2",
                                "cboAciertosMIN",
                                "cboAciertosMAX",
                                "cmdModificar",
                                "cmdAbrirColumnasXML",
                                "cmdGuardarColumnasXML",
                                "cmdVolver"};
        QStringList cadena;
        QWidget* w = e.C("cmdMENOSBloque");
        // Follows the focus chain from the first control until it returns there, recording each
        // listed name once in the order first met.
        do {
            if (orden.contains(w->objectName()) && !cadena.contains(w->objectName()))
                cadena << w->objectName();
            w = w->nextInFocusChain();
        } while (w != e.C("cmdMENOSBloque"));
        QCOMPARE(cadena, orden);
        e.Pulsar("cmdVolver");
        // The editor is destroyed after "Volver", and no message appears on the way out.
        QTRY_VERIFY(e.f.isNull());
        QVERIFY(Mensajes::Mostrados().isEmpty());
    }

    void cargaDeTexto_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("apuestas");
        // A 400-byte non-text file.
        QByteArray binario;
        for (int i = 0; i < 400; ++i)
            binario += static_cast<char>(i * 37 % 256);
        // 6000 valid lines load only the first 5000.
        QTest::addRow("6000 lineas") << Lineas(6000) << kCargado5000 << 5000;
        // Text after the twelve digits is ignored, and a last line with no newline still loads.
        QTest::addRow("lineas sobrantes a la derecha")
            << QByteArray("010203040506 sobra\n313029282726") << "Se han cargado 2 Apuestas (máximo 5000)" << 2;
        // A single bad line refuses the whole file, so nothing is loaded even though the first
        // line is valid.
        QTest::addRow("diez digitos") << QByteArray("010203040506\n0102030405\n") << kErrorCarga << 0;
        QTest::addRow("letras") << QByteArray("01020304050A\n") << kErrorCarga << 0;
        QTest::addRow("linea en blanco") << QByteArray("010203040506\n\n010203040506\n") << kErrorCarga << 0;
        QTest::addRow("binario") << binario << kErrorCarga << 0;
    }
    void cargaDeTexto() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        QFETCH(int, apuestas);
        QTemporaryDir dir;
        Editor e;
        // A group loaded before is replaced whole or left empty, never mixed.
        e.CargarTexto(Escribir(dir, "antes.txt", Lineas(30)));
        QVERIFY(e.Interruptor());
        // Switching the filter off lets the test see whether the load turns it on again.
        e.v.Control<QCheckBox>("chkFiltros_3")->setChecked(false);
        Mensajes::LimpiarMostrados();

        e.CargarTexto(Escribir(dir, "apuestas.txt", contenido));
        QCOMPARE(Dialogos::TitulosMostrados().last(), QStringLiteral("Cargar Apuestas - Formato: 010203040506"));
        // The filter string pairs each label with its pattern, separated by "|".
        QCOMPARE(Dialogos::FiltrosMostrados().last(),
                 QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                                "Todos los archivos (*.*)|*.*|"));
        QCOMPARE(Mensajes::Mostrados(), QStringList{mensaje});
        // A successful load is a warning-icon notice; a refused one uses the error icon.
        QCOMPARE(Mensajes::Registros().first().icono, apuestas > 0 ? Mensajes::Icono::Aviso : Mensajes::Icono::Error);
        const QStringList lineas = e.Lineas();
        QCOMPARE(lineas.size(), apuestas);
        QCOMPARE(e.P().NumeroApuestasGrupo[1], apuestas);
        QCOMPARE(e.Interruptor(), apuestas > 0);
        for (const char* lista : {"cboI1", "cboI2", "cboAciertosMIN", "cboAciertosMAX"})
            QCOMPARE(e.C(lista)->isEnabled(), apuestas > 0);
        // A refused load also clears the shown name, its tooltip and the stored name.
        if (apuestas == 0) {
            QCOMPARE(e.Texto("txtFichero"), QString());
            QCOMPARE(e.C("txtFichero")->toolTip(), QString());
            QCOMPARE(e.P().NombreFicheroGrupo[1], std::string());
            return;
        }
        QCOMPARE(e.Texto("txtFichero"), QStringLiteral("apuestas.txt"));
        QCOMPARE(e.C("txtFichero")->toolTip(), QDir::toNativeSeparators(dir.filePath("apuestas.txt")));
        QCOMPARE(e.Texto("txtAciertosMINIMO"), QStringLiteral("0"));
        QCOMPARE(e.Texto("txtAciertosMAXIMO"), QString::number(apuestas));
        // A line is a 4-wide number, ". ", the twelve digits, four spaces and the hit range: the
        // first 22 characters are the bet, then the range.
        QCOMPARE(lineas.first(), QStringLiteral("   1. 010203040506    0-6"));
        QCOMPARE(lineas.last().left(6), QString::number(apuestas).rightJustified(4) + ". ");
        QCOMPARE(e.C<QComboBox>("cboI1")->count(), apuestas);
        // The bet range lists start on 1 and on the last bet.
        QCOMPARE(e.C<QComboBox>("cboI1")->currentText(), QStringLiteral("1"));
        QCOMPARE(e.C<QComboBox>("cboI2")->currentText(), QString::number(apuestas));
        // Cancelling the dialog changes nothing.
        Mensajes::LimpiarMostrados();
        // An empty path stands for a cancelled dialog: the group and the messages stay unchanged.
        Dialogos::SiguienteFichero(QString());
        e.Pulsar("cmdCargarColumnas");
        QCOMPARE(e.Lineas(), lineas);
        QVERIFY(Mensajes::Mostrados().isEmpty());
    }

    void modificar_data() {
        QTest::addColumn<int>("cargadas");
        QTest::addColumn<QStringList>("eleccion"); // first bet, last bet, minimum, maximum
        QTest::addColumn<QString>("mensaje");
        // With no bets the lists stay disabled and "Modificar" only reports that no file is
        // loaded.
        QTest::addRow("sin apuestas") << 0 << QStringList{"0", "0", "0", "6"} << kSinFichero;
        QTest::addRow("aciertos al reves")
            << 10 << QStringList{"3", "5", "4", "2"}
            << "ERROR: El número de aciertos mínimo de la Apuesta ha de ser menor que el máximo";
        QTest::addRow("apuestas al reves")
            << 10 << QStringList{"5", "3", "2", "4"}
            << "ERROR: El número mínimo de Apuestas a modificar no puede ser mayor que el máximo";
        QTest::addRow("de 3 a 5") << 10 << QStringList{"3", "5", "2", "5"} << QString();
        // A range of one bet (10 to 10) with equal bounds 6-6 is accepted.
        QTest::addRow("una sola apuesta, rango cerrado") << 10 << QStringList{"10", "10", "6", "6"} << QString();
    }
    void modificar() {
        QFETCH(int, cargadas);
        QFETCH(QStringList, eleccion);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        Editor e;
        if (cargadas > 0)
            e.CargarTexto(Escribir(dir, "a.txt", Lineas(cargadas)));
        // Switching the filter off shows that only a successful change turns it back on.
        e.v.Control<QCheckBox>("chkFiltros_3")->setChecked(false);
        Mensajes::LimpiarMostrados();
        const QStringList antes = e.Lineas();
        // The lists are enabled only with bets loaded.
        if (cargadas > 0) {
            e.Elegir("cboI1", eleccion[0]);
            e.Elegir("cboI2", eleccion[1]);
            e.Elegir("cboAciertosMIN", eleccion[2]);
            e.Elegir("cboAciertosMAX", eleccion[3]);
        }
        e.Pulsar("cmdModificar");
        if (!mensaje.isEmpty()) {
            QCOMPARE(Mensajes::Mostrados(), QStringList{mensaje});
            QCOMPARE(e.Lineas(), antes);
            QVERIFY(!e.Interruptor());
            return;
        }
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QVERIFY(e.Interruptor());
        const int desde = eleccion[0].toInt(), hasta = eleccion[1].toInt();
        const QStringList despues = e.Lineas();
        // Bets desde..hasta take the new range and the others keep 0-6; the first 22 characters
        // never change. With "de 3 a 5", bets 3, 4 and 5 read "2-5".
        for (int k = 1; k <= cargadas; ++k) {
            const bool cambia = k >= desde && k <= hasta;
            const QString rango = cambia ? eleccion[2] + "-" + eleccion[3] : QStringLiteral("0-6");
            QCOMPARE(despues[k - 1], antes[k - 1].left(22) + rango);
            // The stored minimum is indexed by group and 1-based bet number.
            QCOMPARE(int(e.v.estado->entradas.grupos->grupo[1][k].minimo), cambia ? eleccion[2].toInt() : 0);
        }
    }

    void cambioDeGrupoGuardaNombreYLimites() {
        QTemporaryDir dir;
        Editor e;
        e.CargarTexto(Escribir(dir, "uno.txt", Lineas(8)));
        // Typed bounds reach the state only when the group changes; an empty box is then stored as
        // 0.
        e.C<QLineEdit>("txtAciertosMINIMO")->setText("2");
        e.C<QLineEdit>("txtAciertosMAXIMO")->clear(); // an empty box counts as 0
        QCOMPARE(e.P().AciertosMinimoGrupo[1], 0);    // typed bounds wait for the group change
        e.Pulsar("cmdMASBloque");
        QCOMPARE(e.P().NombreFicheroGrupo[1], std::string("uno.txt"));
        QCOMPARE(e.P().AciertosMinimoGrupo[1], 2);
        QCOMPARE(e.P().AciertosMaximoGrupo[1], 0);
        // The group number in the state follows the shown group.
        QCOMPARE(e.P().BloqueGruposApuestas, int16_t(2));
        QCOMPARE(e.C<QLabel>("lblNumeroGrupo")->text(), QStringLiteral("GRUPO 2"));
        QVERIFY(e.Lineas().isEmpty());
        QCOMPARE(e.Texto("txtFichero"), QString());
        // The new group is empty, so its lists are disabled and back is enabled.
        QVERIFY(!e.C("cboI1")->isEnabled());
        QVERIFY(e.C("cmdMENOSBloque")->isEnabled());
        e.CargarTexto(Escribir(dir, "dos.txt", Lineas(3)));
        e.Pulsar("cmdMASBloque");
        // There are four groups: at group 4 forward is disabled.
        e.Pulsar("cmdMASBloque");
        QCOMPARE(e.C<QLabel>("lblNumeroGrupo")->text(), QStringLiteral("GRUPO 4"));
        QVERIFY(!e.C("cmdMASBloque")->isEnabled());
        QCOMPARE(e.P().NombreFicheroGrupo[2], std::string("dos.txt"));
        // Group 2's maximum was never typed, so it holds its bet count, 3.
        QCOMPARE(e.P().AciertosMaximoGrupo[2], 3);
        // Three steps back reach group 1, whose name, typed bounds and 8 lines are shown again.
        for (int i = 0; i < 3; ++i)
            e.Pulsar("cmdMENOSBloque");
        QVERIFY(!e.C("cmdMENOSBloque")->isEnabled());
        QCOMPARE(e.Texto("txtFichero"), QStringLiteral("uno.txt"));
        QCOMPARE(e.Texto("txtAciertosMINIMO"), QStringLiteral("2"));
        QCOMPARE(e.Texto("txtAciertosMAXIMO"), QStringLiteral("0"));
        QCOMPARE(e.Lineas().size(), 8);
        QCOMPARE(e.C<QComboBox>("cboI2")->currentText(), QStringLiteral("8"));
        // The clear button empties the group and switches the filter on.
        e.v.Control<QCheckBox>("chkFiltros_3")->setChecked(false);
        // Clearing the group turns the filter switch back on.
        e.Pulsar("cmdBorrarColumnas");
        QVERIFY(e.Interruptor());
        QVERIFY(e.Lineas().isEmpty());
        QCOMPARE(e.P().NombreFicheroGrupo[1], std::string());
        QCOMPARE(e.P().NumeroApuestasGrupo[1], 0);
        QCOMPARE(e.P().AciertosMinimoGrupo[1], 0);
        QCOMPARE(e.Texto("txtAciertosMINIMO"), QStringLiteral("0"));
        QCOMPARE(e.C<QComboBox>("cboI1")->currentText(), QStringLiteral("0"));
    }

    void cerrar_data() {
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<QString>("mensaje");
        // With 8 bets loaded, a maximum of 10 is refused.
        QTest::addRow("maximo sobre el total")
            << "0"
            << "10"
            << "ERROR GRUPO 1: El número de aciertos máximo es mayor que el número Total de Apuestas cargadas "
               "(Hay 8 cargadas)";
        QTest::addRow("maximo bajo el minimo")
            << "5"
            << "4"
            << "ERROR GRUPO 1: El número de aciertos mínimo ha de ser menor que el máximo";
        // Empty boxes count as 0 and pass the closing check.
        QTest::addRow("caja vacia es cero") << ""
                                            << "" << QString();
        QTest::addRow("todo el grupo") << "1"
                                       << "8" << QString();
    }
    void cerrar() {
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        Editor e;
        e.CargarTexto(Escribir(dir, "a.txt", Lineas(8)));
        Mensajes::LimpiarMostrados();
        e.C<QLineEdit>("txtAciertosMINIMO")->setText(minimo);
        e.C<QLineEdit>("txtAciertosMAXIMO")->setText(maximo);
        // "Volver" runs the closing check; a failure keeps the editor open.
        e.Pulsar("cmdVolver");
        if (!mensaje.isEmpty()) {
            QCOMPARE(Mensajes::Mostrados(), QStringList{mensaje});
            QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Error);
            QVERIFY(e.f->isVisible());
            return;
        }
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QTRY_VERIFY(e.f.isNull());
        // On success the typed bounds are stored and the filter is on.
        QCOMPARE(e.P().AciertosMinimoGrupo[1], minimo.toInt());
        QCOMPARE(e.P().AciertosMaximoGrupo[1], maximo.toInt());
        QVERIFY(e.Interruptor());
    }

    // Text load, ranges, bounds, save as XML, open into another group: the same lines, bounds
    // and evaluation.
    void idaYVueltaPorXML() {
        QTemporaryDir dir;
        Editor e;
        e.CargarTexto(Escribir(dir, "mis apuestas.txt", Lineas(40)));
        // Bets 3..30 get the hit range 5-6.
        e.Elegir("cboI1", "3");
        e.Elegir("cboI2", "30");
        e.Elegir("cboAciertosMIN", "5");
        e.Elegir("cboAciertosMAX", "6");
        e.Pulsar("cmdModificar");
        // Bets 1, 2 and 31..40 keep 0-6 and match every bet: 12 or 13 matches keeps the bets
        // that hit at most one of the others in five or six places.
        e.C<QLineEdit>("txtAciertosMINIMO")->setText("12");
        e.C<QLineEdit>("txtAciertosMAXIMO")->setText("13");
        const QStringList lineas = e.Lineas();
        prueba::Captura(e.f, "filtro-grupos-apuestas.png");

        Mensajes::LimpiarMostrados();
        // Answers yes to the question about creating the file.
        Mensajes::ResponderSiguiente(true); // create the file really written
        // The dialog returns grupo.txt, but the group is written as grupo.xml and no .txt file is
        // made.
        Dialogos::SiguienteFichero(dir.filePath("grupo.txt"));
        e.PulsarYEsperar("cmdGuardarColumnasXML");
        QCOMPARE(Dialogos::TitulosMostrados().last(), QStringLiteral("Guardar Grupo 1 en formato XML"));
        QCOMPARE(Dialogos::FiltrosMostrados().last(),
                 QStringLiteral("Ficheros de Grupos (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"));
        QCOMPARE(Mensajes::Mostrados(), QStringList{Dialogos::PreguntaCrear(dir.filePath("grupo.xml"))});
        QVERIFY(QFile::exists(dir.filePath("grupo.xml")));
        QVERIFY(!QFile::exists(dir.filePath("grupo.txt")));

        // Two steps forward reach group 3, which is empty, so opening the file asks nothing.
        e.Pulsar("cmdMASBloque");
        e.Pulsar("cmdMASBloque");
        Mensajes::LimpiarMostrados();
        Dialogos::SiguienteFichero(dir.filePath("grupo.xml"));
        e.PulsarYEsperar("cmdAbrirColumnasXML");
        QVERIFY(Mensajes::Mostrados().isEmpty()); // an empty group asks nothing
        QCOMPARE(Dialogos::TitulosMostrados().last(), QStringLiteral("Abrir Grupo en XML"));
        QCOMPARE(e.C<QLabel>("lblNumeroGrupo")->text(), QStringLiteral("GRUPO 3"));
        // Group 3 gets the same lines, file name, bounds and bet range as group 1 had.
        QCOMPARE(e.Lineas(), lineas);
        QCOMPARE(e.Texto("txtFichero"), QStringLiteral("mis apuestas.txt"));
        QCOMPARE(e.Texto("txtAciertosMINIMO"), QStringLiteral("12"));
        QCOMPARE(e.Texto("txtAciertosMAXIMO"), QStringLiteral("13"));
        QCOMPARE(e.C<QComboBox>("cboI2")->currentText(), QStringLiteral("40"));
        e.Pulsar("cmdVolver");
        QTRY_VERIFY(e.f.isNull());

        // The calculation filters the same with either group.
        praxi::Estado& s = *e.v.estado;
        QCOMPARE(s.cfg.filtros.NombreFicheroGrupo[3], s.cfg.filtros.NombreFicheroGrupo[1]);
        QCOMPARE(s.cfg.filtros.AciertosMaximoGrupo[3], 13);
        for (int n = 1; n <= 12; ++n)
            s.cfg.seleccion.NumeroMarcado[n] = true;
        s.cfg.seleccion.CaballoMarcado[1] = true;
        s.cfg.chkFiltros.fill(false);
        s.cfg.chkFiltros[praxi::kGruposApuestas] = true;
        // Copies the configuration and all groups into a new calculation, blanks the names of
        // every other group so only `grupo` takes part, then generates and builds the filtered
        // table.
        const auto condicionadas = [&s](int grupo) {
            auto copia = std::make_unique<praxi::EspacioCalculo>();
            copia->cfg = s.cfg;
            *copia->entradas.grupos = *s.entradas.grupos;
            for (int g = 1; g <= praxi::kNumGruposApuestas; ++g)
                if (g != grupo)
                    copia->cfg.filtros.NombreFicheroGrupo[g].clear();
            praxi::GenerarYFiltrar(*copia);
            praxi::ConstruirCondicionadas(*copia);
            return copia->TablaCondicionadas;
        };
        const auto uno = condicionadas(1);
        QVERIFY(!uno.empty());
        // C(12,6) = 924 picks of six from twelve numbers; fewer means the group filter removed
        // some.
        QVERIFY(uno.size() < 924u);
        QVERIFY(uno == condicionadas(3));
    }

    // What the bound boxes hold is saved as the number the window stands it for, in a group file
    // or (once the editor has stored it) in a BASE, and opening the file gives the same boxes back.
    void limitesIdaYVuelta_data() {
        // Each row says whether the bounds travel through a BASE or a group file.
        QTest::addColumn<bool>("base");            // through a BASE file, or else a group file
        QTest::addColumn<QStringList>("tecleado"); // minimum, maximum
        QTest::addColumn<QStringList>("mostrado");
        QTest::addRow("grupo en blanco") << false << QStringList{"", ""} << QStringList{"0", "0"};
        QTest::addRow("grupo cero") << false << QStringList{"0", "0"} << QStringList{"0", "0"};
        QTest::addRow("grupo los mayores") << false << QStringList{"9999", "9999"} << QStringList{"9999", "9999"};
        // Leading zeros are dropped: "007" comes back as "7".
        QTest::addRow("grupo ceros a la izquierda") << false << QStringList{"007", "0012"} << QStringList{"7", "12"};
        // A blank or a lone space in the base case is shown as 0.
        QTest::addRow("base en blanco") << true << QStringList{"", " "} << QStringList{"0", "0"};
        QTest::addRow("base cero") << true << QStringList{"0", "0"} << QStringList{"0", "0"};
        QTest::addRow("base todo el grupo") << true << QStringList{"8", "8"} << QStringList{"8", "8"};
    }
    void limitesIdaYVuelta() {
        QFETCH(bool, base);
        QFETCH(QStringList, tecleado);
        QFETCH(QStringList, mostrado);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(base ? "base.xml" : "grupo.xml");
        Editor e;
        e.CargarTexto(Escribir(dir, "a.txt", Lineas(8)));
        e.C<QLineEdit>("txtAciertosMINIMO")->setText(tecleado[0]);
        e.C<QLineEdit>("txtAciertosMAXIMO")->setText(tecleado[1]);
        const auto limites = [&e] { return QStringList{e.Texto("txtAciertosMINIMO"), e.Texto("txtAciertosMAXIMO")}; };
        Mensajes::LimpiarMostrados();
        Mensajes::ResponderSiguiente(true); // create the file
        Dialogos::SiguienteFichero(ruta);
        // Closing stores the typed bounds; they are then overwritten with 77 after the BASE is
        // saved, so the reopened values can only come from the file.
        if (base) {
            e.Pulsar("cmdVolver");
            QTRY_VERIFY(e.f.isNull());
            e.v.Pulsar("cmdGuardarBASE");
            e.P().AciertosMinimoGrupo[1] = e.P().AciertosMaximoGrupo[1] = 77;
            Dialogos::SiguienteFichero(ruta);
            e.v.Pulsar("cmdAbrirBASE");
            e.Abrir();
        } else {
            // Saving a group file shows the written values at once; the same file is then opened
            // into group 2.
            e.PulsarYEsperar("cmdGuardarColumnasXML");
            QCOMPARE(limites(), mostrado); // the window shows what it wrote
            e.Pulsar("cmdMASBloque");
            Dialogos::SiguienteFichero(ruta);
            e.PulsarYEsperar("cmdAbrirColumnasXML");
            QCOMPARE(e.Lineas().size(), 8);
        }
        // Each path asks exactly once, to create the file.
        QCOMPARE(Mensajes::Mostrados(), QStringList{Dialogos::PreguntaCrear(ruta)});
        QCOMPARE(limites(), mostrado);
    }

    // A group that comes with a name (from a BASE) or with bets opens on the hit range 0 - 6, and a
    // bound wider than a player can type shows whole, for the closing check to report.
    void aperturaDeUnGrupoConDatos() {
        QTemporaryDir dir;
        Editor e;
        e.CargarTexto(Escribir(dir, "a.txt", Lineas(8)));
        e.Pulsar("cmdVolver");
        QTRY_VERIFY(e.f.isNull());
        e.Abrir();
        // A group loaded before reopens on the hit range 0 - 6.
        QCOMPARE(e.C<QComboBox>("cboAciertosMIN")->currentText(), QStringLiteral("0"));
        QCOMPARE(e.C<QComboBox>("cboAciertosMAX")->currentText(), QStringLiteral("6"));
        e.Pulsar("cmdVolver");
        QTRY_VERIFY(e.f.isNull());

        // Group 2 gets a name, no bets and a maximum of five digits, set straight in the state.
        e.P().NombreFicheroGrupo[2] = "de una base.txt";
        e.P().NumeroApuestasGrupo[2] = 0;
        e.P().AciertosMinimoGrupo[2] = 3;
        e.P().AciertosMaximoGrupo[2] = 12345;
        Mensajes::LimpiarMostrados();
        e.Abrir();
        e.Pulsar("cmdMASBloque");
        QCOMPARE(e.Texto("txtFichero"), QStringLiteral("de una base.txt"));
        // The five-digit maximum is shown whole, while the hit list still reads 6.
        QCOMPARE(e.Texto("txtAciertosMAXIMO"), QStringLiteral("12345"));
        QCOMPARE(e.C<QComboBox>("cboAciertosMAX")->currentText(), QStringLiteral("6"));
        e.Pulsar("cmdVolver");
        // The closing check reports the maximum against 0 loaded bets and keeps the editor open.
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{"ERROR GRUPO 2: El número de aciertos máximo es mayor que el número Total de Apuestas "
                             "cargadas (Hay 0 cargadas)"});
        QVERIFY(e.f->isVisible());
        QCOMPARE(e.P().AciertosMaximoGrupo[2], 12345);
        // Typing stays at four digits once a group of ordinary bounds is shown.
        e.Pulsar("cmdMENOSBloque");
        auto* caja = e.C<QLineEdit>("txtAciertosMAXIMO");
        caja->selectAll();
        QTest::keyClicks(caja, "123456");
        QCOMPARE(caja->text(), QStringLiteral("1234"));
    }

    void guardarXML() {
        QTemporaryDir dir;
        Editor e;
        // With no bets, saving only warns.
        e.Pulsar("cmdGuardarColumnasXML");
        QCOMPARE(Mensajes::Mostrados(), QStringList{kSinFichero});
        QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Aviso);
        e.CargarTexto(Escribir(dir, "a.txt", Lineas(5)));
        e.Pulsar("cmdMASBloque");
        e.CargarTexto(Escribir(dir, "b.txt", Lineas(5)));

        // A file that exists: No returns to the dialog, which is cancelled; nothing is written.
        const QString existente = Escribir(dir, "Grupo2.xml", "viejo");
        Mensajes::LimpiarMostrados();
        Mensajes::ResponderSiguiente(false);
        Dialogos::SiguienteFichero(existente);
        Dialogos::SiguienteFichero(QString());
        e.Pulsar("cmdGuardarColumnasXML");
        QCOMPARE(Dialogos::TitulosMostrados().last(), QStringLiteral("Guardar Grupo 2 en formato XML"));
        QCOMPARE(Mensajes::Mostrados(), QStringList{Dialogos::PreguntaReemplazar(existente)});
        QVERIFY(!e.f->TrabajoEnCurso());
        QFile viejo(existente);
        QVERIFY(viejo.open(QIODevice::ReadOnly));
        QCOMPARE(viejo.readAll(), QByteArray("viejo"));

        // A folder that does not exist: the writer's error.
        Mensajes::LimpiarMostrados();
        Mensajes::ResponderSiguiente(true);
        // The create question is answered yes, then the writer fails on the missing folder: two
        // messages in all.
        Dialogos::SiguienteFichero(dir.filePath("no/hay/g.xml"));
        e.PulsarYEsperar("cmdGuardarColumnasXML");
        QCOMPARE(Mensajes::Mostrados().size(), 2);
        QVERIFY2(Mensajes::Mostrados().last().startsWith("ERROR AL GUARDAR EL GRUPO EN XML ("),
                 qPrintable(Mensajes::Mostrados().last()));
        QCOMPARE(Mensajes::Registros().last().icono, Mensajes::Icono::Error);
        // After the failure the controls are enabled again.
        QVERIFY(e.C("cmdVolver")->isEnabled()); // the controls are given back
    }

    void abrirXML_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("activa");
        // Builds a one-group file whose declared total and bet elements the rows vary.
        const auto grupo = [](const QByteArray& total, const QByteArray& apuestas) {
            return "<XML><BASE><Filtros><Filtro nombre='GRUPOSDEAPUESTAS' activado='1'><grupo numero='1'>"
                   "<nombreFicheroGRUPOSdeAPUESTAS valor='g.txt'/><numeroColumnasTotalesGRUPOSdeAPUESTAS valor='" +
                   total +
                   "'/><aciertosMinimoGRUPOSdeAPUESTAS valor='0'/><aciertosMaximoGRUPOSdeAPUESTAS valor='1'/>"
                   "<apuestas>" +
                   apuestas + "</apuestas></grupo></Filtro></Filtros></BASE></XML>";
        };
        const QByteArray una = "<apuesta n='1' valor='010203040506' aciertos='0-6'/>";
        // These three rows are refused before any group is read and end with the switch on; the
        // rows refused on a bad group end with it off.
        QTest::addRow("no es XML") << QByteArray("010203040506\r\n") << "ERROR AL ABRIR EL GRUPO EN XML (3)" << true;
        QTest::addRow("con DTD") << QByteArray("<!DOCTYPE XML [<!ENTITY e 'x'>]><XML>&e;</XML>")
                                 << "ERROR AL ABRIR EL GRUPO EN XML (6)" << true;
        // 5 MiB of spaces.
        QTest::addRow("enorme") << QByteArray(5 * 1024 * 1024, ' ') << "ERROR AL ABRIR EL GRUPO EN XML (7)" << true;
        QTest::addRow("total mayor que las apuestas")
            << grupo("3", una)
            << "ERROR AL ABRIR EL GRUPO EN XML (El total de apuestas (3) no coincide con las apuestas del fichero (1))"
            << false;
        QTest::addRow("falta un atributo") << grupo("1", "<apuesta n='1' valor='010203040506'/>")
                                           << "ERROR AL ABRIR EL GRUPO EN XML (Falta el atributo 'aciertos')" << false;
        QTest::addRow("valor no numerico")
            << grupo("1", "<apuesta n='1' valor='0102030405x6' aciertos='0-6'/>")
            << "ERROR AL ABRIR EL GRUPO EN XML (Valor no numérico: '0102030405x6')" << false;
        // Bet index 5001 is refused as out of range.
        QTest::addRow("indice fuera") << grupo("1", "<apuesta n='5001' valor='010203040506' aciertos='0-6'/>")
                                      << "ERROR AL ABRIR EL GRUPO EN XML (Valor fuera de rango: 5001)" << false;
        QTest::addRow("correcto") << grupo("1", una) << QString() << true;
    }
    void abrirXML() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        QFETCH(bool, activa);
        QTemporaryDir dir;
        Editor e;
        e.CargarTexto(Escribir(dir, "a.txt", Lineas(6)));
        // The switch is turned off so that its state after the open can be checked.
        e.v.Control<QCheckBox>("chkFiltros_3")->setChecked(false);
        const QString ruta = Escribir(dir, "g.xml", contenido);

        // A group with bets asks first; No keeps it.
        Mensajes::LimpiarMostrados();
        Mensajes::ResponderSiguiente(false);
        const int dialogos = Dialogos::TitulosMostrados().size();
        e.Pulsar("cmdAbrirColumnasXML");
        QCOMPARE(Mensajes::Mostrados(), QStringList{kPreguntaAbrir});
        QCOMPARE(Dialogos::TitulosMostrados().size(), dialogos);
        QCOMPARE(e.Lineas().size(), 6);

        Mensajes::LimpiarMostrados();
        Mensajes::ResponderSiguiente(true);
        Dialogos::SiguienteFichero(ruta);
        e.PulsarYEsperar("cmdAbrirColumnasXML");
        QCOMPARE(e.Interruptor(), activa);
        if (mensaje.isEmpty()) {
            QCOMPARE(Mensajes::Mostrados(), QStringList{kPreguntaAbrir});
            QCOMPARE(e.Lineas(), QStringList{"   1. 010203040506    0-6"});
            QCOMPARE(e.Texto("txtFichero"), QStringLiteral("g.txt"));
            QCOMPARE(e.Texto("txtAciertosMAXIMO"), QStringLiteral("1"));
            return;
        }
        // The open question comes first, then the error.
        QCOMPARE(Mensajes::Mostrados(), (QStringList{kPreguntaAbrir, mensaje}));
        QCOMPARE(Mensajes::Registros().last().icono, Mensajes::Icono::Error);
        // Nothing of the old group nor of the refused file is left.
        QVERIFY(e.Lineas().isEmpty());
        QCOMPARE(e.Texto("txtFichero"), QString());
        QCOMPARE(e.P().NumeroApuestasGrupo[1], 0);
        QCOMPARE(e.P().NombreFicheroGrupo[1], std::string());
        QVERIFY(!e.C("cboI1")->isEnabled());
    }

    // After a BASE is read the groups have names and no bets: leaving the editor warns and
    // switches the filter off.
    void avisoAlCerrarTrasLeerUnaBase() {
        QTemporaryDir dir;
        Editor e;
        e.CargarTexto(Escribir(dir, "nombrado.txt", Lineas(4)));
        // A maximum of 0 lets the closing check pass with 4 bets.
        e.C<QLineEdit>("txtAciertosMAXIMO")->setText("0");
        // Changing group stores the typed bounds before "Volver".
        e.Pulsar("cmdMASBloque");
        e.Pulsar("cmdVolver");
        QTRY_VERIFY(e.f.isNull());
        QVERIFY(e.Interruptor());
        Mensajes::LimpiarMostrados();
        Mensajes::ResponderSiguiente(true);
        Dialogos::SiguienteFichero(dir.filePath("base.xml"));
        // The saved BASE is read back: the group keeps its name but no bets, and the switch stays
        // on.
        e.v.Pulsar("cmdGuardarBASE");
        Dialogos::SiguienteFichero(dir.filePath("base.xml"));
        e.v.Pulsar("cmdAbrirBASE");
        QCOMPARE(e.P().NombreFicheroGrupo[1], std::string("nombrado.txt"));
        QCOMPARE(e.P().NumeroApuestasGrupo[1], 0);
        QVERIFY(e.Interruptor());

        Mensajes::LimpiarMostrados();
        e.Abrir();
        // Reopening shows the name with no lines and disabled lists.
        QCOMPARE(e.Texto("txtFichero"), QStringLiteral("nombrado.txt"));
        QVERIFY(e.Lineas().isEmpty());
        QVERIFY(!e.C("cboI1")->isEnabled());
        e.Pulsar("cmdVolver");
        QTRY_VERIFY(e.f.isNull());
        // Leaving then warns once and turns the filter off both in the window and in the state.
        QCOMPARE(Mensajes::Mostrados(),
                 QStringList{"AVISO GRUPO 1: Las Apuestas NO se han cargado, tiene que cargar manualmente el "
                             "fichero.\nEl filtro será desactivado si no lo hace."});
        QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Aviso);
        QVERIFY(!e.Interruptor());
        QVERIFY(!e.v.estado->cfg.chkFiltros[praxi::kGruposApuestas]);
    }
};

PRAXI_MAIN_VENTANA(TestFrmFiltroGRUPOSApuestas)
#include "test_frmFiltroGRUPOSApuestas.moc"
