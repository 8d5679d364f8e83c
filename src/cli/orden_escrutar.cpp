#include <QString>
#include <ostream>

#include "cli/calcular.h"
#include "cli/herramientas.h"
#include "cli/opciones.h"
#include "core/escrutinio.h"
#include "files/importar_ascii.h"
#include "files/informes_herramientas.h"

namespace praxi::cli {

namespace {

struct OpcionesEscrutar {
    std::string ganadora;
    bool conGanadora = false;
    std::string fichero;
    std::vector<std::string> calcular; // everything else: the calculation's options
};

OpcionesEscrutar LeerOpcionesEscrutar(const std::vector<std::string>& args) {
    OpcionesEscrutar o;
    for (Argumentos arg(args); arg.Siguiente();) {
        const std::string& a = arg.Opcion();
        if (a == "--ganadora") {
            o.ganadora = arg.Valor();
            o.conGanadora = true;
        } else if (a == "--fichero") {
            o.fichero = arg.Fichero();
        } else {
            o.calcular.push_back(a);
        }
    }
    if (!o.conGanadora)
        throw ErrorUso("escrutar necesita --ganadora N,N,N,N,N,N+C");
    return o;
}

void EscribirJson(std::ostream& out, const Escrutinio& e) {
    out << "{\"apuestas\": " << e.apuestas << ", \"boletos\": " << e.boletos << ", \"premios\": {";
    for (int c = 0; c < kCategorias; ++c)
        out << (c ? ", " : "") << '"' << kNombresCategoria[static_cast<size_t>(c)]
            << "\": " << e.premios[static_cast<size_t>(c)];
    out << "}}" << std::endl;
}

} // namespace

// The file mode: every bet of the file with its own horse, repeats kept.
int ApuestasDelFichero(const std::string& fichero, std::vector<ApuestaConCaballo>& tabla, std::ostream& err) {
    ficheros::ResultadoImportacion r = ficheros::ImportarFicheroASCII(RutaFichero(fichero, "--fichero"));
    for (const auto& m : r.mensajes)
        err << m.texto.toStdString() << "\n";
    if (r.n == 0)
        return kSalidaUso;
    tabla = std::move(r.apuestas);
    return kSalidaBien;
}

// The current-combination mode: the result of a calculation, every bet with its horse.
int ApuestasDelCalculo(const OpcionesCalcular& o, std::vector<ApuestaConCaballo>& tabla, std::ostream& err) {
    Estado e;
    PrepararEstado(o, e, err);
    if (CalcularParaHerramienta(o, e, err) != kSalidaBien)
        return kSalidaRechazo;
    tabla = TablaEscrutinioDe(e.calculo->TablaReducidas, e.cfg.seleccion.CaballoJugado());
    return kSalidaBien;
}

int EscrutarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<ApuestaConCaballo> tabla;
    GanadoraLeida g;
    bool json = false;
    try {
        const OpcionesEscrutar o = LeerOpcionesEscrutar(args);
        g = LeerGanadora(o.ganadora);
        const OpcionesCalcular c = LeerOpcionesCalcular(o.calcular);
        json = c.json;
        if (!c.salida.empty() || !c.guardarBase.empty())
            throw ErrorUso("escrutar no admite --salida ni --guardar-base");
        if (!o.fichero.empty() && o.calcular.size() != (json ? 1u : 0u))
            throw ErrorUso("--fichero no admite opciones de calcular");
        if (!g.valida) {
            err << kAvisoEscrutar << "\n";
            return kSalidaRechazo;
        }
        const int codigo =
            o.fichero.empty() ? ApuestasDelCalculo(c, tabla, err) : ApuestasDelFichero(o.fichero, tabla, err);
        if (codigo != kSalidaBien)
            return codigo;
    } catch (const ErrorUso& ex) {
        err << ex.what() << "\n";
        return kSalidaUso;
    }
    const Escrutinio e = Escrutar(tabla, g.ganadora);
    if (json)
        EscribirJson(out, e);
    else
        out << ficheros::ResumenPremios(e).toStdString() << "\r\n";
    return kSalidaBien;
}

GanadoraLeida LeerGanadora(const std::string& texto) {
    const auto mas = texto.find('+');
    Seleccion s;
    for (int x : LeerLista(texto.substr(0, mas), kMaxNumero, "--ganadora"))
        s.NumeroMarcado[static_cast<size_t>(x)] = true;
    if (mas != std::string::npos) {
        for (int x : LeerLista(texto.substr(mas + 1), kMaxCaballo, "--ganadora"))
            s.CaballoMarcado[static_cast<size_t>(x)] = true;
    }
    const GanadoraRecogida r = RecogerGanadora(s);
    return {r.ganadora, r.valida};
}

} // namespace praxi::cli
