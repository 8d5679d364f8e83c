#pragma once
// The one error convention of the files layer: every fallible function returns a result whose
// `error` is empty on success and otherwise holds the Spanish text to show; its other members
// carry the values read or written.

#include <QString>

namespace praxi::ficheros {

// The result of a plain write, which gives nothing back but its failure.
struct [[nodiscard]] Resultado {
    QString error;
    bool Correcto() const { return error.isEmpty(); }
};

// The result of a save whose path may differ from the one asked for (an extension added).
struct [[nodiscard]] Guardado {
    QString error;
    QString ruta; // the path written; empty on failure
};

} // namespace praxi::ficheros
