// The cycle driver. Workers claim cycles in order; the worker of cycle c takes the scan order of
// cycle c - 1, shuffles its own copy with the seed of cycle c and publishes it, then runs the
// cycle. Results are committed strictly in cycle order on whichever worker completes the next
// one, exactly as one thread would meet them: the same recorded results, cycle numbers and
// nCiclos. A cycle may be abandoned as soon as it reaches the best size of any earlier cycle
// already finished, since the one-thread run could not record it either.
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "core/reduccion_interno.h"

namespace praxi::reduccion {

namespace {

// Cycles a worker may run ahead of the last committed one, per thread.
constexpr int64_t kAdelantoPorHilo = 4;
constexpr int kMaxHilos = 64;
constexpr auto kEspera = std::chrono::milliseconds(20);

int HilosPedidos(int pedidos) {
    if (pedidos <= 0)
        pedidos = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(pedidos, 1, kMaxHilos);
}

class Conductor {
public:
    Conductor(Ejecucion& x, VarianteReduccion variante, int hilos)
        : x_(x), variante_(variante), ventana_(kAdelantoPorHilo * hilos), ranuras_(static_cast<size_t>(ventana_)),
          salidas_(static_cast<size_t>(ventana_)), listas_(static_cast<size_t>(ventana_), 0),
          ordenes_(static_cast<size_t>(hilos), x.orden), mejorComprometido_(x.nMejor) {
        for (auto& r : ranuras_)
            r.store(0, std::memory_order_relaxed);
    }

    void Trabajar(int hilo, CicloVariante& v);
    // A worker failed (out of memory, say): the others stop and the run reports the first failure.
    void Fallar(std::exception_ptr e) {
        {
            std::lock_guard lock(m_);
            if (!error_)
                error_ = std::move(e);
            terminado_.store(true);
        }
        cv_.notify_all();
    }
    std::exception_ptr Error() const { return error_; }

    // Smallest size known among the cycles after the committed ones and before `c`, or the
    // committed best. Lock-free: every value it can read is the size of an earlier cycle.
    int32_t Cota(int64_t c) const {
        int32_t cota = mejorComprometido_.load(std::memory_order_acquire);
        for (int64_t j = comprometidos_.load(std::memory_order_acquire) + 1; j < c; ++j) {
            const uint64_t v = ranuras_[static_cast<size_t>(j % ventana_)].load(std::memory_order_acquire);
            if (static_cast<int64_t>(v >> 32) == j)
                cota = std::min(cota, static_cast<int32_t>(v & 0xFFFFFFFFu));
        }
        return cota;
    }
    bool Detenido() const { return x_.Detenido() || terminado_.load(std::memory_order_relaxed); }
    // Only the worker of the oldest running cycle moves the bar.
    void Progreso(int64_t c, int porcentaje) {
        if (comprometidos_.load(std::memory_order_acquire) + 1 != c)
            return;
        std::lock_guard lock(m_);
        x_.Progreso(porcentaje);
    }

private:
    bool Reclamar(int64_t& c, std::vector<int32_t>& orden, Generador& g);
    void Entregar(int64_t c, SalidaCiclo& s);
    bool Comprometer(SalidaCiclo& s, int64_t c);

    Ejecucion& x_;
    const VarianteReduccion variante_;
    const int64_t ventana_;

    std::mutex m_;
    std::condition_variable cv_;
    int64_t siguiente_ = 1; // next cycle to claim
    int64_t publicado_ = 0; // last cycle whose scan order is ready
    const std::vector<int32_t>* ordenPublicado_ = nullptr;
    std::vector<std::atomic<uint64_t>> ranuras_; // (cycle << 32) | size of finished cycles
    std::vector<SalidaCiclo> salidas_;           // finished cycles waiting for their turn
    std::vector<uint8_t> listas_;
    // Each worker's scan order; they live until every worker has ended, since a worker copies
    // the order another one published.
    std::vector<std::vector<int32_t>> ordenes_;
    std::atomic<int64_t> comprometidos_{0};
    std::atomic<int32_t> mejorComprometido_;
    std::atomic<bool> terminado_{false};
    std::exception_ptr error_;
};

class Contexto : public ContextoCiclo {
public:
    Contexto(Conductor& d, int64_t c) : d_(d), c_(c) {}
    int32_t Cota() override { return d_.Cota(c_); }
    bool Detenido() const override { return d_.Detenido(); }
    void Progreso(int porcentaje) override { d_.Progreso(c_, porcentaje); }

private:
    Conductor& d_;
    int64_t c_;
};

// Takes the next cycle once its turn and the previous order have come; leaves with the
// cycle's scan order in `orden`. False when the run is over.
bool Conductor::Reclamar(int64_t& c, std::vector<int32_t>& orden, Generador& g) {
    const std::vector<int32_t>* previo = nullptr;
    {
        std::unique_lock lock(m_);
        // A stop from outside comes without a notification: look again now and then.
        while (!cv_.wait_for(lock, kEspera, [&] {
            return Detenido() || (publicado_ == siguiente_ - 1 &&
                                  siguiente_ <= comprometidos_.load(std::memory_order_relaxed) + ventana_);
        })) {
        }
        if (Detenido() || (!x_.op.ciclos && siguiente_ > 1))
            return false;
        c = siguiente_++;
        previo = ordenPublicado_;
    }
    // The owner of the previous order cannot touch it before this one is published.
    if (previo != nullptr && previo != &orden)
        std::copy(previo->begin(), previo->end(), orden.begin());
    BarajarOrden(orden, static_cast<int32_t>(orden.size()), g, x_.op.aleatorio, c - 1);
    {
        std::lock_guard lock(m_);
        publicado_ = c;
        ordenPublicado_ = &orden;
    }
    cv_.notify_all();
    return true;
}

void Conductor::Trabajar(int hilo, CicloVariante& v) {
    std::vector<int32_t>& orden = ordenes_[static_cast<size_t>(hilo)];
    Generador g(1234);
    SalidaCiclo s;
    int64_t c = 0;
    while (Reclamar(c, orden, g)) {
        Contexto ctx(*this, c);
        s.fin = SalidaCiclo::Fin::Completo;
        s.tamano = 0;
        v.Ciclo(orden, ctx, s);
        Entregar(c, s);
    }
}

// Files the cycle's result and commits every result whose turn has come.
void Conductor::Entregar(int64_t c, SalidaCiclo& s) {
    if (s.fin == SalidaCiclo::Fin::Completo)
        ranuras_[static_cast<size_t>(c % ventana_)].store(
            (static_cast<uint64_t>(c) << 32) | static_cast<uint32_t>(s.tamano), std::memory_order_release);
    {
        std::lock_guard lock(m_);
        const size_t r = static_cast<size_t>(c % ventana_);
        std::swap(salidas_[r], s);
        listas_[r] = 1;
        for (;;) {
            const int64_t siguiente = comprometidos_.load(std::memory_order_relaxed) + 1;
            const size_t q = static_cast<size_t>(siguiente % ventana_);
            if (terminado_.load(std::memory_order_relaxed) || !listas_[q])
                break;
            listas_[q] = 0;
            const bool fin = Comprometer(salidas_[q], siguiente);
            mejorComprometido_.store(x_.nMejor, std::memory_order_release);
            comprometidos_.store(siguiente, std::memory_order_release);
            if (fin || x_.Detenido())
                terminado_.store(true);
        }
    }
    cv_.notify_all();
}

// One cycle's end, as the one-thread run meets it. True when the run ends here.
bool Conductor::Comprometer(SalidaCiclo& s, int64_t c) {
    const ParametrosReduccion& op = x_.op;
    if (s.fin == SalidaCiclo::Fin::Detenido)
        return true;
    const bool mejor = s.fin == SalidaCiclo::Fin::Completo && s.tamano < x_.nMejor;
    const int32_t t = s.tamano;
    if (variante_ == VarianteReduccion::Cobertura) {
        x_.TerminarCiclo();
        if (mejor) {
            x_.Registrar(s.elegidas, t, c);
            if (t == 1 || (op.porNumero && op.numeroApuestas >= t))
                return true;
        }
        return !op.ciclos;
    }
    if (mejor) {
        x_.Registrar(s.elegidas, t, c);
        const bool fin = variante_ == VarianteReduccion::PorOrden
                             ? (!op.porNumero && !op.ciclos) || t == 1 || (op.porNumero && op.numeroApuestas >= t)
                             : !op.ciclos || t == 1;
        if (fin)
            return true;
    }
    x_.TerminarCiclo();
    x_.Progreso(0);
    return false;
}

} // namespace

void EjecutarCiclos(Ejecucion& x, VarianteReduccion variante, const FabricaCiclos& fabrica) {
    const int hilos = x.op.ciclos ? HilosPedidos(x.op.hilos) : 1;
    Conductor d(x, variante, hilos);
    std::vector<std::unique_ptr<CicloVariante>> ciclos;
    ciclos.reserve(static_cast<size_t>(hilos));
    for (int i = 0; i < hilos; ++i)
        ciclos.push_back(fabrica());
    // An exception must not leave a worker thread (it would end the program): it is handed to
    // the caller's thread once every worker has stopped.
    const auto trabajar = [&d](int i, CicloVariante& v) {
        try {
            d.Trabajar(i, v);
        } catch (...) {
            d.Fallar(std::current_exception());
        }
    };
    {
        std::vector<std::jthread> otros;
        for (int i = 1; i < hilos; ++i)
            otros.emplace_back([&trabajar, i, v = ciclos[static_cast<size_t>(i)].get()] { trabajar(i, *v); });
        trabajar(0, *ciclos[0]);
    }
    if (d.Error())
        std::rethrow_exception(d.Error());
}

} // namespace praxi::reduccion
