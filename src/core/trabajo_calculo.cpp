#include "core/trabajo_calculo.h"

#include <exception>
#include <string>
#include <utility>

#include "core/disenos.h"
#include "core/optimizacion.h"

namespace praxi {

namespace {

// The optimizer's better sets, passed to the job's observer.
class PuenteOptimizador : public ObservadorOptimizacion {
public:
    explicit PuenteOptimizador(ObservadorCalculo& obs) : obs_(obs) {}
    void MejorResultado(const std::vector<Combinacion>& numeros, int64_t cubiertas) override {
        obs_.Optimizado(numeros, cubiertas);
    }

private:
    ObservadorCalculo& obs_;
};

// The older entry's reduction observer and filter callback, seen as the job's observer.
class ObservadorAdaptado : public ObservadorCalculo {
public:
    ObservadorAdaptado(ObservadorReduccion& obs, const AvisoFiltro& aviso) : obs_(obs), aviso_(aviso) {}
    void Filtrando(int filtro) override {
        if (aviso_)
            aviso_(filtro);
    }
    void Estado(std::string_view texto) override { obs_.Estado(texto); }
    void Progreso(int porcentaje) override { obs_.Progreso(porcentaje); }
    void CicloTerminado(double nCiclos) override { obs_.CicloTerminado(nCiclos); }
    void MejorResultado(const std::vector<Combinacion>& numeros, int64_t ciclo) override {
        obs_.MejorResultado(numeros, ciclo);
    }

private:
    ObservadorReduccion& obs_;
    const AvisoFiltro& aviso_;
};

void Tablas(Calculo& c, EspacioCalculo& e) {
    c.jugados = e.jugados;
    c.nApuestas = e.nApuestas;
    c.TablaCondicionadas = std::move(e.TablaCondicionadas);
    c.TablaReducidas = std::move(e.TablaReducidas);
    c.TodasPresentes = e.TodasPresentes;
    c.EliminadasFiltro = e.EliminadasFiltro;
}

} // namespace

ParametrosCalculo ParametrosCalculo::Desde(const Estado& e) {
    ParametrosCalculo p;
    p.cfg = e.cfg;
    p.grupos = *e.entradas.grupos;
    p.ApuestasImportadas = e.entradas.ApuestasImportadas;
    p.hilos = e.cfg.reduccion.hilos;
    return p;
}

Calculo Generar(ParametrosCalculo p, ObservadorCalculo& obs, const std::atomic<bool>& detener,
                const MotorGeneracion& generar) {
    Calculo c;
    c.segundosOptimizar = p.segundosOptimizar;
    EspacioCalculo e;
    e.cfg = std::move(p.cfg);
    e.cfg.reduccion.hilos = p.hilos;
    *e.entradas.grupos = p.grupos;
    e.entradas.ApuestasImportadas = std::move(p.ApuestasImportadas);
    const Comprobacion comprobacion = ComprobarCalculo(e.cfg);
    if (!comprobacion.Aceptada()) {
        c.resumen.mensaje = comprobacion.rechazo;
        return c;
    }
    c.resumen.aviso = comprobacion.aviso;
    const AvisoFiltro aviso = [&obs](int filtro) { obs.Filtrando(filtro); };
    ResultadoCalculo& r = c.resumen;
    r.condicionadas = generar ? generar(e, aviso, &detener) : GenerarYFiltrar(e, aviso, &detener);
    r.iniciales = e.nApuestas;
    if (detener.load()) {
        r = ResultadoCalculo{};
        r.fin = ResultadoCalculo::Fin::Detenido;
        return c;
    }
    if (r.condicionadas == 0) {
        r.fin = ResultadoCalculo::Fin::SinCondicionadas;
        r.mensaje = kErrorCeroApuestas;
        Tablas(c, e);
        return c;
    }
    ConstruirCondicionadas(e);
    c.reduccion = e.cfg.reduccion;
    if (NecesitaReduccion(e.cfg.reduccion)) {
        c.parametros = NormalizarOpciones(c.reduccion);
        r.fin = ResultadoCalculo::Fin::PorReducir;
    } else {
        CopiarSinReduccion(e);
        r.reducidas = r.condicionadas;
        r.optimizadas = r.condicionadas;
        r.fin = ResultadoCalculo::Fin::Copiado;
    }
    Tablas(c, e);
    return c;
}

namespace {

// On a full system (no filter, not from a file) in percentage mode, the stored design or the split
// construction when it has fewer bets than the reduction found; re-checked by the plain count.
// Nothing otherwise.
std::vector<Combinacion> DisenoMenor(const EntradaReduccion& e, size_t reducidas) {
    if (!e.TodasPresentes || e.opciones.porNumero)
        return {};
    const int garantia = kNumerosPorApuesta - e.opciones.tipo;
    std::vector<Combinacion> d = SistemaCompletoEnNumeros(e.jugados, garantia);
    if (d.empty() || d.size() >= reducidas ||
        ContarCubiertas(e.jugados, e.TablaCondicionadas, d, garantia) !=
            static_cast<int64_t>(e.TablaCondicionadas.size()))
        return {};
    return d;
}

} // namespace

ReduccionOptimizada ReducirYOptimizar(const EntradaReduccion& e, double segundosOptimizar, ObservadorCalculo& obs,
                                      std::atomic<bool>& detener, const MotorReduccion& reducir) {
    ReduccionOptimizada salida;
    salida.reduccion = reducir ? reducir(e, obs, detener) : IniciarReduccion(e, obs, detener);
    salida.reducidas = static_cast<int32_t>(salida.reduccion.TablaReducidas.size());
    const bool detenida = detener.load();
    obs.ReduccionTerminada(detenida);
    if (!salida.reduccion.registrado || !obs.Optimizar(detenida))
        return salida;
    detener.store(false);
    if (!obs.Optimizar(false))
        return salida;
    obs.Optimizando();
    PuenteOptimizador puente(obs);
    std::vector<Combinacion> diseno = DisenoMenor(e, salida.reduccion.TablaReducidas.size());
    if (!diseno.empty()) {
        puente.MejorResultado(diseno, static_cast<int64_t>(e.TablaCondicionadas.size()));
        salida.reduccion.TablaReducidas = diseno;
        salida.optimizado = true;
    }
    ResultadoOptimizacion o =
        OptimizarReduccion(EntradaOptimizacion{e.jugados, e.TablaCondicionadas, e.opciones,
                                               salida.reduccion.TablaReducidas, segundosOptimizar},
                           puente, detener);
    if (o.mejorado) {
        salida.reduccion.TablaReducidas = std::move(o.TablaReducidas);
        salida.optimizado = true;
    }
    return salida;
}

void Completar(Calculo& c, ReduccionOptimizada r) {
    ResultadoCalculo& s = c.resumen;
    s.fin = ResultadoCalculo::Fin::Reducido;
    s.ciclo = r.reduccion.ciclo;
    s.ciclos = r.reduccion.nCiclos;
    c.optimizado = r.optimizado;
    if (r.reduccion.registrado) {
        s.reducidas = r.reducidas;
        c.TablaReducidas = std::move(r.reduccion.TablaReducidas);
    }
    s.optimizadas = static_cast<int32_t>(c.TablaReducidas.size());
}

std::shared_ptr<const Calculo> EjecutarCalculo(ParametrosCalculo p, ObservadorCalculo& obs, std::atomic<bool>& detener,
                                               const MotoresCalculo& motores) {
    Calculo c;
    try {
        c = Generar(std::move(p), obs, detener, motores.generar);
        if (c.resumen.fin == ResultadoCalculo::Fin::PorReducir)
            Completar(c, ReducirYOptimizar(c.Entrada(), c.segundosOptimizar, obs, detener, motores.reducir));
    } catch (const std::exception& ex) {
        c.resumen.fin = ResultadoCalculo::Fin::Error;
        c.resumen.condicionadas = 0;
        c.resumen.mensaje = std::string("ERROR: ") + ex.what();
    }
    return std::make_shared<const Calculo>(std::move(c));
}

void AdoptarCalculo(Estado& e, std::shared_ptr<const Calculo> c) {
    // A reduction corrected its option texts; the setup shows them from now on.
    if (c->resumen.fin == ResultadoCalculo::Fin::PorReducir || c->resumen.fin == ResultadoCalculo::Fin::Reducido) {
        e.cfg.reduccion.porcentaje = c->reduccion.porcentaje;
        e.cfg.reduccion.nColumnas = c->reduccion.nColumnas;
    }
    // A reduction that recorded nothing leaves the previous result's bets in place.
    if (c->resumen.fin == ResultadoCalculo::Fin::Reducido && c->resumen.reducidas == 0) {
        auto conAnteriores = std::make_shared<Calculo>(*c);
        conAnteriores->TablaReducidas = e.calculo->TablaReducidas;
        c = std::move(conAnteriores);
    }
    e.calculo = std::move(c);
}

ResultadoCalculo CalcularCombinacion(Estado& e, ObservadorReduccion& obs, std::atomic<bool>& detener,
                                     const AvisoFiltro& aviso) {
    ObservadorAdaptado adaptado(obs, aviso);
    const std::shared_ptr<const Calculo> c = EjecutarCalculo(ParametrosCalculo::Desde(e), adaptado, detener);
    if (!c->resumen.aviso.empty())
        e.cfg.chkFiltros[kGruposApuestas] = false;
    if (c->resumen.fin != ResultadoCalculo::Fin::Rechazado && c->resumen.fin != ResultadoCalculo::Fin::Detenido)
        AdoptarCalculo(e, c);
    return c->resumen;
}

} // namespace praxi
