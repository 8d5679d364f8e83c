#include <ostream>

#include "cli/calcular.h"
#include "cli/herramientas.h"
#include "core/analisis.h"
#include "files/informes_herramientas.h"

namespace praxi::cli {

namespace {

void EscribirJson(std::ostream& out, const Analisis& a) {
    out << "{\"apuestas\": " << a.apuestas << ", \"numeros\": {";
    for (int x = 1; x <= kMaxNumero; ++x)
        out << (x > 1 ? ", " : "") << '"' << x << "\": " << a.FrecuenciaNumero[static_cast<size_t>(x)];
    out << "}, \"caballos\": {";
    for (int h = 1; h <= kMaxCaballo; ++h)
        out << (h > 1 ? ", " : "") << '"' << h << "\": " << a.FrecuenciaCaballo[static_cast<size_t>(h)];
    out << "}}" << std::endl;
}

} // namespace

int AnalizarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Estado e;
    OpcionesCalcular o;
    try {
        o = LeerOpcionesCalcular(args);
        if (!o.salida.empty() || !o.guardarBase.empty())
            throw ErrorUso("analizar no admite --salida ni --guardar-base");
        PrepararEstado(o, e, err);
    } catch (const ErrorUso& ex) {
        err << ex.what() << "\n";
        return kSalidaUso;
    }
    if (CalcularParaHerramienta(o, e, err) != kSalidaBien)
        return kSalidaRechazo;
    // As the window's opener: no analysis without bets.
    if (e.calculo->TablaReducidas.empty()) {
        err << "ERROR: No hay apuestas generadas\n";
        return kSalidaRechazo;
    }
    const Analisis a = Analizar(e.calculo->TablaReducidas, e.cfg.seleccion.CaballoJugado());
    if (o.json)
        EscribirJson(out, a);
    else
        out << ficheros::InformeAnalisis(a).toStdString();
    return kSalidaBien;
}

} // namespace praxi::cli
