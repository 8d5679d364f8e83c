#pragma once
// Parsing of praxilandor-cli's arguments.

#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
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
    std::string guardarBase;
    std::string salida; // "-": standard output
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
    std::optional<int> hilos;        // --hilos N: threads for the cycles
    // Export layout of --salida.
    int formato = 0;
    int separador = 0;
};

// A file name argument as the system's file name: the bytes decoded as file names are (not as
// text), so that the file read or written is the one named. Empty names, and names that would not
// come back to the same bytes, are refused naming `opcion`.
QString RutaFichero(const std::string& valor, const std::string& opcion);

// A whole number within [minimo, maximo] given to `opcion`; anything else is bad usage.
long long EnteroEn(const std::string& s, const std::string& opcion, long long minimo, long long maximo);

// Walks a command's arguments: each option in turn and, when it takes one, the value after it.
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

private:
    const std::vector<std::string>& args_;
    size_t siguiente_;
    size_t actual_ = 0;
};

// "1-6,9,12" -> {1,2,3,4,5,6,9,12}; every value must lie in 1..maximo.
std::vector<int> LeerLista(const std::string& texto, int maximo, const std::string& opcion);

// Parses the options after "calcular" (or "informe X").
OpcionesCalcular LeerOpcionesCalcular(const std::vector<std::string>& args);

} // namespace praxi::cli
