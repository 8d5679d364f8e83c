#include "cli/orden_imprimir.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <ostream>
#include <unistd.h>

#include "cli/calcular.h"
#include "cli/salida.h"
#include "files/formato.h"
#include "print/boletos.h"
#include "print/informe.h"
#include "print/pdf.h"

namespace praxi::cli {

namespace {

constexpr const char* kUsoImprimir =
    "uso: praxilandor-cli imprimir boletos|informe [opciones de calcular | --importar FICHERO] --pdf FICHERO\n"
    "                          [--margenes L,T] [--apuestas-por-boleto K]\n"
    "                          [--sin-cabecera] [--sin-marcas] [--sin-caballo] [--sin-info]\n";

// The options of printing; the others go to the calculation.
struct OpcionesImprimir {
    bool boletos = true;
    std::string pdf;
    QPoint margenes{1000, 1000};
    int porBoleto = impresion::kBloquesBoleto;
    impresion::OpcionesBoleto boleto;
    bool deBoletos = false; // a slip-only option was given
    std::vector<std::string> calcular;
};

QPoint Margenes(const std::string& s) {
    constexpr int kLimite = 100000; // twips: about 1.75 metres, beyond any paper
    const auto coma = s.find(',');
    if (coma == std::string::npos)
        throw ErrorUso("--margenes espera IZQUIERDO,SUPERIOR en twips");
    return {static_cast<int>(EnteroEn(s.substr(0, coma), "--margenes", -kLimite, kLimite)),
            static_cast<int>(EnteroEn(s.substr(coma + 1), "--margenes", -kLimite, kLimite))};
}

OpcionesImprimir LeerOpciones(const std::vector<std::string>& args) {
    if (args.empty() || (args[0] != "boletos" && args[0] != "informe"))
        throw ErrorUso(kUsoImprimir);
    OpcionesImprimir o;
    o.boletos = args[0] == "boletos";
    for (Argumentos arg(args, 1); arg.Siguiente();) {
        const std::string& a = arg.Opcion();
        if (a == "--pdf") {
            o.pdf = arg.Fichero();
        } else if (a == "--margenes") {
            o.margenes = Margenes(arg.Valor());
            o.deBoletos = true;
        } else if (a == "--apuestas-por-boleto") {
            o.porBoleto = static_cast<int>(EnteroEn(arg.Valor(), a, 1, impresion::kBloquesBoleto));
            o.deBoletos = true;
        } else if (a == "--sin-cabecera" || a == "--sin-marcas" || a == "--sin-caballo" || a == "--sin-info") {
            arg.Bandera();
            (a == "--sin-cabecera"  ? o.boleto.cabecera
             : a == "--sin-marcas"  ? o.boleto.marcas
             : a == "--sin-caballo" ? o.boleto.caballo
                                    : o.boleto.info) = false;
            o.deBoletos = true;
        } else {
            o.calcular.push_back(a);
        }
    }
    if (o.pdf.empty())
        throw ErrorUso("imprimir necesita --pdf FICHERO");
    if (!o.boletos && o.deBoletos)
        throw ErrorUso("informe no admite las opciones de los boletos");
    return o;
}

// The name the slip's footer prints: the BASE file, the imported file, or a new combination.
QString NombreBase(const OpcionesCalcular& c) {
    if (!c.importar.empty())
        return QFileInfo(RutaFichero(c.importar, "--importar")).fileName();
    if (!c.base.empty())
        return QFileInfo(RutaFichero(c.base, "--base")).fileName();
    return QStringLiteral("Sin guardar.xml");
}

std::vector<impresion::ApuestaImpresa> ApuestasReducidas(const Estado& e) {
    const auto caballo = static_cast<uint8_t>(e.cfg.seleccion.CaballoJugado());
    std::vector<impresion::ApuestaImpresa> v;
    v.reserve(e.calculo->TablaReducidas.size());
    for (const Combinacion& c : e.calculo->TablaReducidas)
        v.push_back({c, caballo});
    return v;
}

// "Boleto 1.234 de 122.714" on the terminal, rewritten in place a few times a second; nothing when
// the messages go to a file or a pipe.
class ProgresoTerminal {
public:
    ProgresoTerminal(std::ostream& err, bool boletos)
        : err_(err), activo_(&err == &std::cerr && isatty(STDERR_FILENO) == 1), que_(boletos ? "Boleto " : "Página ") {}
    ~ProgresoTerminal() {
        if (escrito_)
            err_ << "\r\033[K" << std::flush;
    }
    ProgresoTerminal(const ProgresoTerminal&) = delete;
    ProgresoTerminal& operator=(const ProgresoTerminal&) = delete;

    void operator()(int32_t hechas, int32_t total) {
        if (!activo_)
            return;
        const auto ahora = std::chrono::steady_clock::now();
        if (hechas < total && ahora - ultimo_ < std::chrono::milliseconds(200))
            return;
        ultimo_ = ahora;
        escrito_ = true;
        err_ << "\r" << que_ << ficheros::FormatoMiles(hechas).toStdString() << " de "
             << ficheros::FormatoMiles(total).toStdString() << std::flush;
    }

private:
    std::ostream& err_;
    bool activo_;
    const char* que_;
    bool escrito_ = false;
    std::chrono::steady_clock::time_point ultimo_{};
};

ficheros::Resultado Pintar(const OpcionesImprimir& o, const std::vector<impresion::ApuestaImpresa>& apuestas,
                           QPagedPaintDevice& d, const impresion::Seguimiento& s) {
    if (!o.boletos) {
        const auto n = static_cast<int64_t>(apuestas.size());
        return impresion::ImprimirInforme(d, apuestas, {impresion::TextoCabecera(n), {}, impresion::LogoPorDefecto()},
                                          s);
    }
    impresion::TrabajoBoletos t;
    t.apuestas = &apuestas;
    t.porBoleto = o.porBoleto;
    t.margenes = o.margenes;
    t.opciones = o.boleto;
    int64_t p = 0;
    return impresion::ImprimirBoletos(d, t, p,
                                      impresion::NumeroBoletos(static_cast<int64_t>(apuestas.size()), o.porBoleto), s);
}

int Imprimir(const OpcionesImprimir& o, const std::vector<impresion::ApuestaImpresa>& apuestas, std::ostream& out,
             std::ostream& err) {
    // Painting text needs a GUI application; the command line has none of its own.
    int argc = 3;
    char nombre[] = "praxilandor-cli";
    char opcion[] = "-platform";
    char plataforma[] = "offscreen";
    char* argv[] = {nombre, opcion, plataforma, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QGuiApplication>(argc, argv);
    std::atomic<bool> detener{false};
    ficheros::Resultado r;
    const bool estandar = EsSalidaEstandar(o.pdf);
    {
        const CapturaCtrlC ctrlC(detener);
        ProgresoTerminal progreso(err, o.boletos);
        impresion::Seguimiento s;
        s.parada = &detener;
        s.progreso = [&progreso](int32_t hechas, int32_t total) { progreso(hechas, total); };
        const auto pintar = [&](QPagedPaintDevice& d) { return Pintar(o, apuestas, d, s); };
        if (estandar) {
            DispositivoFlujo salida(out);
            r = impresion::PintarPdf(salida, pintar);
        } else {
            r = impresion::EscribirPdf(RutaFichero(o.pdf, "--pdf"), pintar);
        }
    }
    if (r.error == impresion::kImpresionDetenida) {
        // The document is written whole or not at all: an interrupted one leaves no file behind.
        err << "Impresión interrumpida (Ctrl-C): "
            << (estandar ? std::string("el documento en la salida estándar está incompleto")
                         : "no se ha escrito " + o.pdf)
            << "\n";
        return kSalidaInterrumpida;
    }
    if (!r.Correcto()) {
        err << "ERROR: " << r.error.toStdString() << "\n";
        return kSalidaUso;
    }
    // With the document on standard output, the count goes with the messages.
    (estandar ? err : out) << (o.boletos ? impresion::NumeroBoletos(static_cast<int64_t>(apuestas.size()), o.porBoleto)
                                         : impresion::BoletosInforme(static_cast<int64_t>(apuestas.size())))
                           << " boletos de " << apuestas.size() << " apuestas en "
                           << (estandar ? std::string("la salida estándar") : o.pdf) << "\n";
    return kSalidaBien;
}

} // namespace

int ImprimirOrden(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Estado e;
    OpcionesImprimir o;
    OpcionesCalcular c;
    try {
        o = LeerOpciones(args);
        c = LeerOpcionesCalcular(o.calcular);
        if (!c.salida.empty() || c.json || !c.guardarBase.empty())
            throw ErrorUso("imprimir no admite --salida, --json ni --guardar-base");
        o.boleto.nombreBase = NombreBase(c);
        PrepararEstado(c, e, err);
    } catch (const ErrorUso& ex) {
        err << ex.what() << (std::string(ex.what()).ends_with('\n') ? "" : "\n");
        return kSalidaUso;
    }
    if (CalcularParaHerramienta(c, e, err) != kSalidaBien)
        return kSalidaRechazo;
    // As the windows' openers: nothing to print without bets.
    if (e.calculo->TablaReducidas.empty()) {
        err << "ERROR: No hay apuestas generadas\n";
        return kSalidaRechazo;
    }
    return Imprimir(o, ApuestasReducidas(e), out, err);
}

} // namespace praxi::cli
