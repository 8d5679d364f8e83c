#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/garantias.h"
#include "files/importar_ascii.h"

using namespace praxi;
using namespace praxi::ficheros;

namespace {

const QLocale kEs(QLocale::Spanish, QLocale::Spain);

NumerosJugados DelUnoAl(int v) {
    NumerosJugados j;
    for (int x = 1; x <= v; ++x)
        j.numero[++j.n] = static_cast<uint8_t>(x);
    return j;
}

ResultadoGarantias Calcular(int v, const std::vector<Combinacion>& apuestas, int tipo) {
    EntradaGarantias e;
    e.apuestas = apuestas;
    e.jugados = DelUnoAl(v);
    e.tipo = tipo;
    return CalcularGarantias(e);
}

QString L(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(TextosGarantias, PadRoutine) {
    struct Caso {
        const char* texto;
        int ancho;
        const char* lado;
        const char* esperado;
    };
    const std::vector<Caso> casos{
        {"12", 5, "d", "   12"}, {"1234567", 5, "D", "     "}, {"12", 5, "I", "12   "},    {"12", 5, "i", "12   "},
        {"", 3, "D", "   "},     {"abcde", 5, "D", "abcde"},   {"abcde", 5, "I", "abcde"}, {"ñu", 4, "D", "  ñu"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Rellenar(L(c.texto), c.ancho, L(c.lado)), L(c.esperado)) << c.texto << " " << c.lado;
}

TEST(TextosGarantias, LabelsOfTheTable) {
    // One bet on 1..7: row 6 holds one draw of seven, row 5 the other six.
    const ResultadoGarantias r = Calcular(7, {{1, 2, 3, 4, 5, 6}}, kTipoSeis);
    const TablaGarantias& t = r.tablas[0];
    EXPECT_EQ(TextoApuestasFila(t, 6, kEs), "1");
    EXPECT_EQ(TextoPorcentajeFila(t, 6, kEs), "14,29% 6 Aciertos");
    EXPECT_EQ(TextoPorcentajeFila(t, 5, kEs), "85,71% 5 Aciertos");
    EXPECT_EQ(TextoPorcentajeFila(t, 0, kEs), "0,00% 0 Aciertos");
    EXPECT_EQ(TextoPorcentajeFila(t, 0, QLocale::c()), "0.00% 0 Aciertos");
    EXPECT_EQ(TextoCelda(t, 6, 6), "1");
    EXPECT_EQ(TextoCelda(t, 5, 0), "0");
    EXPECT_EQ(TextoCelda(t, 4, 4), ""); // empty row
    EXPECT_EQ(TextoCelda(t, 5, 6), ""); // j > i
    EXPECT_EQ(TextoApuestasFila(Calcular(31, {{1, 2, 3, 4, 5, 6}}, 6).tablas[0], 0, kEs), "177.100");

    // Bets {1..6} and {3..8} on draws of three of 1..8: cells with a range.
    const ResultadoGarantias r3 = Calcular(8, {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}}, 3);
    const TablaGarantias& tres = r3.tablas[0];
    EXPECT_EQ(TextoCelda(tres, 3, 3), "1-2");
    EXPECT_EQ(TextoCelda(tres, 2, 1), "0-1");
    EXPECT_EQ(TextoCelda(tres, 2, 0), "0");
    EXPECT_EQ(TextoPorcentajeFila(tres, 4, kEs), ""); // above N

    EXPECT_EQ(TituloSistema(SistemaGarantias::Total), L("Garantías sobre el SISTEMA TOTAL"));
    EXPECT_EQ(TituloSistema(SistemaGarantias::Importado), L("Garantías sobre el SISTEMA IMPORTADO"));
    EXPECT_EQ(TituloSistema(SistemaGarantias::Condicionado), L("Garantías sobre el SISTEMA CONDICIONADO"));
    EXPECT_EQ(NombreTipo(kTipoTodas), "Todas");
    EXPECT_EQ(NombreTipo(1), "si 1 Aciertos");
}

TEST(TextosGarantias, SummaryOfEachTable) {
    const ResultadoGarantias r = Calcular(8, {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 6, 7, 8}}, 3);
    EXPECT_EQ(TextoResumenGarantias(r, 8, kEs),
              L("Garantías sobre el SISTEMA TOTAL, si 3 Aciertos (56 combinaciones)\r\n"
                "Apuestas actuales: 2 (2,00 Euros)\r\n"
                "Garantía: 2 Aciertos al 100 %\r\n"
                "3 Aciertos: 64,29 %\r\n"
                "Ningún sistema de apuestas sobre estos 8 números puede garantizar 2 Aciertos con menos de 2 "
                "apuestas.\r\n"));

    // "Todas": six tables, one block each; the other systems have no bound.
    const ResultadoGarantias todas = Calcular(7, {{1, 2, 3, 4, 5, 6}}, kTipoTodas);
    const QString texto = TextoResumenGarantias(todas, 7, kEs);
    EXPECT_EQ(texto.count(L("Apuestas actuales: 1 (1,00 Euros)")), 6);
    EXPECT_TRUE(texto.contains(L("Garantías sobre el SISTEMA TOTAL, si 1 Aciertos (7 combinaciones)\r\n"
                                 "Apuestas actuales: 1 (1,00 Euros)\r\n"
                                 "Garantía: 0 Aciertos al 100 %\r\n"
                                 "1 Aciertos: 85,71 %\r\n")));
    ResultadoGarantias importado = Calcular(7, {{1, 2, 3, 4, 5, 6}}, kTipoSeis);
    importado.sistema = SistemaGarantias::Importado;
    importado.tablas[0].cotaInferior.reset();
    EXPECT_FALSE(TextoResumenGarantias(importado, 7, kEs).contains(L("Ningún")));
}

TEST(TextosGarantias, TabulatedReportInFixedColumns) {
    const ResultadoGarantias r = Calcular(7, {{1, 2, 3, 4, 5, 6}}, kTipoSeis);
    const QString texto = TextoInformeGarantias(r, L("Garantías sobre el SISTEMA TOTAL (7 Apuestas)"), 7, kEs);
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    const QString cabecera = QStringLiteral("Aciertos      Apuestas  Porcentajes  de 06  de 05  de 04  de 03  de 02"
                                            "  de 01  de 00");
    const qsizetype k = lineas.indexOf(cabecera);
    ASSERT_GE(k, 0) << texto.toStdString();
    EXPECT_EQ(lineas[k - 2], QStringLiteral("si 6 Aciertos - 7 combinaciones"));
    EXPECT_EQ(lineas[k + 1], QStringLiteral("6 Aciertos           1       14,29%      1      0      0      0      0"
                                            "      0      0"));
    EXPECT_EQ(lineas[k + 2], QStringLiteral("5 Aciertos           6       85,71%             1      0      0      0"
                                            "      0      0"));
    EXPECT_EQ(lineas[k + 3], QStringLiteral("4 Aciertos           0        0,00%") + QString(49, u' '));
    EXPECT_EQ(lineas[k + 7], QStringLiteral("0 Aciertos           0        0,00%") + QString(49, u' '));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("GARANTIAS Y PORCENTAJES\r\n")));
    EXPECT_TRUE(texto.contains(L("Sistema            : Garantías sobre el SISTEMA TOTAL (7 Apuestas)\r\n")));
    EXPECT_TRUE(texto.endsWith(TextoResumenGarantias(r, 7, kEs)));
}

TEST(TextosGarantias, BetAsTextAndRowLines) {
    EXPECT_EQ(ApuestaComoTexto({3, 7, 12, 20, 25, 31}, 6, 1, 0), "03 07 12 20 25 31*01");
    EXPECT_EQ(ApuestaComoTexto({3, 7, 12, 20, 25, 31}, 6, 0, 2), "030712202531-01");
    EXPECT_EQ(ApuestaComoTexto({3, 7, 12, 20, 25, 31}, 6, 3, std::nullopt), "03-07-12-20-25-31");
    EXPECT_EQ(ApuestaComoTexto({3, 7, 12, 0, 0, 0}, 3, 2, 1), "03,07,12+01");
    const std::vector<Combinacion> filas{{1, 2, 3, 4, 5, 6}, {26, 27, 28, 29, 30, 31}};
    EXPECT_EQ(TextoFilaGarantias(filas, 6, 0, std::nullopt), QByteArray("010203040506\r\n262728293031\r\n"));
    EXPECT_EQ(TextoFilaGarantias(filas, 2, 1, 0), QByteArray("01 02*01\r\n26 27*01\r\n"));
}

TEST(TextosGarantias, SavedRowImportsBackAsTheRowsDraws) {
    // The draws of 1..9 the bets miss by two or more numbers: row 4 and below.
    const std::vector<Combinacion> apuestas{{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}};
    EntradaGarantias e;
    e.apuestas = apuestas;
    e.jugados = DelUnoAl(9);
    const ResultadoGarantias r = CalcularGarantias(e);
    const std::vector<Combinacion> fila = CombinacionesDeFila(e, r.tablas[0], 4);
    ASSERT_EQ(static_cast<int32_t>(fila.size()), r.tablas[0].ContadorFila[4]);
    ASSERT_GT(fila.size(), 1u);
    QTemporaryDir dir;
    for (int formato = 0; formato < 4; ++formato) {
        for (int separador = 0; separador < 3; ++separador) {
            SCOPED_TRACE(testing::Message() << "formato " << formato << " separador " << separador);
            const QString ruta = dir.filePath(QStringLiteral("fila%1%2.txt").arg(formato).arg(separador));
            ASSERT_EQ(GuardarFilaGarantias(ruta, fila, 6, formato, separador).error, QString());
            const ResultadoImportacion leidas = ImportarFicheroASCII(ruta);
            EXPECT_TRUE(leidas.mensajes.empty());
            ASSERT_EQ(leidas.n, static_cast<int32_t>(fila.size()));
            for (size_t i = 0; i < fila.size(); ++i) {
                EXPECT_TRUE(std::equal(fila[i].begin(), fila[i].end(), leidas.apuestas[i].begin()));
                EXPECT_EQ(leidas.apuestas[i][6], 1);
            }
        }
    }
    EXPECT_TRUE(GuardarFilaGarantias(dir.filePath("no/existe.txt"), fila, 6, 0, 0)
                    .error.startsWith(QStringLiteral("ERROR AL GUARDAR EL FICHERO (")));
}
