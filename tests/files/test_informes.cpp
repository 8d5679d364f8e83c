#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/formato.h"
#include "files/informes.h"

using namespace praxi;
using namespace praxi::ficheros;

namespace {

const QLocale kEspana(QLocale::Spanish, QLocale::Spain);

// Expected texts are written with LF; the reports end every line with CR LF.
QString Crlf(const char* texto) {
    return QString::fromUtf8(texto).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

Configuracion ConMarcas() {
    Configuracion cfg;
    for (const int n : {1, 2, 10, 31})
        cfg.seleccion.NumeroMarcado[n] = true;
    cfg.seleccion.CaballoMarcado[7] = true;
    cfg.seleccion.CaballoMarcado[3] = true;
    return cfg;
}

// The web line is there only while an address is set.
QString Cabecera(const char* apuestas, const char* importe, const QString& web = {}) {
    return Crlf("RESUMEN\n\nPrograma           : PRAXILANDOR ") + QString::fromUtf8(kVersionPrograma) +
           (web.isEmpty() ? QString() : Crlf("\nWeb                : ") + web) +
           Crlf("\nNombre combinación : MI BASE.xml\nNº de Apuestas     : ") + QString::fromUtf8(apuestas) +
           Crlf("\nImporte            : ") + QString::fromUtf8(importe) + Crlf(" Euros\n\n");
}

const char* const kCombinacion = R"(COMBINACION

NUMEROS:

 1  -- -- --
 2  10 -- --
 -- -- -- --
 -- -- -- --
 -- -- -- --
 -- -- -- --
 -- -- -- 31
 -- -- --

Nº CABALLO: 3

)";

} // namespace

TEST(Formato, GroupsEveryThreeDigitsWithTheLocaleSeparator) {
    struct Caso {
        int64_t n;
        const char* es;
        const char* en;
    };
    for (const Caso c :
         {Caso{0, "0", "0"}, Caso{123, "123", "123"}, Caso{1234, "1.234", "1,234"}, Caso{736281, "736.281", "736,281"},
          Caso{1234567, "1.234.567", "1,234,567"}, Caso{-1500, "-1.500", "-1,500"}}) {
        EXPECT_EQ(FormatoMiles(c.n, kEspana), QString::fromUtf8(c.es));
        EXPECT_EQ(FormatoMiles(c.n, QLocale(QLocale::English, QLocale::UnitedStates)), QString::fromUtf8(c.en));
    }
    EXPECT_EQ(FormatoEuros(736281, kEspana), QStringLiteral("736281,00 Euros"));
    EXPECT_EQ(FormatoEuros(1, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("1.00 Euros"));
    EXPECT_EQ(FormatoDecimales(0, kEspana), QStringLiteral("0,00"));
    EXPECT_EQ(LeerContador(QStringLiteral("736.281")), 736281);
    EXPECT_EQ(LeerContador(QStringLiteral("0")), 0);
    EXPECT_EQ(LeerContador(QString()), 0);
}

TEST(TextoResumen, WithoutFiltersEndsAfterTheHorseLine) {
    const Configuracion cfg = ConMarcas();
    DatosInforme d(cfg);
    d.nombreBase = QStringLiteral("MI BASE.xml");
    d.condicionadas = 1234;
    EXPECT_EQ(TextoResumen(d, kEspana), Cabecera("1.234", "1234,00") + Crlf(kCombinacion));

    d.desdeFichero = true;
    d.rutaFicheroASCII = QString::fromUtf8("/home/ana/mis apuestas/sistema d'él.TXT");
    EXPECT_EQ(TextoResumen(d, kEspana), Cabecera("1.234", "1234,00") + Crlf(kCombinacion) +
                                            Crlf("Base desde Fichero : /home/ana/mis apuestas/sistema d'él.TXT\n\n"));

    const QString web = QStringLiteral("https://mi-web.example.net");
    d.web = web;
    EXPECT_TRUE(TextoResumen(d, kEspana).startsWith(Cabecera("1.234", "1234,00", web)));
}

TEST(TextoResumen, CountIsTheReducedOneOnceSomethingWasImportedOrReduced) {
    const Configuracion cfg = ConMarcas();
    DatosInforme d(cfg);
    d.nombreBase = QStringLiteral("MI BASE.xml");
    d.condicionadas = 50;
    d.nApuestasImportadas = 80;
    EXPECT_TRUE(TextoResumen(d, kEspana).startsWith(Cabecera("0", "0,00")));
    d.nApuestasImportadas = 0;
    d.reducidas = 7;
    EXPECT_TRUE(TextoResumen(d, kEspana).startsWith(Cabecera("7", "7,00")));
}

TEST(TextoResumen, EverySwitchedOnFilterHasItsSection) {
    Configuracion cfg = ConMarcas();
    cfg.chkFiltros.fill(true);
    ParametrosFiltros& p = cfg.filtros;
    p.DistanciaMinima[0] = 1;
    p.DistanciaMaxima[0] = 5;
    for (const int n : {1, 2, 3})
        p.GruposNumeros[2][n] = 1;
    p.GruposAciertos[2][0] = p.GruposAciertos[2][1] = 1;
    p.GruposNumeros[3][4] = 1; // no hit count allowed: not listed
    p.GruposAciertos[5][6] = 1;
    // Block 1: subgroups 2 and 3 hold numbers, so subgroups 1 and 2 are listed.
    p.SubgruposNumeros[2][5] = p.SubgruposNumeros[2][6] = 1;
    p.SubgruposNumeros[3][7] = 1;
    p.CondicionesAciertos[1][2] = p.CondicionesAciertos[1][3] = 1;
    p.CondicionesAciertos[4][0] = 1;
    p.SubgruposNumeros[7][31] = 1;
    p.NombreFicheroGrupo[1] = "  a.xml ";
    p.NumeroApuestasGrupo[1] = 10;
    p.AciertosMinimoGrupo[1] = 1;
    p.AciertosMaximoGrupo[1] = 3;
    p.NombreFicheroGrupo[2] = "   ";
    p.NombreFicheroGrupo[4] = "b.txt";
    p.NumeroApuestasGrupo[4] = 5;
    p.AciertosMaximoGrupo[4] = 6;
    p.ParesActivos[2] = p.ParesActivos[3] = 1;
    p.NumerosSeguidos[1] = p.NumerosSeguidos[2] = 1;
    p.FigurasSeguidos[1] = p.FigurasSeguidos[11] = 1;
    p.SumaMinima[1] = 21;
    p.SumaMaxima[1] = 60;
    p.SumaMinima[2] = 120;
    p.SumaMaxima[2] = 171;
    p.TerminadosEn[0][0] = 1;
    p.TerminadosEn[1][1] = p.TerminadosEn[1][2] = 1;
    p.FigurasTerminaciones[5] = 1;
    p.NumerosPosicion[2][3] = p.NumerosPosicion[2][4] = 1;
    DatosInforme d(cfg);
    d.nombreBase = QStringLiteral("MI BASE.xml");
    d.condicionadas = 1234;

    const char* const filtros = R"(FILTROS

Filtro DISTANCIAS
-----------------
Distancia entre números 1 y 2(Mín-Máx): 1-5
Distancia entre números 2 y 3(Mín-Máx): 0-0
Distancia entre números 3 y 4(Mín-Máx): 0-0
Distancia entre números 4 y 5(Mín-Máx): 0-0
Distancia entre números 5 y 6(Mín-Máx): 0-0
Distancia general números del 1 al 6(Mín-Máx): 0-0

Filtro GRUPOS DE NUMEROS
------------------------
Grupo 2
Números en el grupo: 1,2,3
Aciertos en el grupo: 0,1

Grupo 5
Números en el grupo: 
Aciertos en el grupo: 6

Filtro GRUPOS RELACIONADOS
--------------------------
GRUPO 1
Números en Subgrupo 1: 
Números en Subgrupo 2: 5 6 
Aciertos en algún Subgrupo: 2,3
Aciertos en algún Subgrupo: 0
GRUPO 2
Números en Subgrupo 7: 31 

Filtro GRUPOS DE APUESTAS
-------------------------
GRUPO 1
Fichero cargado : a.xml
Nº de Apuestas  : 10
Aciertos Mínimo : 1
Aciertos Máximo : 3

GRUPO 4
Fichero cargado : b.txt
Nº de Apuestas  : 5
Aciertos Mínimo : 0
Aciertos Máximo : 6

Filtro PARES E IMPARES
----------------------
Números jugados (Pares-Impares): 2-4,3-3

Filtro SEGUIDOS
---------------
Números Seguidos: 1,2
Figuras jugadas: 6-0,1-1-1-1-1-1

Filtro SUMAS
------------
Intervalo 1(Suma Mín-Máx): 21-60
Intervalo 2(Suma Mín-Máx): 120-171
Intervalo 3(Suma Mín-Máx): 0-0
Intervalo 4(Suma Mín-Máx): 0-0
Intervalo 5(Suma Mín-Máx): 0-0
Intervalo 6(Suma Mín-Máx): 0-0

Filtro TERMINACIONES
--------------------
Terminados en 0: 0
Terminados en 1: 1,2
Terminados en 2: 
Terminados en 3: 
Terminados en 4: 
Terminados en 5: 
Terminados en 6: 
Terminados en 7: 
Terminados en 8: 
Terminados en 9: 
Figuras jugadas: 3-2-1
Suma de Terminaciones: 2-53

Filtro POSICIONES
-----------------
Números seleccionados en cada bola:
BOLA 1: -
BOLA 2: 3,4
BOLA 3: -
BOLA 4: -
BOLA 5: -
BOLA 6: -

)";
    EXPECT_EQ(TextoResumen(d, kEspana), Cabecera("1.234", "1234,00") + Crlf(kCombinacion) + Crlf(filtros));

    // Only POSICIONES, and GRUPOS DE APUESTAS without any named group: title and underline alone.
    cfg.chkFiltros.fill(false);
    cfg.chkFiltros[kGruposApuestas] = cfg.chkFiltros[kPosiciones] = true;
    for (auto& nombre : p.NombreFicheroGrupo)
        nombre.clear();
    const QString texto = TextoResumen(d, kEspana);
    EXPECT_TRUE(texto.endsWith(Crlf("FILTROS\n\nFiltro GRUPOS DE APUESTAS\n-------------------------\nFiltro "
                                    "POSICIONES\n-----------------\nNúmeros seleccionados en cada bola:\nBOLA 1: -\n"
                                    "BOLA 2: 3,4\nBOLA 3: -\nBOLA 4: -\nBOLA 5: -\nBOLA 6: -\n\n")));
}

TEST(TextoInformeEliminadas, TotalsAndTheSwitchedOnFilters) {
    Configuracion cfg;
    DatosInforme d(cfg);
    d.condicionadas = 734781;
    d.nApuestas = 736281;
    d.EliminadasFiltro[kDistancias] = 1000;
    d.EliminadasFiltro[kPosiciones] = 500;
    const char* const totales = R"(TOTAL Apuestas Iniciales: 736.281
TOTAL Apuestas Eliminadas: 1.500
TOTAL Apuestas Condicionadas: 734.781
TOTAL Apuestas en Reducción: 0

Eliminadas por cada Filtro Activo:
)";
    EXPECT_EQ(TextoInformeEliminadas(d, kEspana), Crlf(totales));

    cfg.chkFiltros[kDistancias] = cfg.chkFiltros[kSumas] = cfg.chkFiltros[kPosiciones] = true;
    EXPECT_EQ(TextoInformeEliminadas(d, kEspana),
              Crlf(totales) + Crlf("DISTANCIAS: 1.000\nSUMAS: 0\nPOSICIONES: 500\n"));
}

TEST(TextoApuestas, HeaderThenOneNumberedLinePerBet) {
    std::vector<Combinacion> apuestas(12, Combinacion{1, 2, 3, 4, 5, 6});
    apuestas.back() = {9, 10, 19, 20, 30, 31};
    const QString texto = QString::fromUtf8(TextoApuestas(QStringLiteral("MI BASE.xml"), apuestas, 7, kEspana));
    EXPECT_TRUE(texto.startsWith(Crlf("APUESTAS\n\nNombre combinación : MI BASE.xml\nNº de Apuestas     : 12\n"
                                      "Importe            : 12,00 Euros\nNº CABALLO         : 7\n\n"
                                      "     1:  01 02 03 04 05 06 - 07\n")));
    EXPECT_TRUE(texto.endsWith(Crlf("    12:  09 10 19 20 30 31 - 07\n")));
}

TEST(EscribirInforme, WritesUtf8ReplacesAndReportsFailures) {
    QTemporaryDir dir;
    const QString texto = Crlf("RESUMEN\nNº CABALLO: 3\n");
    ASSERT_EQ(EscribirInforme(dir.path(), kFicheroResumen, QStringLiteral("antes")).error, QString());
    ASSERT_EQ(EscribirInforme(dir.path(), kFicheroResumen, texto).error, QString());
    QFile f(dir.filePath(QString::fromLatin1(kFicheroResumen)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), texto.toUtf8());

    const QString error = EscribirInforme(dir.filePath("no/existe"), kFicheroEliminadas, texto).error;
    EXPECT_TRUE(error.startsWith(QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (")))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QLatin1Char(')')));
}
