// Hostile XML files cost bounded time and memory, and whatever the program writes it reads back.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>

#include "files/base_xml.h"
#include "files/base_xml_util.h"
#include "files/escritura.h"
#include "files/grupo_apuestas.h"

using namespace praxi;
using namespace praxi::ficheros;
using namespace praxi::ficheros::xmlbase;

namespace {

QByteArray Documento(const QByteArray& contenido) {
    return QByteArray("<XML>\r\n<BASE>\r\n") + contenido + "\r\n</BASE>\r\n</XML>\r\n";
}

// One element with `n` attributes, each produced by `atributo(i)`.
template <typename F> QByteArray Elemento(int n, F&& atributo) {
    QByteArray e = "<x";
    for (int i = 0; i < n; ++i)
        e += ' ' + atributo(i);
    return e + "/>";
}

QByteArray Atributo(int i) {
    return "a" + QByteArray::number(i) + "=''";
}

class LimitesXml : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Escribir(const QByteArray& contenido) const {
        QFile f(dir.filePath(QStringLiteral("f.xml")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return f.fileName();
    }
    // Both XML readers on the same file: the BASE log and the group message.
    void Rechazado(const QByteArray& contenido, int codigo) {
        const QString ruta = Escribir(contenido);
        Configuracion c;
        EXPECT_EQ(LeerBaseXML(ruta, c).error.toStdString(), "FICHERO : ERROR AL ABRIR EL FICHERO\r\n");
        ParametrosFiltros p;
        auto a = std::make_unique<ApuestasDeGrupos>();
        const LecturaGrupo g = LeerGrupoXML(ruta, 1, p, *a);
        EXPECT_TRUE(g.errorParser);
        EXPECT_EQ(g.error.toStdString(),
                  QStringLiteral("ERROR AL ABRIR EL GRUPO EN XML (%1)").arg(codigo).toStdString());
    }
};

// Before the guards, the first two took minutes and the last ones hundreds of MB to GB.
TEST_F(LimitesXml, DocumentosCarosRechazados) {
    const QByteArray espacios = "xmlns:p='u' ";
    const struct {
        const char* nombre;
        QByteArray contenido;
        int codigo = kXmlDemasiadoComplejo;
    } casos[] = {
        {"300000 atributos en un elemento", Documento(Elemento(300000, Atributo))},
        {"100000 espacios de nombres",
         Documento(Elemento(100000, [](int i) { return "xmlns:p" + QByteArray::number(i) + "='u'"; }))},
        {"espacios de nombres repartidos",
         Documento(("<x " + espacios + "/>").repeated(kEspaciosNombresMaximosXml + 1))},
        {"33 atributos", Documento(Elemento(kAtributosPorElementoXml + 1, Atributo))},
        {"demasiados atributos en total", Documento(Elemento(20, Atributo).repeated(kAtributosMaximosXml / 20 + 1))},
        {"valor largo al leerlo", Documento("<BaseASCII valor='" + QByteArray("&amp;").repeated(4097) + "'/>")},
        {"valor largo escrito", Documento("<BaseASCII valor='" + QByteArray(kLargoMaximoTrozoXml + 1, 'a') + "'/>")},
        {"valor sin cerrar", Documento("<BaseASCII valor='" + QByteArray(3 << 20, 'a'))},
        {"nombre largo", Documento("<" + QByteArray(kLargoMaximoTrozoXml + 1, 'n') + "/>")},
        {"texto largo", Documento("<x>" + QByteArray(kLargoMaximoTrozoXml + 1, 't') + "</x>")},
        {"comentario largo", Documento("<!--" + QByteArray(kLargoMaximoTrozoXml + 1, 'c') + "-->")},
        {"blancos largos", Documento(QByteArray(kLargoMaximoTrozoXml + 1, ' '))},
        {"UTF-16", QByteArray("\xff\xfe<\0X\0M\0L\0/\0>\0", 14), kXmlMalFormado},
        {"demasiado grande", Documento(QByteArray("<x/>\r\n").repeated(kTamanoMaximoXml / 6 + 1)), kXmlDemasiadoGrande},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Rechazado(c.contenido, c.codigo);
    }
}

// The guards' bounds themselves are accepted.
TEST_F(LimitesXml, EnElLimiteSeLee) {
    const QByteArray largo = QByteArray("&quot;").repeated(kLargoMaximoValorXml);
    const QByteArray doc = Documento(
        Elemento(kAtributosPorElementoXml, Atributo) +
        Elemento(kEspaciosNombresMaximosXml, [](int i) { return "xmlns:p" + QByteArray::number(i) + "='u'"; }) +
        "<BaseASCII valor='" + largo + "'/>");
    Configuracion c;
    const LecturaBase r = LeerBaseXML(Escribir(doc), c);
    EXPECT_EQ(r.error.toStdString(), "");
    EXPECT_EQ(r.baseASCII, QString(kLargoMaximoValorXml, QLatin1Char('"')));
}

// Every text value at its longest, made of the characters that escape the longest, saves and
// reads back; one character more, or one XML cannot hold, is refused by name before writing.
TEST_F(LimitesXml, LaBaseQueSeAbreSeGuarda) {
    Configuracion c;
    c.ficheroASCII = std::string(kLargoMaximoValorXml, '\'');
    c.reduccion.porcentaje = std::string(kLargoMaximoValorXml, '"');
    c.reduccion.nColumnas = std::string(kLargoMaximoValorXml, '\t');
    for (int g = 1; g <= kNumGruposApuestas; ++g)
        c.filtros.NombreFicheroGrupo[g] = std::string(kLargoMaximoValorXml, '&');
    const Guardado guardado = GuardarBaseXML(c, dir.filePath(QStringLiteral("larga")));
    const QString ruta = guardado.ruta;
    ASSERT_FALSE(ruta.isEmpty()) << guardado.error.toStdString();
    Configuracion leida;
    const LecturaBase r = LeerBaseXML(ruta, leida);
    EXPECT_EQ(r.error.toStdString(), "");
    EXPECT_EQ(r.baseASCII.toStdString(), c.ficheroASCII);
    EXPECT_EQ(leida.reduccion.porcentaje, c.reduccion.porcentaje);
    EXPECT_EQ(leida.reduccion.nColumnas, c.reduccion.nColumnas);
    EXPECT_EQ(leida.filtros.NombreFicheroGrupo[4], c.filtros.NombreFicheroGrupo[4]);

    const struct {
        const char* nombre;
        std::function<void(Configuracion&)> cambiar;
        const char* mensaje;
    } casos[] = {
        {"largo", [](Configuracion& x) { x.ficheroASCII += 'a'; },
         "El valor de BaseASCII es demasiado largo para guardarlo (4097 caracteres, máximo 4096): "
         "'''''''''''''''''''''''''''''''...'"},
        {"control", [](Configuracion& x) { x.filtros.NombreFicheroGrupo[3] = "a\x01.txt"; },
         "El valor de nombreFicheroGRUPOSdeAPUESTAS (grupo 3) contiene un carácter que XML no admite (U+0001) y no "
         "se puede guardar: 'a\xEF\xBF\xBD.txt'"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Configuracion x = c;
        caso.cambiar(x);
        const Guardado g = GuardarBaseXML(x, dir.filePath(QStringLiteral("otra")));
        EXPECT_TRUE(g.ruta.isEmpty());
        EXPECT_EQ(g.error.toStdString(), caso.mensaje);
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("otra.xml"))));
    }
}

TEST_F(LimitesXml, ElGrupoMasGrandeSeGuardaYSeLee) {
    auto a = std::make_unique<ApuestasDeGrupos>();
    for (int k = 1; k <= kMaxApuestasGrupo; ++k)
        a->grupo[1][k].campo = {31, 30, 29, 28, 27, 26};
    const QString nombre(kLargoMaximoValorXml, QLatin1Char('\''));
    const DatosGrupoXML d{1, nombre, nombre, nombre, true, kMaxApuestasGrupo};
    const Guardado g = GuardarGrupoXML(dir.filePath(QStringLiteral("grupo")), d, *a);
    const QString ruta = g.ruta;
    ASSERT_FALSE(ruta.isEmpty()) << g.error.toStdString();
    // The bounds are not numbers: the group is refused for that, not for its size.
    ParametrosFiltros p;
    const LecturaGrupo r = LeerGrupoXML(ruta, 2, p, *a);
    EXPECT_FALSE(r.errorParser) << r.error.toStdString();

    const DatosGrupoXML malo{1, QStringLiteral("a\x02"), {}, {}, true, 1};
    const Guardado m = GuardarGrupoXML(dir.filePath(QStringLiteral("malo")), malo, *a);
    EXPECT_TRUE(m.ruta.isEmpty());
    EXPECT_TRUE(m.error.contains(QStringLiteral("nombreFicheroGRUPOSdeAPUESTAS contiene un carácter que XML no "
                                                "admite (U+0002)")))
        << m.error.toStdString();
}

// A pipe, a device or a folder in the way is refused and left as it was; a symbolic link to a
// regular file is followed, as before.
TEST_F(LimitesXml, SoloSeReemplazanFicherosNormales) {
    const QString fifo = dir.filePath(QStringLiteral("tubo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString carpeta = dir.filePath(QStringLiteral("carpeta"));
    ASSERT_TRUE(QDir().mkdir(carpeta));
    for (const QString& ruta : {fifo, carpeta, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(ruta.toStdString());
        const Resultado r = EscribirFichero(ruta, "datos");
        EXPECT_TRUE(r.error.contains(QStringLiteral("no es un fichero normal"))) << r.error.toStdString();
    }
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(carpeta).isDir());

    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString enlace = dir.filePath(QStringLiteral("enlace.txt"));
    ASSERT_TRUE(EscribirFichero(real, "antes").Correcto());
    ASSERT_TRUE(QFile::link(real, enlace));
    ASSERT_TRUE(EscribirFichero(enlace, "después").Correcto());
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    QFile f(real);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("después"));
}

} // namespace
