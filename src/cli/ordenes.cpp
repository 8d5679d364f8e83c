#include <QFileInfo>
#include <ostream>

#include "cli/calcular.h"
#include "core/combinatoria.h"
#include "files/importar_ascii.h"
#include "files/informes.h"

namespace praxi::cli {

namespace {

std::string Lista(const std::array<int32_t, kMaxNumero + 1>& cuenta, int maximo) {
    std::string s;
    for (int x = 1; x <= maximo; ++x)
        if (cuenta[x] > 0)
            s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

} // namespace

int ImportarOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "uso: praxilandor-cli importar FICHERO\n";
        return kSalidaUso;
    }
    QString ruta;
    try {
        ruta = RutaFichero(args[0], "importar");
    } catch (const ErrorUso& ex) {
        err << ex.what() << "\n";
        return kSalidaUso;
    }
    const ficheros::ResultadoImportacion r = ficheros::ImportarFicheroASCII(ruta);
    for (const auto& m : r.mensajes)
        err << m.texto.toStdString() << "\n";
    if (!r.error.isEmpty() || r.n == 0)
        return kSalidaRechazo;
    const SistemaImportado s = ConstruirSistemaImportado(r.apuestas);
    std::array<int32_t, kMaxNumero + 1> caballos{};
    for (int x = 1; x <= kMaxCaballo; ++x)
        caballos[x] = r.AparicionesCaballo[x];
    out << "Apuestas leídas: " << r.n << "\n"
        << "Apuestas distintas: " << s.apuestas.size() << "\n"
        << "Números: " << Lista(r.AparicionesNumero, kMaxNumero) << "\n"
        << "Caballos: " << Lista(caballos, kMaxCaballo) << "\n";
    return kSalidaBien;
}

int Informe(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || (args[0] != "resumen" && args[0] != "eliminadas")) {
        err << "uso: praxilandor-cli informe resumen|eliminadas [opciones de calcular]\n";
        return kSalidaUso;
    }
    Estado e;
    OpcionesCalcular o;
    try {
        o = LeerOpcionesCalcular({args.begin() + 1, args.end()});
        // A report writes only its text: these would be accepted and silently not done.
        if (!o.salida.empty() || o.json || !o.guardarBase.empty())
            throw ErrorUso("informe no admite --salida, --json ni --guardar-base");
        PrepararEstado(o, e, err);
    } catch (const ErrorUso& ex) {
        err << ex.what() << "\n";
        return kSalidaUso;
    }
    ficheros::DatosInforme d(e.cfg);
    d.nombreBase =
        o.base.empty() ? QStringLiteral("Sin guardar.xml") : QFileInfo(RutaFichero(o.base, "--base")).fileName();
    d.desdeFichero = e.cfg.desdeFichero;
    d.rutaFicheroASCII = QString::fromStdString(e.cfg.ficheroASCII);
    d.nApuestasImportadas = static_cast<int32_t>(e.entradas.ApuestasImportadas.size());
    // Before a calculation the counters show every bet of the marks (none without a horse).
    const Seleccion& sel = e.cfg.seleccion;
    d.condicionadas = sel.ContarCaballos() > 0 ? Binomial(sel.ContarNumeros(), kNumerosPorApuesta) : 0;
    // Without an accepted selection the report shows the setup as it stands before "Calcular".
    const Comprobacion comprobacion = ComprobarCalculo(e.cfg);
    if (!comprobacion.aviso.empty())
        err << comprobacion.aviso << "\n";
    if (comprobacion.Aceptada()) {
        const ResultadoCalculo r = EjecutarCalculo(o, e, err);
        if (r.fin == ResultadoCalculo::Fin::SinCondicionadas || r.fin == ResultadoCalculo::Fin::Error)
            err << r.mensaje << "\n";
        d.condicionadas = r.condicionadas;
        d.reducidas = r.reducidas;
        d.nApuestas = e.calculo->nApuestas;
        d.EliminadasFiltro = e.calculo->EliminadasFiltro;
    }
    out << (args[0] == "resumen" ? ficheros::TextoResumen(d) : ficheros::TextoInformeEliminadas(d)).toStdString();
    return kSalidaBien;
}

} // namespace praxi::cli
