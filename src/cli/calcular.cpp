#include "cli/calcular.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

#include "cli/salida.h"
#include "core/importacion.h"
#include "core/trabajo_calculo.h"
#include "files/base_xml.h"
#include "files/base_xml_util.h"
#include "files/grupo_apuestas.h"
#include "files/importar_ascii.h"
#include "files/lectura.h"

namespace praxi::cli {

namespace {

// Names were checked when the options were read (RutaFichero): decoding them again is exact.
QString Ruta(const std::string& s) {
    return QFile::decodeName(QByteArray::fromStdString(s));
}

// A file the command reads is refused up front, as its reader would refuse it, with the
// reason and the path: the readers' own messages are the windows' fixed texts.
void ExigirLegible(const std::string& ruta, qint64 maximo) {
    const ficheros::FicheroAbierto f = ficheros::AbrirParaLeer(Ruta(ruta), maximo);
    if (!f.error.isEmpty())
        throw ErrorUso(f.error.toStdString());
}

void CargarBase(const std::string& ruta, Estado& e, std::ostream& err) {
    ExigirLegible(ruta, ficheros::xmlbase::kTamanoMaximoXml);
    const ficheros::LecturaBase l = ficheros::LeerBaseXML(Ruta(ruta), e.cfg);
    if (!l.error.isEmpty())
        err << ficheros::MensajeErroresBase(l.error).toStdString() << "\n";
    if (!l.baseASCII.isEmpty())
        err << ficheros::MensajeBaseASCII(l.baseASCII).toStdString() << "\n";
}

void AplicarSeleccion(const OpcionesCalcular& o, Seleccion& s) {
    if (o.numeros) {
        s.DesmarcarNumeros();
        for (int x : *o.numeros)
            s.NumeroMarcado[x] = true;
    }
    if (o.caballos) {
        s.DesmarcarCaballos();
        for (int x : *o.caballos)
            s.CaballoMarcado[x] = true;
    }
}

std::string Recortado(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Reference bets of one group: the group's own name, the BASE's bounds when the BASE names the
// group, otherwise those of the file (0 and the count for a text file).
void CargarGrupo(const GrupoApuestasCli& gr, Estado& e) {
    ParametrosFiltros& p = e.cfg.filtros;
    const int g = gr.grupo;
    const bool nombradoEnBase = !Recortado(p.NombreFicheroGrupo[g]).empty();
    const int32_t minimo = p.AciertosMinimoGrupo[g];
    const int32_t maximo = p.AciertosMaximoGrupo[g];
    const QString ruta = Ruta(gr.fichero);
    const bool xml = ruta.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    ExigirLegible(gr.fichero, xml ? ficheros::xmlbase::kTamanoMaximoXml : ficheros::kTamanoMaximoFicheroApuestas);
    if (xml) {
        const ficheros::LecturaGrupo l = ficheros::LeerGrupoXML(ruta, g, p, *e.entradas.grupos);
        if (!l.error.isEmpty())
            throw ErrorUso(l.error.toStdString());
        if (Recortado(p.NombreFicheroGrupo[g]).empty())
            throw ErrorUso("el fichero no contiene ningún grupo de apuestas con nombre: " + gr.fichero);
    } else {
        const ficheros::CargaGrupo c = ficheros::CargarGrupoTexto(ruta, g, p, *e.entradas.grupos);
        if (!c.error.isEmpty())
            throw ErrorUso(c.error.toStdString() + " (" + gr.fichero + ")");
        p.AciertosMinimoGrupo[g] = c.minimo;
        p.AciertosMaximoGrupo[g] = c.maximo;
    }
    if (nombradoEnBase) {
        p.AciertosMinimoGrupo[g] = minimo;
        p.AciertosMaximoGrupo[g] = maximo;
    }
    e.cfg.chkFiltros[kGruposApuestas] = true;
}

void MostrarMensajes(const std::vector<ficheros::MensajeImportacion>& mensajes, std::ostream& err) {
    for (const auto& m : mensajes)
        err << m.texto.toStdString() << "\n";
}

// The "Desde fichero" origin: the several-horses question is answered Yes.
void Importar(const std::string& ruta, Estado& e, std::ostream& err) {
    ExigirLegible(ruta, ficheros::kTamanoMaximoFicheroApuestas);
    ficheros::ResultadoImportacion r = ficheros::ImportarFicheroASCII(Ruta(ruta));
    MostrarMensajes(r.mensajes, err);
    if (!r.error.isEmpty() || r.n == 0)
        throw ErrorUso("no se ha importado ninguna apuesta de " + ruta);
    if (ContarCaballosDiferentes(r.AparicionesCaballo) > 1)
        UnificarCaballos(r.AparicionesCaballo);
    SistemaImportado s = ConstruirSistemaImportado(r.apuestas);
    if (s.repetidas > 0)
        err << AvisoApuestasRepetidas(s.repetidas) << "\n";
    AdoptarSistemaImportado(e, r.AparicionesNumero, r.AparicionesCaballo, std::move(s.apuestas),
                            QFileInfo(Ruta(ruta)).absoluteFilePath().toStdString());
}

void AplicarReduccion(const OpcionesCalcular& o, OpcionesReduccion& r) {
    if (o.tipo)
        r.tipo = *o.tipo;
    if (o.porcentaje) {
        r.porcentaje = *o.porcentaje;
        r.porNumero = false;
    }
    if (o.apuestas) {
        r.nColumnas = *o.apuestas;
        r.porNumero = true;
    }
    if (o.ciclos)
        r.ciclos = *o.ciclos ? 1 : 0;
    if (o.aleatorio)
        r.aleatorio = 1;
    if (o.hilos)
        r.hilos = *o.hilos;
}

// Ctrl-C stops the running job (a reduction keeps its best result). A signal handler can only
// reach a static, so the flag of the one running job is published here.
std::atomic<std::atomic<bool>*>& FlagInterrupcion() {
    static std::atomic<std::atomic<bool>*> flag{nullptr};
    return flag;
}

extern "C" void AlInterrumpir(int) {
    if (auto* f = FlagInterrupcion().load())
        f->store(true);
}

// Sets the stop flag after a number of seconds unless the calculation ends first.
class Temporizador {
public:
    Temporizador(std::optional<double> segundos, std::atomic<bool>& detener) {
        if (!segundos)
            return;
        hilo_ = std::jthread([this, s = *segundos, &detener](const std::stop_token& st) {
            std::unique_lock lock(m_);
            if (!cv_.wait_for(lock, st, std::chrono::duration<double>(s), [] { return false; }))
                if (!st.stop_requested()) {
                    vencido_.store(true);
                    detener.store(true);
                }
        });
    }
    bool Vencido() const { return vencido_.load(); }
    // The limit is the reduction's: once it ends the clock stops, so it never cuts the optimizer.
    void Parar() {
        if (hilo_.joinable()) {
            hilo_.request_stop();
            hilo_.join();
        }
    }

private:
    std::mutex m_;
    std::condition_variable_any cv_;
    std::atomic<bool> vencido_{false};
    std::jthread hilo_;
};

// What the command line shows of a calculation, and the limits it sets: the cycle limit, the
// clock (whose lapse it reports when it was the default one) and whether to optimize.
class ObservadorCli : public ObservadorCalculo {
public:
    ObservadorCli(const OpcionesCalcular& o, std::ostream& err, std::atomic<bool>& detener, Temporizador& reloj,
                  std::optional<double> porDefecto)
        : o_(o), err_(err), detener_(detener), reloj_(reloj), porDefecto_(porDefecto) {}

    void CicloTerminado(double nCiclos) override {
        if (o_.maxCiclos && nCiclos >= static_cast<double>(*o_.maxCiclos))
            detener_.store(true);
    }
    void MejorResultado(const std::vector<Combinacion>& numeros, int64_t ciclo) override {
        err_ << "Mejor resultado: " << numeros.size() << " apuestas (ciclo " << ciclo << ")" << std::endl;
    }
    void ReduccionTerminada(bool) override {
        reloj_.Parar();
        if (porDefecto_ && reloj_.Vencido())
            err_ << "AVISO: la reducción con ciclos se ha detenido al cumplirse el tiempo por defecto (" << *porDefecto_
                 << " s; --max-ciclos o --max-segundos fijan otro límite); se conserva el mejor resultado."
                 << std::endl;
    }
    bool Optimizar(bool) override { return o_.optimizar.has_value(); }
    void Optimizado(const std::vector<Combinacion>& numeros, int64_t cubiertas) override {
        err_ << "Optimizado: " << numeros.size() << " apuestas (" << cubiertas << " cubiertas)" << std::endl;
    }

private:
    const OpcionesCalcular& o_;
    std::ostream& err_;
    std::atomic<bool>& detener_;
    Temporizador& reloj_;
    std::optional<double> porDefecto_;
};

// The time after which a reduction with cycles and no limit of its own stops: 30 seconds, or the
// whole number of seconds (1..29) in PRAXILANDOR_SEGUNDOS_CICLOS, which the tests shorten.
double SegundosPorDefecto() {
    constexpr double kSegundos = 30;
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue("PRAXILANDOR_SEGUNDOS_CICLOS", &ok);
    return ok && valor >= 1 && valor < kSegundos ? valor : kSegundos;
}

void EscribirJson(std::ostream& out, const ResultadoCalculo& r, const Estado& e, bool optimizado) {
    out << "{\"iniciales\": " << r.iniciales << ", \"condicionadas\": " << r.condicionadas
        << ", \"reducidas\": " << r.reducidas;
    if (optimizado)
        out << ", \"optimizadas\": " << r.optimizadas;
    out << ", \"eliminadas\": [";
    for (int i = 0; i < kNumFiltros; ++i)
        out << (i ? ", " : "") << e.calculo->EliminadasFiltro[i];
    out << "], \"todas_presentes\": " << (e.calculo->TodasPresentes ? "true" : "false") << ", \"ciclo\": " << r.ciclo
        << ", \"ciclos\": " << static_cast<long long>(r.ciclos) << "}" << std::endl;
}

std::string Citada(const QString& ruta) {
    return "'" + QDir::toNativeSeparators(ruta).toStdString() + "'";
}

// --guardar-base, before the calculation. The command line cannot ask before it replaces a
// file: the name really written is told, and a file that the extension rule would replace
// under another name than the one given is refused, as is a given name that is not a regular
// file (/dev/full must not become /dev/full.xml).
void GuardarBase(const std::string& nombre, const Configuracion& cfg, std::ostream& out, std::ostream& err) {
    const auto fallo = [](const QString& error) {
        return ErrorUso("ERROR AL GUARDAR EL FICHERO (" + error.toStdString() + ")");
    };
    if (EsSalidaEstandar(nombre)) {
        const ficheros::DocumentoBase d = ficheros::DocumentoBaseXML(cfg);
        if (!d.error.isEmpty())
            throw fallo(d.error);
        out.write(d.bytes.constData(), d.bytes.size());
        return;
    }
    const QString dada = Ruta(nombre);
    const QString destino = ficheros::NormalizarRutaBase(dada);
    if (const QFileInfo info(dada); info.exists() && !info.isFile())
        throw ErrorUso("--guardar-base: " + Citada(dada) + " existe y no es un fichero normal");
    if (destino != dada && QFileInfo::exists(destino))
        throw ErrorUso("--guardar-base: la BASE se guardaría como " + Citada(destino) + " en lugar de " + Citada(dada) +
                       ", y " + Citada(destino) + " ya existe: no se reemplaza");
    const ficheros::Guardado g = ficheros::GuardarBaseXML(cfg, dada);
    if (!g.error.isEmpty())
        throw fallo(g.error);
    err << "BASE guardada en " << Citada(g.ruta) << "\n";
}

} // namespace

CapturaCtrlC::CapturaCtrlC(std::atomic<bool>& detener) {
    FlagInterrupcion().store(&detener);
    anterior_ = std::signal(SIGINT, AlInterrumpir);
}

CapturaCtrlC::~CapturaCtrlC() {
    std::signal(SIGINT, anterior_);
    FlagInterrupcion().store(nullptr);
}

ResultadoCalculo EjecutarCalculo(const OpcionesCalcular& o, Estado& e, std::ostream& err) {
    std::atomic<bool> detener{false};
    std::optional<CapturaCtrlC> ctrlC(std::in_place, detener);
    // Cycles repeat the reduction until stopped: without a limit, a default one ends the run.
    const bool porDefecto = e.cfg.reduccion.ciclos == 1 && !o.maxSegundos && !o.maxCiclos;
    const std::optional<double> segundos = porDefecto ? std::optional(SegundosPorDefecto()) : o.maxSegundos;
    std::shared_ptr<const Calculo> c;
    {
        Temporizador reloj(segundos, detener);
        ObservadorCli obs(o, err, detener, reloj, porDefecto ? segundos : std::nullopt);
        ParametrosCalculo p = ParametrosCalculo::Desde(e);
        p.segundosOptimizar = o.optimizar.value_or(0);
        c = praxi::EjecutarCalculo(std::move(p), obs, detener);
    }
    ctrlC.reset();
    if (!c->resumen.aviso.empty())
        e.cfg.chkFiltros[kGruposApuestas] = false;
    if (c->resumen.fin != ResultadoCalculo::Fin::Rechazado && c->resumen.fin != ResultadoCalculo::Fin::Detenido)
        AdoptarCalculo(e, c);
    return c->resumen;
}

int CalcularParaHerramienta(const OpcionesCalcular& o, Estado& e, std::ostream& err) {
    const ResultadoCalculo r = EjecutarCalculo(o, e, err);
    if (!r.aviso.empty())
        err << r.aviso << "\n";
    if (r.fin == ResultadoCalculo::Fin::Rechazado || r.fin == ResultadoCalculo::Fin::SinCondicionadas ||
        r.fin == ResultadoCalculo::Fin::Error) {
        err << r.mensaje << "\n";
        return kSalidaRechazo;
    }
    return kSalidaBien;
}

void PrepararEstado(const OpcionesCalcular& o, Estado& e, std::ostream& err) {
    if (!o.importar.empty() && (o.numeros || o.caballos))
        throw ErrorUso("--importar toma los números y el caballo del fichero: no admite --numeros ni --caballos");
    // With an imported system the BASE's own selection is skipped, as in the window.
    e.cfg.desdeFichero = !o.importar.empty();
    if (!o.base.empty())
        CargarBase(o.base, e, err);
    AplicarSeleccion(o, e.cfg.seleccion);
    for (const auto& g : o.grupos)
        CargarGrupo(g, e);
    if (!o.importar.empty())
        Importar(o.importar, e, err);
    AplicarReduccion(o, e.cfg.reduccion);
}

int Calcular(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Estado e;
    OpcionesCalcular o;
    try {
        o = LeerOpcionesCalcular(args);
        PrepararEstado(o, e, err);
        if (!o.guardarBase.empty())
            GuardarBase(o.guardarBase, e.cfg, out, err);
    } catch (const ErrorUso& ex) {
        err << ex.what() << "\n";
        return kSalidaUso;
    }

    const ResultadoCalculo r = EjecutarCalculo(o, e, err);
    if (!r.aviso.empty())
        err << r.aviso << "\n";
    if (r.fin == ResultadoCalculo::Fin::Rechazado || r.fin == ResultadoCalculo::Fin::SinCondicionadas ||
        r.fin == ResultadoCalculo::Fin::Error) {
        err << r.mensaje << "\n";
        if (o.json)
            EscribirJson(out, r, e, o.optimizar.has_value());
        return kSalidaRechazo;
    }
    const int codigo = EscribirSalida(o, r, e, out, err);
    if (o.json)
        EscribirJson(out, r, e, o.optimizar.has_value());
    return codigo;
}

int EscribirSalida(const OpcionesCalcular& o, const ResultadoCalculo& r, const Estado& e, std::ostream& out,
                   std::ostream& err) {
    if (o.salida.empty())
        return kSalidaBien;
    // A reduction stopped before its first result has no bets: say so rather than leave an
    // older file in place as if it were this run's.
    if (r.reducidas <= 0) {
        err << "ERROR: No hay apuestas generadas\n";
        return kSalidaRechazo;
    }
    return EscribirApuestas(o.salida, e.calculo->TablaReducidas, e.cfg.seleccion.CaballoJugado(), o.formato,
                            o.separador, out, err);
}

} // namespace praxi::cli
