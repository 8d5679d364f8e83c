#pragma once
// The readers of files that come from other people, each fed one input as a file: shared by the
// libFuzzer targets and by the test that replays their seed corpus.

#include <QByteArray>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "core/parametros_filtros.h"

namespace praxi::fuzz {

enum class Lector { BaseXml, GrupoXml, GrupoTexto, ImportarAscii, ConfigImpresion };

struct DescripcionLector {
    Lector lector;
    const char* carpeta; // folder of its seed corpus in tests/data/fuzz
};
inline constexpr std::array<DescripcionLector, 5> kLectores{{
    {Lector::BaseXml, "base_xml"},
    {Lector::GrupoXml, "grupo_xml"},
    {Lector::GrupoTexto, "grupo_texto"},
    {Lector::ImportarAscii, "importar_ascii"},
    {Lector::ConfigImpresion, "config_imp"},
}};

// Writes each input to one file of its own temporary folder and runs the reader on it.
class Lectores {
public:
    void Leer(Lector lector, const QByteArray& datos);

private:
    QTemporaryDir dir_;
    // Kept between inputs: 200 KB zeroed anew for each one would cost more than the reading.
    std::unique_ptr<ApuestasDeGrupos> apuestas_ = std::make_unique<ApuestasDeGrupos>();
};

} // namespace praxi::fuzz
