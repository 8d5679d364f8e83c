#include "cli/cli.h"

int main(int argc, char** argv) {
    return praxi::cli::Ejecutar(argc, argv);
}
