#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/config_impresion.h"

using praxi::ficheros::ConfigImpresion;
using praxi::ficheros::GuardarConfigImpresion;
using praxi::ficheros::LeerConfigImpresion;

namespace {

class ConfigImpresionTest : public ::testing::Test {
protected:
    void Escribir(const QByteArray& texto) {
        QFile f(QDir(carpeta_.path()).filePath("config_imp.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    QByteArray Leido() {
        QFile f(QDir(carpeta_.path()).filePath("config_imp.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir carpeta_;
};

void EsperarValores(const ConfigImpresion& c, int altura, int anchura, int orientacion) {
    EXPECT_EQ(c.AlturaReverso, altura);
    EXPECT_EQ(c.AnchuraReverso, anchura);
    EXPECT_EQ(c.OrientacionReverso, orientacion);
}

TEST_F(ConfigImpresionTest, SinFicheroDaLosValoresPorDefecto) {
    EsperarValores(LeerConfigImpresion(carpeta_.path()), 1000, 1000, 0);
}

TEST_F(ConfigImpresionTest, LecturaSeDetieneEnLaPrimeraLineaMala) {
    struct Caso {
        QByteArray texto;
        int altura, anchura, orientacion;
    };
    const Caso casos[] = {
        {"1200\r\nabc\r\n1\r\n", 1200, 1000, 0},     // second line not a number
        {"  950 \r\n 870\r\n\t1 \r\n", 950, 870, 1}, // blanks around the digits
        {"800\n900\n", 1000, 1000, 0},               // third line missing: the read fails first
        {"800\n900\n\n", 800, 900, 0},               // LF only, third line empty
        {"", 1000, 1000, 0},                         // empty file
        {"x\r\n5\r\n1\r\n", 1000, 1000, 0},          // nothing after the first error
        {"-15\r\n+20\r\n2\r\n", -15, 20, 2},         // signs, as the printing boxes allow
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        Escribir(c.texto);
        EsperarValores(LeerConfigImpresion(carpeta_.path()), c.altura, c.anchura, c.orientacion);
    }
}

TEST_F(ConfigImpresionTest, GuardarEscribeTresLineasCrLfYSeReleIgual) {
    ASSERT_TRUE(GuardarConfigImpresion(carpeta_.path(), {1234, -56, 1}).Correcto());
    EXPECT_EQ(Leido(), QByteArray("1234\r\n-56\r\n1\r\n"));
    EsperarValores(LeerConfigImpresion(carpeta_.path()), 1234, -56, 1);
    ASSERT_TRUE(GuardarConfigImpresion(carpeta_.path(), ConfigImpresion{}).Correcto());
    EXPECT_EQ(Leido(), QByteArray("1000\r\n1000\r\n0\r\n"));
}

TEST_F(ConfigImpresionTest, CarpetaInexistenteNoSeEscribe) {
    EXPECT_FALSE(GuardarConfigImpresion(QDir(carpeta_.path()).filePath("no/existe"), ConfigImpresion{}).Correcto());
}

} // namespace
