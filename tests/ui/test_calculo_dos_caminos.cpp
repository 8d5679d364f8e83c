// The command line and the main window run the same calculation job: a table of setups goes
// through both, and both must give the same counts and the same bets.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <sstream>

#include "ayuda_frmPrincipal.h"
#include "cli/calcular.h"
#include "ui/servicios/dialogos.h"

using prueba::Ventana;

namespace {

// Every other 6-subset of 1..9 as a bet file with horse 5: an imported system that is not
// simply "every bet of the marked numbers".
QByteArray SistemaDePrueba() {
    QByteArray texto;
    int k = 0;
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 5; ++b)
            for (int c = b + 1; c <= 6; ++c)
                for (int d = c + 1; d <= 7; ++d)
                    for (int e = d + 1; e <= 8; ++e)
                        for (int f = e + 1; f <= 9; ++f)
                            if (k++ % 2 == 0)
                                texto += QStringLiteral("%1%2%3%4%5%6*05\r\n")
                                             .arg(a, 2, 10, QLatin1Char('0'))
                                             .arg(b, 2, 10, QLatin1Char('0'))
                                             .arg(c, 2, 10, QLatin1Char('0'))
                                             .arg(d, 2, 10, QLatin1Char('0'))
                                             .arg(e, 2, 10, QLatin1Char('0'))
                                             .arg(f, 2, 10, QLatin1Char('0'))
                                             .toLatin1();
    return texto;
}

struct Caso {
    bool desdeFichero = false;
    int numeros = 0; // 1..numeros marked (from cero)
    int tipo = 0;
    bool porNumero = false;
    QString valor; // percentage or number of bets
    bool ciclos = false;
    int optimizar = 0; // seconds (0: no optimizer)
};

} // namespace

Q_DECLARE_METATYPE(Caso)

class TestCalculoDosCaminos : public QObject {
    Q_OBJECT
private slots:
    // Cycles stay on only where the run ends by itself (one bet, or the number of bets asked
    // for reached), so both roads stop at the same cycle.
    void mismasApuestas_data() {
        QTest::addColumn<Caso>("caso");
        QTest::addRow("cero 6 (n) sin reducir") << Caso{false, 8, 0, false, "100", true, 0};
        QTest::addRow("cero 6 (n) al 90 por ciento") << Caso{false, 8, 0, false, "90", false, 0};
        QTest::addRow("cero 5 (n-1) porcentaje") << Caso{false, 10, 1, false, "100", false, 0};
        QTest::addRow("cero 5 (n-1) ciclos hasta una") << Caso{false, 7, 1, false, "100", true, 0};
        QTest::addRow("cero 4 (n-2) numero con ciclos") << Caso{false, 10, 2, true, "200", true, 0};
        QTest::addRow("cero 3 (n-3) al 90 por ciento") << Caso{false, 9, 3, false, "90", false, 0};
        QTest::addRow("cero 2 (n-4) numero") << Caso{false, 8, 4, true, "3", false, 0};
        // The optimizer halves this one at once and then finds nothing better: both roads agree.
        QTest::addRow("cero 3 (n-3) optimizado") << Caso{false, 12, 3, false, "100", false, 1};
        QTest::addRow("fichero 6 (n) sin reducir") << Caso{true, 0, 0, false, "100", false, 0};
        QTest::addRow("fichero 5 (n-1) porcentaje") << Caso{true, 0, 1, false, "100", false, 0};
        QTest::addRow("fichero 4 (n-2) numero con ciclos") << Caso{true, 0, 2, true, "100", true, 0};
    }
    void mismasApuestas() {
        QFETCH(Caso, caso);
        QTemporaryDir dir;
        const QString fichero = dir.filePath("sistema.txt");
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(SistemaDePrueba());
        }

        // The command line's road.
        std::vector<std::string> args{"--tipo", std::to_string(caso.tipo), caso.ciclos ? "--ciclos" : "--sin-ciclos",
                                      caso.porNumero ? "--apuestas" : "--porcentaje", caso.valor.toStdString()};
        if (caso.desdeFichero)
            args.insert(args.end(), {"--importar", fichero.toStdString()});
        else
            args.insert(args.end(), {"--numeros", "1-" + std::to_string(caso.numeros), "--caballos", "5"});
        if (caso.optimizar > 0)
            args.insert(args.end(), {"--optimizar", std::to_string(caso.optimizar)});
        praxi::Estado cli;
        std::ostringstream err;
        const praxi::cli::OpcionesCalcular o = praxi::cli::LeerOpcionesCalcular(args);
        praxi::cli::PrepararEstado(o, cli, err);
        const praxi::ResultadoCalculo r = praxi::cli::EjecutarCalculo(o, cli, err);
        QVERIFY2(r.reducidas > 0, err.str().c_str());
        if (caso.optimizar > 0)
            QVERIFY2(r.optimizadas < r.reducidas, err.str().c_str()); // the case does reach the optimizer

        // The window's road.
        Ventana v;
        v.Control<QLineEdit>("txtOptimizar")->setText(QString::number(caso.optimizar));
        if (caso.desdeFichero) {
            v.Pulsar("optBase_1");
            praxi::ui::Dialogos::SiguienteFichero(fichero);
            v.Pulsar("cmdDesdeFichero");
            v.EsperarCalculo();
        } else {
            for (int n = 1; n <= caso.numeros; ++n)
                v.ClicNumero(n);
            v.ClicCaballo(5);
        }
        v.Control<QComboBox>("cboTipoReduccion")->setCurrentIndex(caso.tipo);
        v.Pulsar(caso.porNumero ? "optTipo_0" : "optTipo_1");
        v.Control<QLineEdit>(caso.porNumero ? "txtNColumnas" : "txtPorcentaje")->setText(caso.valor);
        v.Control<QCheckBox>("chkActivarCiclos")->setChecked(caso.ciclos);
        v.Clic("lblCalcular");
        v.EsperarCalculo();
        v.Control<QLineEdit>("txtOptimizar")->setText(QStringLiteral("0"));

        QCOMPARE(v.estado->calculo->nApuestas, r.iniciales);
        QCOMPARE(static_cast<int32_t>(v.estado->calculo->TablaCondicionadas.size()), r.condicionadas);
        QCOMPARE(v.estado->calculo->EliminadasFiltro, cli.calculo->EliminadasFiltro);
        QCOMPARE(static_cast<int32_t>(v.estado->calculo->TablaReducidas.size()), r.optimizadas);
        QCOMPARE(v.estado->calculo->TablaReducidas, cli.calculo->TablaReducidas);
        QCOMPARE(v.Texto("txtApuestasReducidas"), QString::number(r.optimizadas));
    }
};

PRAXI_MAIN_VENTANA(TestCalculoDosCaminos)
#include "test_calculo_dos_caminos.moc"
