#pragma once
// Parsing of praxilandor-cli's arguments.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace praxi::cli {

// Bad usage: the message is printed and the program exits with 2.
struct ErrorUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GrupoApuestasCli {
    int grupo = 0;
    std::string fichero;
};

struct OpcionesCalcular {
    std::string base;
    std::optional<std::vector<int>> numeros;
    std::optional<std::vector<int>> caballos;
    std::vector<GrupoApuestasCli> grupos;
    std::string guardarBase; // "-": standard output
    std::string salida;      // "-": standard output
    std::string importar;
    bool json = false;
    // Reduction overrides.
    std::optional<int> tipo;
    std::optional<std::string> porcentaje;
    std::optional<std::string> apuestas;
    std::optional<bool> ciclos;
    bool aleatorio = false;
    std::optional<long long> maxCiclos;
    std::optional<double> maxSegundos;
    std::optional<double> optimizar; // --optimizar S: seconds of optimizing after the reduction
    std::optional<int> hilos;        // --hilos N: threads for the cycles and the optimizer
    // Export layout of --salida.
    int formato = 0;
    int separador = 0;
};

// A file name argument as the system's file name: the bytes decoded as file names are (not as
// text), so that the file read or written is the one named. Empty names, and names that would not
// come back to the same bytes, are refused naming `opcion`.
QString RutaFichero(const std::string& valor, const std::string& opcion);

// The one reading of a number given to an option: decimal digits with an optional leading '-'
// and nothing else (no '+', no blanks), within [minimo, maximo]; anything else is bad usage
// naming `opcion`.
long long EnteroEn(const std::string& s, const std::string& opcion, long long minimo, long long maximo);
// The same reading for values up to UINT64_MAX (a seed).
uint64_t NaturalEn(const std::string& s, const std::string& opcion, uint64_t maximo);

// The value "-" of an output option: standard output instead of a file.
inline bool EsSalidaEstandar(const std::string& valor) {
    return valor == "-";
}

// Refuses, as bad usage, two of the named uses of standard output at once ("--json", "--salida -").
void UnaSalidaEstandar(std::initializer_list<std::pair<const char*, bool>> usos);

// Walks a command's arguments: each option in turn and, when it takes one, the value after it.
// An option is taken once: a second time is bad usage rather than "the last one wins".
class Argumentos {
public:
    explicit Argumentos(const std::vector<std::string>& args, size_t desde = 0) : args_(args), siguiente_(desde) {}
    // Moves to the next argument; false once every argument was taken.
    bool Siguiente() {
        if (siguiente_ >= args_.size())
            return false;
        actual_ = siguiente_++;
        return true;
    }
    const std::string& Opcion() const { return args_[actual_]; }
    // Takes the argument after the option ("falta el valor de ..." when there is none).
    const std::string& Valor() {
        Una();
        return ValorRepetible();
    }
    // The value of an option that may be given several times (one group each).
    const std::string& ValorRepetible() {
        if (siguiente_ >= args_.size())
            throw ErrorUso("falta el valor de " + Opcion());
        return args_[siguiente_++];
    }
    // A value that names a file, checked as it is read: a name is used later only as RutaFichero
    // gives it.
    const std::string& Fichero() {
        const std::string& v = Valor();
        RutaFichero(v, Opcion());
        return v;
    }
    // Notes an option without a value; true, for use in a condition.
    bool Bandera() {
        Una();
        return true;
    }

private:
    void Una() {
        if (!vistas_.insert(Opcion()).second)
            throw ErrorUso(Opcion() + " aparece dos veces");
    }

    const std::vector<std::string>& args_;
    size_t siguiente_;
    size_t actual_ = 0;
    std::set<std::string> vistas_;
};

// "1-6,9,12" -> {1,2,3,4,5,6,9,12}; every value must lie in 1..maximo.
std::vector<int> LeerLista(const std::string& texto, int maximo, const std::string& opcion);

// Parses the options after "calcular" (or "informe X").
OpcionesCalcular LeerOpcionesCalcular(const std::vector<std::string>& args);

} // namespace praxi::cli
