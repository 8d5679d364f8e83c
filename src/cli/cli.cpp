#include "cli/cli.h"

#include <array>
#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/calcular.h"
#include "cli/herramientas.h"
#include "cli/orden_garantias.h"
#include "cli/orden_historico.h"
#include "cli/orden_imprimir.h"
#include "core/juego.h"
#include "files/errores_sistema.h"

namespace praxi::cli {

namespace {

constexpr const char* kUso =
    "uso: praxilandor-cli --help | --version\n"
    "     praxilandor-cli calcular [opciones]\n"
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
    "     praxilandor-cli historico importar FICHERO | listar | estadisticas | probar [--historico F]\n"
    "                              [--desde FECHA] [--hasta FECHA] [--json]\n"
    "                              [--fichero FICHERO | opciones de calcular]\n"
    "\n"
    "  --base FICHERO.xml        carga una BASE (combinación, filtros, reducción)\n"
    "  --numeros LISTA           números marcados, p. ej. 1-6,9,12\n"
    "  --caballos LISTA          caballos marcados\n"
    "  --grupo-apuestas G:FICH   apuestas de referencia del grupo G (1..4), texto o .xml\n"
    "  --guardar-base FICH.xml   guarda la BASE efectiva y dice en qué fichero; no reemplaza el .xml que\n"
    "                            añade a otro nombre si ya existe; - la escribe por la salida estándar\n"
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
    "  --optimizar S             tras reducir, busca durante S segundos un sistema menor con la misma\n"
    "                            garantía (1..86400)\n"
    "  --hilos N                 hilos de los ciclos de la reducción y del optimizador (1..64)\n"
    "  --formato F, --separador S  formato de --salida: 0..3 y 0..2\n"
    "\n"
    "  transferir: --destino LISTA  números del sistema destino, tantos como usa el sistema de FICHERO\n"
    "  --orden O:D,...           el número origen O pasa a ser el destino D (por omisión, en orden ascendente)\n"
    "\n"
    "  generar, transferir: --salida -  escribe las apuestas por la salida estándar (el recuento, por la\n"
    "                            salida de errores)\n"
    "\n"
    "  garantias: --sistema S    sistema de referencia (total por omisión)\n"
    "  --si N | --todas          combinaciones de N números (1..6, 6 por omisión) o todas las tablas\n"
    "  --fila I --salida FICH    escribe las combinaciones de la fila I (solo números, formato --formato);\n"
    "                            con --salida - van solas por la salida estándar\n"
    "\n"
    "  imprimir: --pdf FICHERO   escribe los boletos (o el informe paginado) de las apuestas reducidas en PDF;\n"
    "                            --pdf - lo escribe por la salida estándar\n"
    "  --margenes L,T            margen izquierdo y superior del boleto en twips (1000,1000 por omisión;\n"
    "                            admite negativos)\n"
    "  --apuestas-por-boleto K   1..6 (6 por omisión)\n"
    "  --sin-cabecera, --sin-marcas, --sin-caballo, --sin-info  quitan el pie y el número de boleto, las\n"
    "                            marcas de lectura, las cruces del caballo, las líneas de información\n"
    "\n"
    "  historico: --historico F  el fichero del histórico (historico.sqlite en la carpeta de datos del usuario\n"
    "                            por omisión); --desde, --hasta  fechas dd/mm/aaaa o aaaa-mm-dd, ambas incluidas\n"
    "  probar: --fichero F       prueba las apuestas de un fichero, cada una con su caballo (o las del cálculo)\n"
    "\n"
    "  Cada opción se da una sola vez (--grupo-apuestas, una por grupo); los números se escriben solo con\n"
    "  cifras (y un '-' delante si es negativo). Solo una salida puede ir por la salida estándar. Códigos de salida: 0 "
    "bien, 1 rechazo,\n"
    "  2 uso incorrecto, fichero que no se puede leer o escribir, o salida estándar que no admite más.\n";

} // namespace

const char* TextoAyuda() {
    return kUso;
}

namespace {

int EjecutarOrden(std::vector<std::string> args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "ayuda") {
        (args.empty() ? std::cerr : std::cout) << kUso;
        return args.empty() ? kSalidaUso : kSalidaBien;
    }
    if (args[0] == "--version") {
        std::cout << "praxilandor-cli " << kVersionPrograma << "\n";
        return kSalidaBien;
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
    if (orden == "historico")
        return HistoricoOrden(args, std::cout, std::cerr);
    std::cerr << "orden desconocida: " << orden << "\n\n" << kUso;
    return kSalidaUso;
}

// Standard output of the commands: written to the descriptor in blocks, keeping the reason of
// the first failure, which a buffered stream of the C library loses by the time it is flushed.
// After a failure the rest is dropped.
class SalidaEstandar : public std::streambuf {
public:
    SalidaEstandar() { Reiniciar(); }
    // The errno of the first failed write; 0 while none failed.
    int Error() const { return error_; }
    bool Fallida() const { return fallida_; }

protected:
    int_type overflow(int_type c) override {
        if (!Vaciar())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Vaciar() ? 0 : -1; }

private:
    void Reiniciar() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    bool Vaciar() {
        for (const char* p = pbase(); !fallida_ && p < pptr();) {
            const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<size_t>(pptr() - p));
            if (n >= 0) {
                p += n;
            } else if (errno != EINTR) {
                fallida_ = true;
                error_ = errno;
            }
        }
        Reiniciar();
        return !fallida_;
    }

    std::array<char, 1 << 16> buffer_{};
    bool fallida_ = false;
    int error_ = 0;
};

// What a command printed must have reached standard output: a full disk or a closed destination
// is an error, not a success with the results lost.
int ConSalidaEstandar(const std::vector<std::string>& args) {
    SalidaEstandar salida;
    std::streambuf* anterior = std::cout.rdbuf(&salida);
    const int codigo = EjecutarOrden(args);
    std::cout.flush();
    std::cout.rdbuf(anterior);
    if (!salida.Fallida())
        return codigo;
    std::cerr << "ERROR: no se ha podido escribir en la salida estándar ("
              << ficheros::DescripcionSistema(salida.Error()).toStdString() << ")\n";
    return kSalidaUso;
}

} // namespace

int Ejecutar(int argc, char** argv) {
    return ConSalidaEstandar(std::vector<std::string>(argv + 1, argv + argc));
}

} // namespace praxi::cli
