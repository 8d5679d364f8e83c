/*
 * Tests the version-file reader and the status texts built from its result. Each reading case
 * feeds XML bytes to LeerFicheroVersion and checks the version and news text it returns. Malformed
 * or refused input must give a positive numeric error code. CompararVersion and the two failure
 * helpers must give exact user-facing strings, and UrlFicheroVersion must join a base address and
 * the file name with a single slash.
 */
#include <QString>
#include <gtest/gtest.h>

#include "files/version.h"

using praxi::ficheros::CompararVersion;
using praxi::ficheros::FalloConexion;
using praxi::ficheros::FalloDocumento;
using praxi::ficheros::LeerFicheroVersion;
using praxi::ficheros::UrlFicheroVersion;

namespace {

// One reading case: the XML fed in and the version and news text expected, both empty when nothing
// should be found; nombre labels the case in failure output.
struct CasoLectura {
    const char* nombre;
    const char* xml;
    const char* version;
    const char* novedades;
};

// The cases show the rules: the element counts only at depth three (root, child, element); the
// program name matches in any letter case; element names may be lowercase; a later match replaces
// an earlier one, and so does a later NOVEDADES. Without a NOVEDADES the news text stays empty.
TEST(FicheroVersion, RecorreTresNivelesYSeQuedaConElUltimo) {
    const std::vector<CasoLectura> casos = {
        {"tres niveles",
         "<r><c><PROGRAMA nombre='PRAXILANDOR' version='2.0' revision='1' fechaversion='x'/>"
         "<NOVEDADES texto='a&#10;b'/></c></r>",
         "2.0", "a\nb"},
        {"minusculas", "<r><c><programa nombre='praxilandor' version='2.1'/><novedades texto='n'/></c></r>", "2.1",
         "n"},
        {"otro programa", "<r><c><PROGRAMA nombre='OTRO' version='9.9'/></c></r>", "", ""},
        {"dos niveles no cuentan", "<r><PROGRAMA nombre='PRAXILANDOR' version='3.0'><x/></PROGRAMA></r>", "", ""},
        {"cuarto nivel no cuenta", "<r><c><d><PROGRAMA nombre='PRAXILANDOR' version='3.0'/></d></c></r>", "", ""},
        {"el ultimo gana",
         "<r><c><PROGRAMA nombre='PRAXILANDOR' version='1'/></c><c><PROGRAMA nombre='Praxilandor' version='2'/>"
         "<NOVEDADES texto='uno'/><NOVEDADES texto='dos'/></c></r>",
         "2", "dos"},
        {"otros elementos se ignoran", "<r><c><OTRO version='5'/><PROGRAMA nombre='PRAXILANDOR' version='4'/></c></r>",
         "4", ""},
    };
    for (const CasoLectura& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto l = LeerFicheroVersion(QByteArray(c.xml));
        // ASSERT returns from the whole test, so a failed read also skips the cases after it.
        ASSERT_TRUE(l.error.isEmpty()) << l.error.toStdString();
        EXPECT_EQ(l.version, QString::fromUtf8(c.version));
        EXPECT_EQ(l.novedades, QString::fromUtf8(c.novedades));
    }
}

TEST(FicheroVersion, UnDocumentoMalFormadoOPeligrosoDaSuCodigo) {
    // The inputs are an unclosed document, plain text, empty input and a document with an internal
    // DTD that declares an entity; the last must be refused too, though it is otherwise well
    // formed.
    for (const char* xml : {"<r><c>", "no es xml", "", "<!DOCTYPE r [<!ENTITY e 'x'>]><r><c><n/></c></r>"}) {
        SCOPED_TRACE(xml);
        const auto l = LeerFicheroVersion(QByteArray(xml));
        bool numero = false;
        // toInt sets numero only when the whole text is an integer, so the two checks together
        // require a numeric code greater than zero.
        EXPECT_GT(l.error.toInt(&numero), 0);
        EXPECT_TRUE(numero) << l.error.toStdString();
    }
}

TEST(FicheroVersion, TextosDelEstado) {
    const QString web = "https://w";
    // The third argument is the web address that the "new version" texts end with.
    auto igual = CompararVersion("1.0.0", "1.0.0", web);
    EXPECT_EQ(igual.texto, "Usted ya tiene la última versión.\nNo hay nueva versión disponible.");
    EXPECT_FALSE(igual.aviso);
    // Case and blanks count: the comparison is exact.
    for (const QString& leida : {QString("1.0.0 "), QString("1.0.0A"), QString("2.0")}) {
        // Each read version differs from "1.0.0a", so each is reported as new and quoted verbatim
        // in the text.
        auto nueva = CompararVersion(leida, "1.0.0a", web);
        EXPECT_EQ(nueva.texto, "Existe una nueva versión disponible\nNueva versión: " + leida +
                                   "\nConsulte más información en https://w");
        EXPECT_TRUE(nueva.aviso);
    }
    // An empty read version is still reported as new, but the "Nueva versión" line is dropped.
    EXPECT_EQ(CompararVersion("", "1.0.0", web).texto,
              "Existe una nueva versión disponible\nConsulte más información en https://w");
    // FalloDocumento takes the code as text and FalloConexion as a number; both show it in
    // parentheses.
    EXPECT_EQ(FalloDocumento("3").texto, "No ha sido posible comprobar la versión.\nError de conexión (3).");
    EXPECT_EQ(FalloConexion(1).texto, "No ha sido posible comprobar la versión.\nError de conexión a internet (1).");
}

TEST(FicheroVersion, Direccion) {
    // With or without a trailing slash on the base, exactly one slash comes before the file name.
    EXPECT_EQ(UrlFicheroVersion("http://h/v/"), "http://h/v/zentoralversion.xml");
    EXPECT_EQ(UrlFicheroVersion("http://h/v"), "http://h/v/zentoralversion.xml");
}

} // namespace
