#include "cli/cli.h"

#include <iostream>

namespace praxi::cli {

int Ejecutar(int, char**) {
    std::cerr << "uso: praxilandor-cli calcular [opciones]\n";
    return 2;
}

} // namespace praxi::cli
