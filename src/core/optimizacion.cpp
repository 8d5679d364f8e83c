// The optimizer's conductor: one search per thread, run in stretches of moves (epochs). Between
// two epochs, on the calling thread, the best set any search reached is re-checked and reported,
// and a search working on more bets than the leader takes the leader's set: independent
// searches that share the best result. Each search has its own generator, seeded from the seed
// and its index, and an epoch is a fixed number of moves, so a seed, a thread count and a move
// limit always give the same result. With one thread the search is the plain single search.
#include <algorithm>
#include <bit>
#include <memory>
#include <thread>

#include "core/optimizacion.h"
#include "core/optimizacion_busqueda.h"

namespace praxi {

namespace {

using optimizacion::Busqueda;
using optimizacion::Reloj;
using optimizacion::Tablero;

constexpr auto kIntervaloProgreso = std::chrono::milliseconds(200);
// Rank lookups per search and epoch: a few milliseconds of work, so that sharing is frequent and
// a thread's start costs nothing beside it.
constexpr int64_t kTrabajoPorEpoca = int64_t{1} << 22;
// Each search holds four counters per possible bet (12 MB at 31 numbers).
constexpr int kMaxBusquedas = 16;

int Busquedas(int hilos) {
    if (hilos <= 0)
        hilos = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hilos, 1, kMaxBusquedas);
}

class Conductor {
public:
    Conductor(const EntradaOptimizacion& e, ObservadorOptimizacion& obs, std::atomic<bool>& detener)
        : e_(e), obs_(obs), detener_(detener) {}
    ResultadoOptimizacion Ejecutar();

private:
    bool Preparar();
    void Epoca();
    bool Terminado() const;
    void Recoger(bool final);
    void Compartir();
    size_t Lider() const;
    void Informar(const std::vector<uint32_t>& mascaras, int64_t sinCubrir);
    std::vector<Combinacion> Numeros(const std::vector<uint32_t>& mascaras) const;

    const EntradaOptimizacion& e_;
    ObservadorOptimizacion& obs_;
    std::atomic<bool>& detener_;
    std::unique_ptr<Tablero> t_ = std::make_unique<Tablero>();
    std::vector<std::unique_ptr<Busqueda>> busquedas_;
    int64_t movimientosPorEpoca_ = 0;
    int64_t movimientosHechos_ = 0; // per search
    int64_t sinCubrirInformado_ = 0;
    Reloj::time_point inicio_ = Reloj::now(), fin_ = inicio_, ultimoProgreso_ = inicio_;
    ResultadoOptimizacion r_;
};

bool Conductor::Preparar() {
    t_->k = kNumerosPorApuesta - std::clamp(e_.opciones.tipo, 0, 4);
    if (!optimizacion::ConstruirTablero(*t_, e_.jugados, e_.TablaCondicionadas, e_.TablaReducidas))
        return false;
    const auto total = static_cast<int64_t>(t_->condicionadas.size());
    Generador semillas(e_.semilla);
    if (e_.opciones.aleatorio)
        semillas.SembrarReloj();
    const int cuantas = Busquedas(e_.opciones.hilos);
    for (int i = 0; i < cuantas; ++i) {
        // The first search keeps the seed itself, so one thread repeats the single search.
        const uint64_t semilla = i == 0 ? semillas.Estado() : semillas.Siguiente();
        busquedas_.push_back(std::make_unique<Busqueda>(*t_, semilla));
    }
    const int64_t sinCubrir = busquedas_.front()->SinCubrir();
    if (e_.opciones.porNumero) {
        t_->tamanoFijo = sinCubrir > 0;
        t_->maxSinCubrir = 0;
    } else {
        const int64_t pct = std::clamp(e_.opciones.porcentaje, 0, 100);
        t_->maxSinCubrir = total - (pct * total + 99) / 100;
    }
    r_.cubiertas = total - sinCubrir;
    sinCubrirInformado_ = sinCubrir;
    movimientosPorEpoca_ = std::max<int64_t>(64, kTrabajoPorEpoca / t_->costeMovimiento);
    return true;
}

void Conductor::Epoca() {
    int64_t movimientos = movimientosPorEpoca_;
    if (e_.maxMovimientos > 0)
        movimientos = std::min(movimientos, e_.maxMovimientos - movimientosHechos_);
    movimientosHechos_ += movimientos;
    const bool conReloj = e_.segundos > 0;
    {
        std::vector<std::jthread> hilos;
        hilos.reserve(busquedas_.size());
        for (size_t i = 1; i < busquedas_.size(); ++i)
            hilos.emplace_back(
                [this, i, movimientos, conReloj] { busquedas_[i]->Correr(movimientos, fin_, conReloj, detener_); });
        busquedas_.front()->Correr(movimientos, fin_, conReloj, detener_);
    }
}

bool Conductor::Terminado() const {
    if (detener_.load() || (e_.segundos > 0 && Reloj::now() >= fin_) ||
        (e_.maxMovimientos > 0 && movimientosHechos_ >= e_.maxMovimientos))
        return true;
    return std::any_of(busquedas_.begin(), busquedas_.end(), [](const auto& b) { return b->Terminada(); });
}

// The best set any search reached, when it beats what was reported (the first search of equals).
// In number mode a better share is reported a few times a second and at the end.
void Conductor::Recoger(bool final) {
    const Busqueda* mejor = nullptr;
    for (const auto& b : busquedas_) {
        if (b->Mejor().empty())
            continue;
        const bool antes = mejor == nullptr || (t_->tamanoFijo ? b->MejorSinCubrir() < mejor->MejorSinCubrir()
                                                               : b->TamanoMejor() < mejor->TamanoMejor());
        if (antes)
            mejor = b.get();
    }
    if (mejor == nullptr)
        return;
    if (t_->tamanoFijo) {
        const bool aTiempo = final || Reloj::now() - ultimoProgreso_ >= kIntervaloProgreso;
        if (aTiempo && mejor->MejorSinCubrir() < sinCubrirInformado_) {
            sinCubrirInformado_ = mejor->MejorSinCubrir();
            Informar(mejor->Mejor(), mejor->MejorSinCubrir());
        }
    } else if (mejor->TamanoMejor() < r_.TablaReducidas.size()) {
        Informar(mejor->Mejor(), mejor->MejorSinCubrir());
    }
}

// The search on the fewest bets (then the fewest uncovered; the first of equals).
size_t Conductor::Lider() const {
    size_t lider = 0;
    for (size_t i = 1; i < busquedas_.size(); ++i) {
        const Busqueda& b = *busquedas_[i];
        const Busqueda& l = *busquedas_[lider];
        if (b.Elegidas().size() < l.Elegidas().size() ||
            (b.Elegidas().size() == l.Elegidas().size() && b.SinCubrir() < l.SinCubrir()))
            lider = i;
    }
    return lider;
}

// A search left behind on more bets than the leader continues from the leader's set; searches
// on as many bets keep their own paths. In number mode every search has the same size.
void Conductor::Compartir() {
    const Busqueda& lider = *busquedas_[Lider()];
    for (const auto& b : busquedas_)
        if (b->Elegidas().size() > lider.Elegidas().size())
            b->Adoptar(lider.Elegidas());
}

std::vector<Combinacion> Conductor::Numeros(const std::vector<uint32_t>& mascaras) const {
    std::vector<Combinacion> filas(mascaras.size());
    for (size_t i = 0; i < mascaras.size(); ++i) {
        int s = 0;
        for (uint32_t m = mascaras[i]; m != 0; m &= m - 1)
            filas[i][s++] = e_.jugados.numero[std::countr_zero(m) + 1];
    }
    return filas;
}

// Re-checks a better set by the plain count and reports it; a set that fails is never shown.
void Conductor::Informar(const std::vector<uint32_t>& mascaras, int64_t sinCubrir) {
    std::vector<Combinacion> filas = Numeros(mascaras);
    const int64_t cubiertas = ContarCubiertas(e_.jugados, e_.TablaCondicionadas, filas, t_->k);
    if (cubiertas != r_.total - sinCubrir || (!t_->tamanoFijo && r_.total - cubiertas > t_->maxSinCubrir))
        return;
    if (filas.size() > r_.TablaReducidas.size() ||
        (filas.size() == r_.TablaReducidas.size() && cubiertas <= r_.cubiertas))
        return;
    r_.TablaReducidas = std::move(filas);
    r_.cubiertas = cubiertas;
    r_.mejorado = true;
    r_.segundosMejor = std::chrono::duration<double>(Reloj::now() - inicio_).count();
    obs_.MejorResultado(r_.TablaReducidas, cubiertas);
}

ResultadoOptimizacion Conductor::Ejecutar() {
    r_.TablaReducidas = e_.TablaReducidas;
    r_.total = static_cast<int64_t>(e_.TablaCondicionadas.size());
    const int n = e_.jugados.n;
    if (r_.total == 0 || n < kNumerosPorApuesta || n > 31 || e_.TablaReducidas.empty() || !Preparar())
        return r_;
    fin_ = inicio_ + std::chrono::duration_cast<Reloj::duration>(std::chrono::duration<double>(e_.segundos));
    bool terminado = false;
    while (!terminado) {
        Epoca();
        terminado = Terminado();
        Recoger(terminado);
        if (terminado)
            break;
        if (!t_->tamanoFijo)
            Compartir();
        if (Reloj::now() - ultimoProgreso_ >= kIntervaloProgreso) {
            ultimoProgreso_ = Reloj::now();
            const Busqueda& lider = *busquedas_[Lider()];
            obs_.Progreso(static_cast<int32_t>(lider.Elegidas().size()), lider.SinCubrir());
        }
    }
    for (const auto& b : busquedas_)
        r_.movimientos += b->Movimientos();
    return r_;
}

} // namespace

ResultadoOptimizacion OptimizarReduccion(const EntradaOptimizacion& e, ObservadorOptimizacion& obs,
                                         std::atomic<bool>& detener) {
    return Conductor(e, obs, detener).Ejecutar();
}

} // namespace praxi
