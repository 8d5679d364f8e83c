// Standard output of the command line: "-" sends any output there instead of creating a file
// named "-", and a write that does not reach it is an error.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>

#include "ayuda_cli.h"
#include "cli/calcular.h"
#include "cli/herramientas.h"
#include "cli/orden_garantias.h"

using namespace praxi::cli;
using prueba::Salida;

namespace {

using prueba::Con;
using prueba::kSiete;

// Runs in a folder of its own, so that a file named "-" would show.
class SalidaEstandar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        anterior_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        prueba::Escribir(dir_.filePath(QStringLiteral("origen.txt")),
                         "03 08 15 22 27 30*05\r\n08 15 22 27 30 31*02\r\n");
    }
    void TearDown() override { QDir::setCurrent(anterior_); }
    QStringList Ficheros() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
    std::string Origen() const { return dir_.filePath(QStringLiteral("origen.txt")).toStdString(); }
    QTemporaryDir dir_;
    QString anterior_;
};

TEST_F(SalidaEstandar, DashWritesOnStandardOutputAndTheRestGoesToStandardError) {
    struct Caso {
        const char* nombre;
        Salida s;
        std::string out;   // the start of standard output
        std::string error; // found on standard error
    };
    const std::vector<Caso> casos{
        {"generar",
         prueba::EjecutarOrden(GenerarOrden,
                               {"--numeros", "1-6", "--caballo", "2", "--apuestas", "1", "--salida", "-"}),
         "010203040506*02\r\n", "Apuestas generadas: 1\n"},
        {"transferir",
         prueba::EjecutarOrden(TransferirOrden,
                               {Origen(), "--destino", "1,2,4,9,10,20,25", "--caballo", "7", "--salida", "-"}),
         "010204091020*07\r\n020409102025*07\r\n", "Apuestas finales: 2\n"},
        // Every bet of seven numbers: row 6 holds the seven combinations.
        {"garantias --fila", prueba::EjecutarOrden(Garantias, Con(kSiete, {"--fila", "6", "--salida", "-"})),
         "010203040506\r\n010203040507\r\n", ""},
        {"calcular --guardar-base", prueba::EjecutarOrden(Calcular, Con(kSiete, {"--guardar-base", "-"})),
         "<XML>\r\n<BASE>\r\n", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.s.codigo, 0) << c.s.err;
        EXPECT_EQ(c.s.out.rfind(c.out, 0), 0u) << c.s.out;
        EXPECT_NE(c.s.err.find(c.error), std::string::npos) << c.s.err;
    }
    // The row alone, without the summary around it.
    EXPECT_EQ(casos[2].s.out.size(), 7u * 14u) << casos[2].s.out;
    EXPECT_TRUE(Ficheros() == QStringList{QStringLiteral("origen.txt")}) << Ficheros().join(u' ').toStdString();
}

TEST_F(SalidaEstandar, TwoOutputsCannotShareIt) {
    const std::vector<Salida> casos{
        prueba::EjecutarOrden(Calcular, Con(kSiete, {"--salida", "-", "--json"})),
        prueba::EjecutarOrden(Calcular, Con(kSiete, {"--guardar-base", "-", "--json"})),
        prueba::EjecutarOrden(Calcular, Con(kSiete, {"--guardar-base", "-", "--salida", "-"})),
        prueba::EjecutarOrden(Garantias, Con(kSiete, {"--fila", "5", "--salida", "-", "--json"})),
    };
    for (const Salida& s : casos) {
        EXPECT_EQ(s.codigo, 2);
        EXPECT_NE(s.err.find("no pueden compartir la salida estándar"), std::string::npos) << s.err;
        EXPECT_TRUE(s.out.empty()) << s.out;
    }
}

// Every command that prints, run as a program: into a file it succeeds, into a full device
// (/dev/full) it fails with exit 2 and says so, rather than exit 0 with the results lost.
TEST_F(SalidaEstandar, AFailedWriteIsAnError) {
    const std::string origen = Origen();
    const std::vector<std::vector<std::string>> ordenes{
        {"--help"},
        {"--version"},
        Con({"calcular"}, Con(kSiete, {"--json"})),
        Con({"calcular"}, Con(kSiete, {"--salida", "-"})),
        Con({"calcular"}, Con(kSiete, {"--guardar-base", "-"})),
        {"importar", origen},
        Con({"informe", "resumen"}, kSiete),
        {"escrutar", "--ganadora", "1-6+1", "--fichero", origen, "--json"},
        Con({"analizar"}, kSiete),
        {"generar", "--numeros", "1-7", "--caballo", "3", "--apuestas", "3", "--salida", "-"},
        {"generar", "--numeros", "1-7", "--caballo", "3", "--apuestas", "3", "--salida", "g.txt"},
        {"transferir", origen, "--destino", "1,2,4,9,10,20,25", "--caballo", "7", "--salida", "-"},
        Con({"garantias"}, kSiete),
        Con({"garantias"}, Con(kSiete, {"--fila", "6", "--salida", "-"})),
        Con({"imprimir", "informe"}, Con(kSiete, {"--pdf", "-"})),
    };
    const QString salida = dir_.filePath(QStringLiteral("salida"));
    const QString errores = dir_.filePath(QStringLiteral("errores"));
    for (const auto& args : ordenes) {
        SCOPED_TRACE(args[0] + " " + args.back());
        EXPECT_EQ(prueba::EjecutarPrograma(args, salida, errores), 0) << prueba::Leer(errores).toStdString();
        EXPECT_FALSE(prueba::Leer(salida).isEmpty());
        EXPECT_EQ(prueba::EjecutarPrograma(args, QStringLiteral("/dev/full"), errores), 2);
        EXPECT_TRUE(prueba::Leer(errores).contains(
            "ERROR: no se ha podido escribir en la salida estándar (no queda espacio en el disco)\n"))
            << prueba::Leer(errores).toStdString();
    }
}

// Ctrl-C while every bet is printed: the program says so, ends with the shell's code for it and
// leaves neither the PDF nor its temporary file.
TEST_F(SalidaEstandar, CtrlCDuranteLaImpresionNoDejaFichero) {
    const QString errores = dir_.filePath(QStringLiteral("errores.txt"));
    const std::string pdf = dir_.filePath(QStringLiteral("todas.pdf")).toStdString();
    bool enviado = false;
    const int codigo = prueba::EjecutarPrograma(
        {"imprimir", "boletos", "--numeros", "1-31", "--caballos", "7", "--pdf", pdf}, QStringLiteral("/dev/null"),
        errores, [&](pid_t pid) {
            // Once the document is being written (its temporary file, still without a name, is
            // open in the folder), interrupt it.
            const QByteArray carpeta = QFile::encodeName(dir_.path()) + '/';
            const auto escribiendo = [&] {
                for (int fd = 3; fd < 64; ++fd) {
                    const QByteArray enlace = "/proc/" + QByteArray::number(pid) + "/fd/" + QByteArray::number(fd);
                    char destino[4096];
                    const ssize_t n = readlink(enlace.constData(), destino, sizeof destino);
                    const QByteArray abierto(destino, static_cast<qsizetype>(n > 0 ? n : 0));
                    if (abierto.startsWith(carpeta + '#') || abierto.startsWith(carpeta + "todas.pdf."))
                        return true;
                }
                return false;
            };
            for (int i = 0; i < 2400 && !enviado; ++i) {
                if (escribiendo())
                    enviado = kill(pid, SIGINT) == 0;
                else
                    usleep(50000);
            }
        });
    ASSERT_TRUE(enviado);
    EXPECT_EQ(codigo, kSalidaInterrumpida) << prueba::Leer(errores).toStdString();
    EXPECT_TRUE(prueba::Leer(errores).contains("Impresión interrumpida (Ctrl-C): no se ha escrito"))
        << prueba::Leer(errores).toStdString();
    EXPECT_TRUE(QDir(dir_.path()).entryList({QStringLiteral("todas.pdf*")}, QDir::Files).isEmpty());
}

} // namespace
