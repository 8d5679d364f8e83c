#include "cli/calcular.h"

#include <QFileInfo>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <ostream>
#include <thread>

#include "files/base_xml.h"

namespace praxi::cli {

namespace {

QString Ruta(const std::string& s) { return QString::fromStdString(s); }

void ExigirLegible(const std::string& ruta) {
    const QFileInfo info(Ruta(ruta));
    if (!info.exists() || !info.isFile() || !info.isReadable())
        throw ErrorUso("no se puede leer el fichero: " + ruta);
}

void CargarBase(const std::string& ruta, Estado& e, std::ostream& err) {
    ExigirLegible(ruta);
    const ficheros::LecturaBase l = ficheros::LeerBaseXML(Ruta(ruta), e.cfg);
    if (!l.errores.isEmpty())
        err << ficheros::MensajeErroresBase(l.errores).toStdString() << "\n";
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
}

// Ctrl-C stops a running reduction and keeps its best result. A signal handler can only
// reach a static, so the flag of the one running calculation is published here.
std::atomic<std::atomic<bool>*>& FlagInterrupcion() {
    static std::atomic<std::atomic<bool>*> flag{nullptr};
    return flag;
}

extern "C" void AlInterrumpir(int) {
    if (auto* f = FlagInterrupcion().load())
        f->store(true);
}

class ObservadorCli : public ObservadorReduccion {
public:
    ObservadorCli(std::ostream& err, std::atomic<bool>& detener, std::optional<long long> maxCiclos)
        : err_(err), detener_(detener), maxCiclos_(maxCiclos) {}

    void CicloTerminado(double nCiclos) override {
        if (maxCiclos_ && nCiclos >= static_cast<double>(*maxCiclos_))
            detener_.store(true);
    }
    void MejorResultado(const std::vector<Combinacion>& numeros, int64_t ciclo) override {
        err_ << "Mejor resultado: " << numeros.size() << " apuestas (ciclo " << ciclo << ")" << std::endl;
    }

private:
    std::ostream& err_;
    std::atomic<bool>& detener_;
    std::optional<long long> maxCiclos_;
};

// Sets the stop flag after a number of seconds unless the calculation ends first.
class Temporizador {
public:
    Temporizador(std::optional<double> segundos, std::atomic<bool>& detener) {
        if (!segundos)
            return;
        hilo_ = std::jthread([this, s = *segundos, &detener](std::stop_token st) {
            std::unique_lock lock(m_);
            if (!cv_.wait_for(lock, st, std::chrono::duration<double>(s), [] { return false; }))
                if (!st.stop_requested())
                    detener.store(true);
        });
    }

private:
    std::mutex m_;
    std::condition_variable_any cv_;
    std::jthread hilo_;
};

void EscribirJson(std::ostream& out, const ResultadoCalculo& r, const Estado& e) {
    out << "{\"iniciales\": " << r.iniciales << ", \"condicionadas\": " << r.condicionadas
        << ", \"reducidas\": " << r.reducidas << ", \"eliminadas\": [";
    for (int i = 0; i < kNumFiltros; ++i)
        out << (i ? ", " : "") << e.EliminadasFiltro[i];
    out << "], \"todas_presentes\": " << (e.TodasPresentes ? "true" : "false") << ", \"ciclo\": " << r.ciclo
        << ", \"ciclos\": " << static_cast<long long>(r.ciclos) << "}" << std::endl;
}

} // namespace

void PrepararEstado(const OpcionesCalcular& o, Estado& e, std::ostream& err) {
    if (!o.base.empty())
        CargarBase(o.base, e, err);
    AplicarSeleccion(o, e.cfg.seleccion);
    AplicarReduccion(o, e.cfg.reduccion);
}

int Calcular(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Estado e;
    OpcionesCalcular o;
    try {
        o = LeerOpcionesCalcular(args);
        PrepararEstado(o, e, err);
        if (!o.guardarBase.empty()) {
            QString error;
            if (ficheros::GuardarBaseXML(e.cfg, Ruta(o.guardarBase), &error).isEmpty())
                throw ErrorUso("ERROR AL GUARDAR EL FICHERO (" + error.toStdString() + ")");
        }
    } catch (const ErrorUso& ex) {
        err << ex.what() << "\n";
        return kSalidaUso;
    }

    std::atomic<bool> detener{false};
    ObservadorCli obs(err, detener, o.maxCiclos);
    FlagInterrupcion().store(&detener);
    const auto anterior = std::signal(SIGINT, AlInterrumpir);
    ResultadoCalculo r;
    {
        Temporizador reloj(o.maxSegundos, detener);
        r = CalcularCombinacion(e, obs, detener);
    }
    std::signal(SIGINT, anterior);
    FlagInterrupcion().store(nullptr);

    if (!r.aviso.empty())
        err << r.aviso << "\n";
    if (r.fin == ResultadoCalculo::Fin::Rechazado || r.fin == ResultadoCalculo::Fin::SinCondicionadas ||
        r.fin == ResultadoCalculo::Fin::Error) {
        err << r.mensaje << "\n";
        if (o.json)
            EscribirJson(out, r, e);
        return kSalidaRechazo;
    }
    if (o.json)
        EscribirJson(out, r, e);
    return kSalidaBien;
}

} // namespace praxi::cli
