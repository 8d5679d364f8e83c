#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/exportar_ascii.h"
#include "files/importar_ascii.h"

using namespace praxi;
using namespace praxi::ficheros;

TEST(ExportarASCII, LineOfEachFormatAndSeparator) {
    const char* esperadas[4][3] = {
        {"010203040506*07", "010203040506+07", "010203040506-07"},
        {"01 02 03 04 05 06*07", "01 02 03 04 05 06+07", "01 02 03 04 05 06-07"},
        {"01,02,03,04,05,06*07", "01,02,03,04,05,06+07", "01,02,03,04,05,06-07"},
        {"01-02-03-04-05-06*07", "01-02-03-04-05-06+07", "01-02-03-04-05-06-07"},
    };
    for (int f = 0; f < 4; ++f) {
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(LineaApuesta({1, 2, 3, 4, 5, 6}, 7, f, s), QString::fromLatin1(esperadas[f][s]));
    }
    EXPECT_EQ(LineaApuesta({9, 10, 19, 20, 30, 31}, 12, 2, 1), QStringLiteral("09,10,19,20,30,31+12"));
    EXPECT_STREQ(kFormatosNumeroASCII[1], "01 02 03 04 05 06");
    EXPECT_STREQ(kSeparadoresCaballoASCII[2], "-");
}

TEST(ExportarASCII, EveryFormatImportsBackToTheSameBets) {
    const std::vector<Combinacion> apuestas{
        {1, 2, 3, 4, 5, 6}, {9, 10, 11, 19, 20, 21}, {1, 10, 12, 22, 29, 31}, {26, 27, 28, 29, 30, 31}};
    QTemporaryDir dir;
    for (int f = 0; f < 4; ++f) {
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(testing::Message() << "formato " << f << " separador " << s);
            const QString ruta = dir.filePath(QStringLiteral("f%1%2.TXT").arg(f).arg(s));
            ASSERT_EQ(ExportarApuestas(ruta, apuestas, 12, f, s).error, QString());
            const ResultadoImportacion r = ImportarFicheroASCII(ruta);
            ASSERT_EQ(r.n, 4);
            EXPECT_TRUE(r.mensajes.empty());
            for (size_t i = 0; i < apuestas.size(); ++i) {
                EXPECT_TRUE(std::equal(apuestas[i].begin(), apuestas[i].end(), r.apuestas[i].begin()));
                EXPECT_EQ(r.apuestas[i][6], 12);
            }
        }
    }
}

TEST(ExportarASCII, FileHasCrLfLinesAndFailuresAreReported) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath("a.txt");
    ASSERT_EQ(ExportarApuestas(ruta, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}, 7, 2, 1).error, QString());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("01,02,03,04,05,06+07\r\n01,02,03,04,05,07+07\r\n"));

    const QString enNingunaParte = dir.filePath("no/existe/a.txt");
    EXPECT_TRUE(ExportarApuestas(enNingunaParte, {{1, 2, 3, 4, 5, 6}}, 7, 0, 0)
                    .error.startsWith("ERROR AL GUARDAR EL FICHERO ("));
    EXPECT_TRUE(
        ExportarApuestas(ruta, {{1, 2, 3, 4, 5, 6}}, 0, 0, 0).error.startsWith("ERROR AL GUARDAR EL FICHERO ("));
    // A refused export leaves the previous file as it was.
    ASSERT_TRUE(f.seek(0));
    EXPECT_EQ(f.readAll().size(), 44);
}
