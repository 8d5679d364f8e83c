#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/sistema_propio.h"

using namespace praxi;
using namespace praxi::ficheros;

namespace {

const QLocale kEspanol(QLocale::Spanish, QLocale::Spain);

DestinoBase Leer(const QByteArray& xml) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("base.xml"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    return LeerDestinoBase(ruta);
}

} // namespace

// Names in any case, three levels down; items outside the game are skipped.
TEST(DestinoBase, TomaLaCombinacion) {
    const DestinoBase d = Leer("<?xml version=\"1.0\"?><praxilandor><base><combinacion>"
                               "<base_numeros numeros=\"1, 7,x,0,31,32\"/><BASE_CABALLOS caballo=\"13,4\"/>"
                               "</combinacion></base></praxilandor>");
    EXPECT_TRUE(d.error.isEmpty());
    EXPECT_TRUE(d.leida);
    for (int x = 1; x <= kMaxNumero; ++x)
        EXPECT_EQ(d.numeros[static_cast<size_t>(x)], x == 1 || x == 7 || x == 31) << x;
    for (int h = 1; h <= kMaxCaballo; ++h)
        EXPECT_EQ(d.caballos[static_cast<size_t>(h)], h == 4) << h;
}

TEST(DestinoBase, SinCombinacionOSinParsear) {
    const DestinoBase sin = Leer("<A><B><C/><Combinacion/></B></A>");
    EXPECT_TRUE(sin.error.isEmpty());
    EXPECT_TRUE(sin.leida);
    EXPECT_FALSE(Leer("<A><Combinacion/></A>").leida); // two levels down is not where it lives
    const DestinoBase rota = Leer("<A><B>");
    EXPECT_EQ(rota.error, QStringLiteral("ERROR AL ABRIR EL FICHERO"));
    EXPECT_FALSE(rota.leida);
}

TEST(SistemaPropio, LineasDePorcentaje) {
    EXPECT_EQ(LineaPorcentajeOrigen(1, 3, 3, kEspanol), QStringLiteral("01-100%"));
    EXPECT_EQ(LineaPorcentajeOrigen(17, 1, 3, kEspanol), QStringLiteral("17-33,33%"));
    EXPECT_EQ(PorcentajeOrigen(1, 8, QLocale::c()), QStringLiteral("12.5"));
}
