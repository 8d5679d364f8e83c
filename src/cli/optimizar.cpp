#include "cli/optimizar.h"

#include <ostream>

#include "core/optimizacion.h"

namespace praxi::cli {

namespace {

class ObservadorOptimizacionCli : public ObservadorOptimizacion {
public:
    explicit ObservadorOptimizacionCli(std::ostream& err) : err_(err) {}
    void MejorResultado(const std::vector<Combinacion>& numeros, int64_t cubiertas) override {
        err_ << "Optimizado: " << numeros.size() << " apuestas (" << cubiertas << " cubiertas)" << std::endl;
    }

private:
    std::ostream& err_;
};

} // namespace

void OptimizarResultado(const OpcionesCalcular& o, Estado& e, ResultadoCalculo& r, std::atomic<bool>& detener,
                        std::ostream& err) {
    r.optimizadas = r.reducidas;
    if (!o.optimizar || r.fin != ResultadoCalculo::Fin::Reducido || r.reducidas <= 0)
        return;
    detener.store(false);
    ObservadorOptimizacionCli obs(err);
    const EntradaReduccion red = PrepararReduccion(e);
    const ResultadoOptimizacion opt = OptimizarReduccion(
        EntradaOptimizacion{e.jugados, e.TablaCondicionadas, red.opciones, e.TablaReducidas, *o.optimizar}, obs,
        detener);
    if (opt.mejorado)
        e.TablaReducidas = opt.TablaReducidas;
    r.optimizadas = static_cast<int32_t>(e.TablaReducidas.size());
}

} // namespace praxi::cli
