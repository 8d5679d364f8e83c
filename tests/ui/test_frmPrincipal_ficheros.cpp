// Bet files and reports of the main window: the "Desde fichero" import with its questions and
// notices, the export with its options dialog, and the text reports.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "ayuda_frmPrincipal.h"
#include "ayuda_herramientas.h"
#include "files/importar_ascii.h"
#include "ui/frmOpcionesGuardar.h"

using praxi::ui::Dialogos;
using praxi::ui::Mensajes;
using praxi::ui::Shell;
using prueba::Ventana;

using prueba::ElegirOpciones;

namespace {

void Escribir(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Importar(Ventana& v, const QString& ruta) {
    v.Pulsar("optBase_1");
    Dialogos::SiguienteFichero(ruta);
    v.Pulsar("cmdDesdeFichero");
    v.EsperarCalculo();
}

} // namespace

class TestFrmPrincipalFicheros : public QObject {
    Q_OBJECT
private slots:
    void importarConRepetidasYDosCaballos() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("sistema d'ñandú.txt");
        Escribir(ruta, "010203040508*03\r\n010203040506*05\r\n010203040508*05\r\n");
        Ventana v;
        Mensajes::ResponderSiguiente(true); // several horses: all become horse 1
        Importar(v, ruta);
        QCOMPARE(Dialogos::TitulosMostrados().last(), QStringLiteral("Abrir Fichero"));
        const QStringList mostrados = Mensajes::Mostrados();
        QCOMPARE(mostrados.size(), 2);
        QVERIFY(mostrados[0].contains("tiene 2 números de caballo diferentes"));
        QVERIFY(mostrados[1].endsWith("TOTAL apuestas repetidas: 1"));
        QCOMPARE(v.Marcados(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
        QCOMPARE(v.estado->cfg.seleccion.CaballoJugado(), 1);
        QCOMPARE(v.Texto("txtFicheroASCII"), QStringLiteral("sistema d'ñandú.txt"));
        QCOMPARE(v.Texto("txtApuestasIniciales"), QStringLiteral("2"));
        QCOMPARE(v.Texto("txtApuestasCondicionadas"), QStringLiteral("2"));
        QVERIFY(!v.Control("lblNumero_0")->isEnabled()); // an imported selection is not edited

        // The calculation starts from the two distinct bets, in ascending order.
        Mensajes::LimpiarMostrados();
        v.w->CalcularCombinacion();
        v.EsperarCalculo();
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QCOMPARE(v.Texto("txtApuestasReducidas"), QStringLiteral("2"));
        QVERIFY(!v.estado->calculo->TodasPresentes);
        QCOMPARE(v.estado->calculo->TablaReducidas.front(), (praxi::Combinacion{1, 2, 3, 4, 5, 6}));
    }

    void importarRechazadoOFallido() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("dos.txt");
        Escribir(ruta, "010203040506*03\r\n010203040507*05\r\n");
        Ventana v;
        Mensajes::ResponderSiguiente(false);
        Importar(v, ruta);
        QVERIFY(v.Marcados().empty());
        QCOMPARE(v.w->ContarCaballos(), 0);
        for (const char* caja : {"txtApuestasIniciales", "txtApuestasCondicionadas", "txtApuestasReducidas"}) {
            QCOMPARE(v.Texto(caja), QStringLiteral("0")); // not the two bets that were read
            QCOMPARE(v.Control(caja)->toolTip(), QStringLiteral("0,00 Euros"));
        }
        // Nothing was imported, so no name stays behind to be asked about later.
        QCOMPARE(v.Texto("txtFicheroASCII"), QString());
        QCOMPARE(v.Control("txtFicheroASCII")->toolTip(), QString());
        QCOMPARE(v.estado->cfg.ficheroASCII, std::string());
        QVERIFY(!v.w->CalculoEnCurso());
        QVERIFY(v.Control("cmdDesdeFichero")->isEnabled());

        Escribir(ruta, "010203040506*03\r\n010203040507*03\r\n010203040532*03\r\n");
        Mensajes::LimpiarMostrados();
        Dialogos::SiguienteFichero(ruta);
        v.Pulsar("cmdDesdeFichero");
        v.EsperarCalculo();
        QCOMPARE(
            Mensajes::Mostrados(),
            QStringList{"ERROR AL IMPORTAR EL FICHERO: Apuestas con números fuera del intervalo 1-31 (Apuesta 3)"});
        QVERIFY(v.Marcados().empty());
        QCOMPARE(v.Texto("txtApuestasIniciales"), QStringLiteral("0"));
        QCOMPARE(v.Texto("txtFicheroASCII"), QString());
        QVERIFY(v.Control("cmdDesdeFichero")->isEnabled());

        // A file that went away with its folder: the system's failure in Spanish, with the path.
        Mensajes::LimpiarMostrados();
        Dialogos::SiguienteFichero(dir.filePath("ida/dos.txt"));
        v.Pulsar("cmdDesdeFichero");
        v.EsperarCalculo();
        QCOMPARE(Mensajes::Mostrados(), QStringList{QStringLiteral("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO "
                                                                   "(no existe la carpeta '%1')")
                                                        .arg(dir.filePath("ida"))});

        // Nothing was imported: leaving the mode asks nothing.
        Mensajes::LimpiarMostrados();
        v.Pulsar("optBase_0");
        QVERIFY(Mensajes::Mostrados().isEmpty());
        QVERIFY(!v.estado->cfg.desdeFichero);
    }

    void exportarConOpcionesYReimportar() {
        QTemporaryDir dir;
        Ventana v;
        v.Control<QAction>("menuGuardarASCII")->trigger();
        QCOMPARE(Mensajes::Mostrados(), QStringList{"ERROR: No hay apuestas generadas"});

        v.MarcarNumeros({3, 7, 11, 15, 19, 23, 27});
        v.ClicCaballo(9);
        v.w->CalcularCombinacion();
        v.EsperarCalculo();
        ElegirOpciones(2, 1);
        Mensajes::ResponderSiguiente(true); // create "mis apuestas.txt"
        Dialogos::SiguienteFichero(dir.filePath("mis apuestas"));
        v.Pulsar("cmdGuardarReduccion");
        v.EsperarCalculo();
        QCOMPARE(v.w->OpcionesGuardado().FormatoNumeroASCII, 2);
        const QByteArray texto = Leer(dir.filePath("mis apuestas.txt"));
        QVERIFY(texto.startsWith("03,07,11,15,19,23+09\r\n"));
        QCOMPARE(texto.count('\n'), 7);
        const auto vuelta = praxi::ficheros::ImportarFicheroASCII(dir.filePath("mis apuestas.txt"));
        QCOMPARE(vuelta.n, 7);
        QCOMPARE(vuelta.AparicionesCaballo[9], 7);
    }

    void informesYApuestasEnElEditor() {
        Ventana v;
        v.Control<QAction>("menuVerResumenFiltros")->trigger();
        const QString resumen = QDir(Shell::CarpetaPrograma()).filePath("PRAXILANDOR_INFORME.txt");
        QCOMPARE(Shell::Abiertos(), QStringList{resumen});
        QVERIFY(Leer(resumen).startsWith("RESUMEN\r\n\r\nPrograma           : PRAXILANDOR "));

        v.MarcarNumeros({1, 2, 3, 4, 5, 6, 7});
        v.ClicCaballo(2);
        v.Pulsar("chkFiltros_4"); // PARES E IMPARES on with nothing marked: removes nothing
        v.w->CalcularCombinacion();
        v.EsperarCalculo();
        v.Pulsar("cmdVerInformeEliminadas");
        const QByteArray eliminadas = Leer(QDir(Shell::CarpetaPrograma()).filePath("PRAXILANDOR_RESUMEN.txt"));
        QVERIFY(eliminadas.startsWith("TOTAL Apuestas Iniciales: 7\r\n"));
        QVERIFY(eliminadas.endsWith("Eliminadas por cada Filtro Activo:\r\nPARES E IMPARES: 0\r\n"));

        v.Pulsar("cmdVerenBlocdeNotas");
        const QString apuestas = QDir(Shell::CarpetaPrograma()).filePath("PRAXILANDOR_APUESTAS.txt");
        QCOMPARE(Shell::Abiertos().size(), 3);
        QCOMPARE(Shell::Abiertos().last(), apuestas);
        QVERIFY(Leer(apuestas).contains("01 02 03 04 05 06"));
        QVERIFY(Mensajes::Mostrados().isEmpty());

        // No text editor: the report was written all the same, and the message says where.
        Shell::ActivarGuion(true, false);
        v.Pulsar("cmdVerResumenFiltros");
        QCOMPARE(Mensajes::Mostrados().size(), 1);
        QVERIFY(Mensajes::Mostrados().first().contains(QDir::toNativeSeparators(resumen)));
        QCOMPARE(Mensajes::Registros().first().icono, Mensajes::Icono::Error);
    }
};

PRAXI_MAIN_VENTANA(TestFrmPrincipalFicheros)
#include "test_frmPrincipal_ficheros.moc"
