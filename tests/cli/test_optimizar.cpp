// --optimizar and --hilos of the "calcular" command.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "cli/calcular.h"

namespace {

struct Salida {
    int codigo;
    std::string out;
    std::string err;
};

Salida Ejecutar(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int codigo = praxi::cli::Calcular(args, out, err);
    return {codigo, out.str(), err.str()};
}

long long Campo(const std::string& json, const std::string& nombre) {
    const auto p = json.find("\"" + nombre + "\": ");
    return p == std::string::npos ? -1 : std::stoll(json.substr(p + nombre.size() + 4));
}

} // namespace

// 16 numbers, "3 (n-3)": the reduction leaves more bets than the five the optimizer finds
// within a second; the JSON keeps both sizes and --salida holds the optimized bets.
TEST(CliOptimizar, WritesTheOptimizedBetsAndBothSizes) {
    QTemporaryDir dir;
    const std::string salida = dir.filePath("r.txt").toStdString();
    const Salida s = Ejecutar({"--numeros", "1-16", "--caballos", "2", "--tipo", "3", "--max-ciclos", "3",
                               "--optimizar", "2", "--json", "--salida", salida});
    ASSERT_EQ(s.codigo, 0) << s.err;
    const long long reducidas = Campo(s.out, "reducidas");
    const long long optimizadas = Campo(s.out, "optimizadas");
    EXPECT_GT(reducidas, 5) << s.out;
    EXPECT_GE(optimizadas, 1) << s.out;
    EXPECT_LT(optimizadas, reducidas) << s.out;
    QFile f(dir.filePath("r.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    EXPECT_EQ(lineas.size() - 1, optimizadas);
}

TEST(CliOptimizar, ThreadsDoNotChangeTheResultAndBadValuesAreRefused) {
    const std::vector<std::string> base{"--numeros", "1-14",         "--caballos", "2",     "--tipo",
                                        "2",         "--max-ciclos", "40",         "--json"};
    auto con = [&](const std::string& hilos) {
        std::vector<std::string> a = base;
        a.insert(a.end(), {"--hilos", hilos});
        return Ejecutar(a);
    };
    const Salida uno = con("1");
    ASSERT_EQ(uno.codigo, 0) << uno.err;
    EXPECT_EQ(con("2").out, uno.out);
    EXPECT_EQ(con("2").err, uno.err);
    EXPECT_EQ(uno.out.find("optimizadas"), std::string::npos) << "no optimizer, no field";
    for (const char* malo : {"0", "65", "x"})
        EXPECT_EQ(con(malo).codigo, 2) << malo;
    EXPECT_EQ(Ejecutar({"--optimizar", "0"}).codigo, 2);
}
