#include "core/calculo.h"

#include <stdexcept>

#include "core/combinatoria.h"

namespace praxi {

namespace {

std::string Recortar(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Positions of an imported bet: the first position holding each number.
Combinacion APosiciones(const Combinacion& numeros, const NumerosJugados& nj) {
    std::array<uint8_t, kMaxNumero + 1> posicion{};
    for (int p = nj.n; p >= 1; --p)
        posicion[nj.numero[p]] = static_cast<uint8_t>(p);
    Combinacion r{};
    for (int s = 0; s < kNumerosPorApuesta; ++s) {
        const int x = numeros[s];
        if (x < 1 || x > kMaxNumero || posicion[x] == 0)
            throw std::runtime_error("el sistema importado tiene números que no están marcados");
        r[s] = posicion[x];
    }
    return r;
}

} // namespace

Comprobacion ComprobarCalculo(Configuracion& cfg) {
    Comprobacion c;
    if (cfg.seleccion.ContarNumeros() < kNumerosPorApuesta) {
        c.rechazo = kAvisoMinimoNumeros;
        return c;
    }
    if (cfg.seleccion.ContarCaballos() != 1) {
        c.rechazo = kAvisoUnCaballo;
        return c;
    }
    if (cfg.chkFiltros[kGruposApuestas]) {
        for (int g = 1; g <= kNumGruposApuestas; ++g) {
            if (!Recortar(cfg.filtros.NombreFicheroGrupo[g]).empty() && cfg.filtros.NumeroApuestasGrupo[g] == 0) {
                c.aviso = "AVISO: El grupo " + std::to_string(g) +
                          " del filtro (GRUPOS de APUESTAS) no tiene cargadas las Apuestas, tiene que cargarlas "
                          "manualmente entrando en la pantalla del filtro.\r\nEl filtro no será tenido en cuenta al "
                          "condicionar.";
                cfg.chkFiltros[kGruposApuestas] = false;
                break;
            }
        }
    }
    return c;
}

std::vector<Combinacion> GenerarCombinaciones(int n) {
    std::vector<Combinacion> t;
    if (n < kNumerosPorApuesta)
        return t;
    t.reserve(static_cast<size_t>(Binomial(n, kNumerosPorApuesta)));
    Combinacion c{};
    for (c[0] = 1; c[0] <= n - 5; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= n - 4; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= n - 3; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= n - 2; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= n - 1; ++c[4])
                        for (c[5] = c[4] + 1; c[5] <= n; ++c[5])
                            t.push_back(c);
    return t;
}

int32_t GenerarYFiltrar(EspacioCalculo& e, const AvisoFiltro& aviso, const std::atomic<bool>* detener) {
    e.jugados = NumerosJugados::Desde(e.cfg.seleccion);
    e.TablaCondicionadas.clear();
    e.TablaCondicionadas.shrink_to_fit();
    if (e.cfg.desdeFichero) {
        e.TablaApuestas.resize(e.entradas.ApuestasImportadas.size());
        for (size_t i = 0; i < e.entradas.ApuestasImportadas.size(); ++i)
            e.TablaApuestas[i] = APosiciones(e.entradas.ApuestasImportadas[i], e.jugados);
    } else {
        e.TablaApuestas = GenerarCombinaciones(e.jugados.n);
    }
    e.nApuestas = static_cast<int32_t>(e.TablaApuestas.size());
    if (detener != nullptr && detener->load(std::memory_order_relaxed))
        return 0;
    e.ApuestaEliminada.assign(e.TablaApuestas.size(), 0);
    ContextoFiltros c{e.TablaApuestas, e.jugados, e.ApuestaEliminada};
    const int32_t quitadas =
        AplicarFiltros(e.cfg.chkFiltros, e.cfg.filtros, *e.entradas.grupos, c, e.EliminadasFiltro, aviso, detener);
    e.TodasPresentes = !e.cfg.desdeFichero && quitadas == 0;
    return e.nApuestas - quitadas;
}

void ConstruirCondicionadas(EspacioCalculo& e) {
    std::vector<Combinacion> cond;
    size_t quedan = 0;
    for (uint8_t x : e.ApuestaEliminada)
        quedan += x == 0 ? 1 : 0;
    cond.reserve(quedan);
    for (size_t i = 0; i < e.TablaApuestas.size(); ++i)
        if (e.ApuestaEliminada[i] == 0)
            cond.push_back(e.TablaApuestas[i]);
    e.TablaCondicionadas = std::move(cond);
    std::vector<Combinacion>().swap(e.TablaApuestas);
    std::vector<uint8_t>().swap(e.ApuestaEliminada);
}

void CopiarSinReduccion(EspacioCalculo& e) {
    e.TablaReducidas.resize(e.TablaCondicionadas.size());
    for (size_t i = 0; i < e.TablaCondicionadas.size(); ++i)
        for (int s = 0; s < kNumerosPorApuesta; ++s)
            e.TablaReducidas[i][s] = e.jugados.numero[e.TablaCondicionadas[i][s]];
}

void CambiarCalculo(Estado& e, const std::function<void(Calculo&)>& cambio) {
    auto nuevo = std::make_shared<Calculo>(*e.calculo);
    cambio(*nuevo);
    e.calculo = std::move(nuevo);
}

EntradaReduccion PrepararReduccion(EspacioCalculo& e) {
    return EntradaReduccion{e.jugados, e.TablaCondicionadas, e.TodasPresentes, NormalizarOpciones(e.cfg.reduccion)};
}

} // namespace praxi
