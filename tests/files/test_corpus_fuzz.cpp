// The seed corpus of every fuzz target, read through the targets' own entry points: a regression
// of a reader on one of these inputs shows up without a fuzzer.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "lectores.h"

using namespace praxi::fuzz;

TEST(CorpusFuzz, CadaLectorLeeSuCorpus) {
    Lectores lectores;
    for (const DescripcionLector& d : kLectores) {
        const QDir carpeta(QStringLiteral(PRAXI_TEST_DATA "/fuzz/") + QLatin1String(d.carpeta));
        const QStringList ficheros = carpeta.entryList(QDir::Files);
        EXPECT_FALSE(ficheros.isEmpty()) << d.carpeta;
        for (const QString& nombre : ficheros) {
            SCOPED_TRACE(std::string(d.carpeta) + "/" + nombre.toStdString());
            QFile f(carpeta.filePath(nombre));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            lectores.Leer(d.lector, f.readAll());
        }
    }
}
