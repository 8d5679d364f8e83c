#include "cli/cli.h"

#include <iostream>
#include <string>
#include <vector>

#include "cli/calcular.h"
#include "cli/herramientas.h"
#include "cli/orden_garantias.h"
#include "cli/orden_imprimir.h"

namespace praxi::cli {

namespace {

constexpr const char* kUso =
    "uso: praxilandor-cli calcular [opciones]\n"
    "     praxilandor-cli importar FICHERO\n"
    "     praxilandor-cli informe resumen|eliminadas [opciones de calcular]\n"
    "     praxilandor-cli escrutar --ganadora 3,7,12,20,25,31+5 (--fichero FICHERO | [opciones de calcular]) [--json]\n"
    "     praxilandor-cli analizar [opciones de calcular] [--json]\n"
    "     praxilandor-cli generar --numeros LISTA --caballo H --apuestas N [--semilla S] --salida FICHERO\n"
    "                             [--formato F --separador S]\n"
    "     praxilandor-cli transferir FICHERO --destino LISTA --caballo H [--orden 3:1,8:2,...]\n"
    "                                --salida FICHERO [--formato F --separador S]\n"
    "     praxilandor-cli garantias [opciones de calcular] [--sistema total|importado|condicionado]\n"
    "                               [--si N | --todas] [--json] [--fila I --salida FICHERO]\n"
    "     praxilandor-cli imprimir boletos|informe [opciones de calcular] --pdf FICHERO [--margenes L,T]\n"
    "                              [--apuestas-por-boleto K] [--sin-cabecera] [--sin-marcas] [--sin-caballo]\n"
    "                              [--sin-info]\n"
    "\n"
    "  --base FICHERO.xml        carga una BASE (combinación, filtros, reducción)\n"
    "  --numeros LISTA           números marcados, p. ej. 1-6,9,12\n"
    "  --caballos LISTA          caballos marcados\n"
    "  --grupo-apuestas G:FICH   apuestas de referencia del grupo G (1..4), texto o .xml\n"
    "  --guardar-base FICH.xml   guarda la BASE efectiva\n"
    "  --salida FICHERO          escribe las apuestas resultantes (010203040506*07, CR LF);\n"
    "                            - las escribe por la salida estándar\n"
    "  --json                    resumen en JSON por la salida estándar\n"
    "  --tipo J                  0..4: 6 (n), 5 (n-1), 4 (n-2), 3 (n-3), 2 (n-4)\n"
    "  --porcentaje P            modo porcentaje con P %\n"
    "  --apuestas N              modo número de apuestas con N apuestas\n"
    "  --ciclos | --sin-ciclos   repite la reducción en ciclos, o una sola vez\n"
    "  --aleatorio               orden aleatorio sembrado con el reloj\n"
    "  --max-ciclos C            detiene la reducción tras C ciclos\n"
    "  --max-segundos S          detiene la reducción tras S segundos (con ciclos y sin\n"
    "                            ningún límite se detiene a los 30 segundos)\n"
    "  --importar FICHERO        parte de un sistema de apuestas en ASCII (\"Desde fichero\")\n"
    "  --formato F, --separador S  formato de --salida: 0..3 y 0..2\n"
    "\n"
    "  transferir: --destino LISTA  números del sistema destino, tantos como usa el sistema de FICHERO\n"
    "  --orden O:D,...           el número origen O pasa a ser el destino D (por omisión, en orden ascendente)\n"
    "\n"
    "  garantias: --sistema S    sistema de referencia (total por omisión)\n"
    "  --si N | --todas          combinaciones de N números (1..6, 6 por omisión) o todas las tablas\n"
    "  --fila I --salida FICH    escribe las combinaciones de la fila I (solo números, formato --formato)\n"
    "\n"
    "  imprimir: --pdf FICHERO   escribe los boletos (o el informe paginado) de las apuestas reducidas en PDF\n"
    "  --margenes L,T            margen izquierdo y superior del boleto en twips (1000,1000 por omisión;\n"
    "                            admite negativos)\n"
    "  --apuestas-por-boleto K   1..6 (6 por omisión)\n"
    "  --sin-cabecera, --sin-marcas, --sin-caballo, --sin-info  quitan el pie y el número de boleto, las\n"
    "                            marcas de lectura, las cruces del caballo, las líneas de información\n";

} // namespace

int Ejecutar(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "ayuda") {
        (args.empty() ? std::cerr : std::cout) << kUso;
        return args.empty() ? kSalidaUso : kSalidaBien;
    }
    const std::string orden = args[0];
    args.erase(args.begin());
    if (orden == "calcular")
        return Calcular(args, std::cout, std::cerr);
    if (orden == "importar")
        return ImportarOrden(args, std::cout, std::cerr);
    if (orden == "informe")
        return Informe(args, std::cout, std::cerr);
    if (orden == "escrutar")
        return EscrutarOrden(args, std::cout, std::cerr);
    if (orden == "analizar")
        return AnalizarOrden(args, std::cout, std::cerr);
    if (orden == "generar")
        return GenerarOrden(args, std::cout, std::cerr);
    if (orden == "transferir")
        return TransferirOrden(args, std::cout, std::cerr);
    if (orden == "garantias")
        return Garantias(args, std::cout, std::cerr);
    if (orden == "imprimir")
        return ImprimirOrden(args, std::cout, std::cerr);
    std::cerr << "orden desconocida: " << orden << "\n\n" << kUso;
    return kSalidaUso;
}

} // namespace praxi::cli
