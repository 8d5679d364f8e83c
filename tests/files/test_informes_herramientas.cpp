#include <gtest/gtest.h>

#include <QStringList>

#include "files/informes_herramientas.h"

using namespace praxi;
using namespace praxi::ficheros;

namespace {

const QLocale kEspanol(QLocale::Spanish, QLocale::Spain);
const QLocale kIngles(QLocale::English, QLocale::UnitedStates);
constexpr CombinacionGanadora kGanadora{0, 3, 7, 12, 20, 25, 31, 5};

ApuestaConCaballo Apuesta(std::initializer_list<int> numeros, int caballo) {
    ApuestaConCaballo a{};
    size_t i = 0;
    for (int x : numeros)
        a[i++] = static_cast<uint8_t>(x);
    a[kNumerosPorApuesta] = static_cast<uint8_t>(caballo);
    return a;
}

// 14 bets: one 6+C, two 4, one 3+C and ten bets with one hit and no horse.
std::vector<ApuestaConCaballo> Catorce() {
    std::vector<ApuestaConCaballo> t{Apuesta({3, 7, 12, 20, 25, 31}, 5), Apuesta({1, 2, 7, 12, 20, 31}, 1),
                                     Apuesta({1, 2, 3, 4, 7, 12}, 5), Apuesta({1, 2, 7, 12, 20, 31}, 9)};
    while (t.size() < 14)
        t.push_back(Apuesta({1, 2, 4, 5, 6, 31}, 11));
    return t;
}

} // namespace

TEST(InformesHerramientas, PrizeSummaryLinesAndSeparator) {
    const auto tabla = Catorce();
    const Escrutinio e = Escrutar(tabla, kGanadora);
    EXPECT_EQ(ResumenPremios(e, kEspanol), QStringLiteral("Boletos  : 3\r\n"
                                                          "Apuestas : 14\r\n"
                                                          "Importe  : 14,00\r\n"
                                                          "De 6 + C : 1\r\n"
                                                          "De 6     : -\r\n"
                                                          "De 5 + C : -\r\n"
                                                          "De 5     : -\r\n"
                                                          "De 4 + C : -\r\n"
                                                          "De 4     : 2\r\n"
                                                          "De 3 + C : 1\r\n"
                                                          "-------------------------\r\n"
                                                          "De 3     : -\r\n"
                                                          "De 2 + C : -\r\n"
                                                          "De 2     : -\r\n"
                                                          "De 1 + C : -\r\n"
                                                          "De 1     : 10\r\n"
                                                          "De 0 + C : -\r\n"
                                                          "De 0     : -"));
    const QStringList vacio = ResumenPremios(Escrutar({}, kGanadora), kIngles).split(QStringLiteral("\r\n"));
    ASSERT_EQ(vacio.size(), 18);
    EXPECT_EQ(vacio[0], QStringLiteral("Boletos  : 0"));
    EXPECT_EQ(vacio[1], QStringLiteral("Apuestas : 0"));
    EXPECT_EQ(vacio[2], QStringLiteral("Importe  : 0.00"));
    for (int i = 3; i < 18; ++i) {
        if (i != 10) {
            EXPECT_TRUE(vacio[i].endsWith(QStringLiteral(" : -"))) << vacio[i].toStdString();
        }
    }
}

TEST(InformesHerramientas, PrizeReportListsOnlyTheBetsWithAPrize) {
    const auto tabla = Catorce();
    const Escrutinio e = Escrutar(tabla, kGanadora);
    const QString t = QString::fromUtf8(InformePremios(tabla, e, kGanadora, kEspanol));
    EXPECT_TRUE(t.startsWith(QStringLiteral("ESCRUTINIO\r\n\r\nCombinación ganadora : 03 07 12 20 25 31 - 05\r\n")));
    EXPECT_TRUE(t.contains(ResumenPremios(e, kEspanol)));
    EXPECT_TRUE(t.endsWith(QStringLiteral("APUESTAS PREMIADAS\r\n"
                                          "     1:  03 07 12 20 25 31 - 05   6+C\r\n"
                                          "     2:  01 02 07 12 20 31 - 01   4\r\n"
                                          "     3:  01 02 03 04 07 12 - 05   3+C\r\n"
                                          "     4:  01 02 07 12 20 31 - 09   4\r\n")))
        << t.toStdString();
}

TEST(InformesHerramientas, AnalysisValuesInBothDisplays) {
    struct Caso {
        int32_t cuenta, total;
        bool porcentaje;
        QLocale locale;
        QString texto;
    };
    const std::vector<Caso> casos{
        {3, 3, false, kEspanol, QStringLiteral("3")},
        {3, 3, true, kEspanol, QStringLiteral("100 %")},
        {1, 3, true, kEspanol, QStringLiteral("33,33 %")},
        {1, 3, true, kIngles, QStringLiteral("33.33 %")},
        {1, 8, true, kEspanol, QStringLiteral("12,5 %")},
        {0, 3, false, kEspanol, QString()},
        {0, 3, true, kEspanol, QString()},
        {12345, 736281, false, kEspanol, QStringLiteral("12345")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoFrecuencia(c.cuenta, c.total, c.porcentaje, c.locale), c.texto) << c.cuenta << "/" << c.total;
}

TEST(InformesHerramientas, AnalysisReportByNumberAndByFrequency) {
    const std::vector<Combinacion> apuestas{{1, 2, 3, 4, 5, 6}, {5, 7, 8, 9, 10, 11}, {5, 7, 27, 28, 29, 31}};
    const QString t = InformeAnalisis(Analizar(apuestas, 2), kEspanol);
    const QStringList l = t.split(QStringLiteral("\r\n"));
    EXPECT_EQ(l[0], QStringLiteral("ANALISIS"));
    EXPECT_TRUE(l.contains(QStringLiteral("Nº de Apuestas : 3")));
    const qsizetype porNumero = l.indexOf(QStringLiteral("NUMEROS POR ORDEN"));
    const qsizetype porFrecuencia = l.indexOf(QStringLiteral("NUMEROS POR FRECUENCIA"));
    ASSERT_GT(porNumero, 0);
    ASSERT_GT(porFrecuencia, porNumero);
    EXPECT_EQ(l[porNumero + 2], QStringLiteral("     1           1      33,33 %"));
    EXPECT_EQ(l[porNumero + 6], QStringLiteral("     5           3        100 %"));
    EXPECT_EQ(l[porNumero + 31], QStringLiteral("    30           0          0 %"));
    EXPECT_EQ(l[porFrecuencia + 2], QStringLiteral("     5           3        100 %"));
    EXPECT_EQ(l[porFrecuencia + 3], QStringLiteral("     7           2      66,67 %"));
    EXPECT_EQ(l[porFrecuencia + 4], QStringLiteral("     1           1      33,33 %"));
    const qsizetype caballos = l.indexOf(QStringLiteral("CABALLOS POR FRECUENCIA"));
    ASSERT_GT(caballos, porFrecuencia);
    EXPECT_EQ(l[caballos + 2], QStringLiteral("     2           3        100 %"));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n")));
}

TEST(InformesHerramientas, GeneratorLimitWarning) {
    EXPECT_EQ(AvisoMaximoApuestas(736281, kEspanol),
              QStringLiteral("AVISO: EL NUMERO MAXIMO DE APUESTAS DISTINTAS CON ESTOS NUMEROS ES 736.281"));
    EXPECT_EQ(AvisoMaximoApuestas(1716, kIngles),
              QStringLiteral("AVISO: EL NUMERO MAXIMO DE APUESTAS DISTINTAS CON ESTOS NUMEROS ES 1,716"));
    EXPECT_EQ(AvisoMaximoApuestas(7, kEspanol),
              QStringLiteral("AVISO: EL NUMERO MAXIMO DE APUESTAS DISTINTAS CON ESTOS NUMEROS ES 7"));
}
