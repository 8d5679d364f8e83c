#include <QString>
#include <charconv>
#include <optional>
#include <ostream>

#include "cli/calcular.h"
#include "cli/herramientas.h"
#include "cli/opciones.h"
#include "core/generador_apuestas.h"
#include "files/exportar_ascii.h"
#include "files/informes_herramientas.h"

namespace praxi::cli {

namespace {

struct OpcionesGenerar {
    std::optional<std::vector<int>> numeros;
    std::optional<std::vector<int>> caballos;
    std::optional<std::string> apuestas; // as typed in the count box
    std::optional<uint64_t> semilla;
    std::string salida;
    int formato = 0;
    int separador = 0;
};

uint64_t EnteroSinSigno(const std::string& s, const std::string& opcion, uint64_t maximo) {
    uint64_t v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v > maximo)
        throw ErrorUso(opcion + " espera un número entre 0 y " + std::to_string(maximo) + ": '" + s + "'");
    return v;
}

// The count box takes at most 8 digits.
std::string Apuestas(const std::string& s) {
    if (s.size() > 8 || s.find_first_not_of("0123456789") != std::string::npos)
        throw ErrorUso("--apuestas espera hasta 8 cifras: '" + s + "'");
    return s;
}

OpcionesGenerar LeerOpcionesGenerar(const std::vector<std::string>& args) {
    OpcionesGenerar o;
    for (Argumentos arg(args); arg.Siguiente();) {
        const std::string& a = arg.Opcion();
        if (a == "--numeros")
            o.numeros = LeerLista(arg.Valor(), kMaxNumero, a);
        else if (a == "--caballo")
            o.caballos = LeerLista(arg.Valor(), kMaxCaballo, a);
        else if (a == "--apuestas")
            o.apuestas = Apuestas(arg.Valor());
        else if (a == "--semilla")
            o.semilla = EnteroSinSigno(arg.Valor(), a, UINT64_MAX);
        else if (a == "--salida")
            RutaFichero(o.salida = arg.Valor(), "--salida"); // checked now: a bad name is a usage error
        else if (a == "--formato")
            o.formato = static_cast<int>(EnteroSinSigno(arg.Valor(), a, 3));
        else if (a == "--separador")
            o.separador = static_cast<int>(EnteroSinSigno(arg.Valor(), a, 2));
        else
            throw ErrorUso("opción desconocida: " + a);
    }
    if (!o.numeros || !o.caballos || !o.apuestas || o.salida.empty())
        throw ErrorUso("generar necesita --numeros, --caballo, --apuestas y --salida");
    return o;
}

} // namespace

int GenerarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    OpcionesGenerar o;
    try {
        o = LeerOpcionesGenerar(args);
    } catch (const ErrorUso& ex) {
        err << ex.what() << "\n";
        return kSalidaUso;
    }
    const std::string rechazo =
        ComprobarGeneracion(static_cast<int>(o.numeros->size()), *o.apuestas, static_cast<int>(o.caballos->size()));
    if (!rechazo.empty()) {
        err << rechazo << "\n";
        return kSalidaRechazo;
    }
    Generador gen;
    if (o.semilla)
        gen.Sembrar(*o.semilla);
    else
        gen.SembrarReloj();
    const std::vector<uint8_t> pool(o.numeros->begin(), o.numeros->end());
    const ApuestasGeneradas r = GenerarApuestas(pool, o.caballos->front(), LeerApuestasAGenerar(*o.apuestas), gen);
    if (r.excedido) {
        err << ficheros::AvisoMaximoApuestas(r.maximo).toStdString() << "\n";
        return kSalidaRechazo;
    }
    const QString error =
        ficheros::ExportarApuestas(RutaFichero(o.salida, "--salida"), r.apuestas, r.caballo, o.formato, o.separador)
            .error;
    if (!error.isEmpty()) {
        err << error.toStdString() << "\n";
        return kSalidaUso;
    }
    out << "Apuestas generadas: " << r.apuestas.size() << "\n";
    return kSalidaBien;
}

} // namespace praxi::cli
