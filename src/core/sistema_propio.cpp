#include "core/sistema_propio.h"

#include <algorithm>

namespace praxi {

std::string ComprobarTransferencia(int64_t apuestas, int numerosOrigen, int numerosDestino, int caballosDestino) {
    if (apuestas <= 0)
        return "ERROR: Hay 0 apuestas importadas";
    if (numerosOrigen != numerosDestino)
        return "ERROR: Cantidad de números seleccionados del sistema DESTINO distinto del sistema ORIGEN";
    if (caballosDestino != 1)
        return "AVISO: DEBE SELECCIONAR SOLO 1 NUMERO DE CABALLO";
    return {};
}

MapaNumeros MapaAscendente(std::span<const uint8_t> origen, std::span<const uint8_t> destino) {
    MapaNumeros m{};
    const size_t n = std::min(origen.size(), destino.size());
    for (size_t i = 0; i < n; ++i)
        if (origen[i] >= 1 && origen[i] <= kMaxNumero)
            m[origen[i]] = destino[i];
    return m;
}

MapaNumeros MapaElegido(std::span<const ParOrden> pares) {
    MapaNumeros m{};
    for (const ParOrden& p : pares)
        if (p.origen >= 1 && p.origen <= kMaxNumero)
            m[p.origen] = p.destino;
    return m;
}

std::string ComprobarMapa(const MapaNumeros& mapa, const std::array<int32_t, kMaxNumero + 1>& apariciones) {
    std::array<bool, kMaxNumero + 1> usado{};
    for (int x = 1; x <= kMaxNumero; ++x) {
        if (apariciones[static_cast<size_t>(x)] <= 0)
            continue;
        const uint8_t d = mapa[static_cast<size_t>(x)];
        if (d < 1 || d > kMaxNumero)
            return "ERROR: El número " + std::to_string(x) + " del sistema ORIGEN no tiene número DESTINO";
        if (usado[d])
            return "ERROR: El número " + std::to_string(d) + " del sistema DESTINO tiene asignados dos números ORIGEN";
        usado[d] = true;
    }
    return {};
}

std::vector<ApuestaConCaballo> TransferirSistema(std::span<const ApuestaConCaballo> origen, const MapaNumeros& mapa,
                                                 uint8_t caballo) {
    std::vector<ApuestaConCaballo> finales(origen.size());
    for (size_t j = 0; j < origen.size(); ++j) {
        ApuestaConCaballo& f = finales[j];
        for (size_t s = 0; s < kNumerosPorApuesta; ++s) {
            const uint8_t x = origen[j][s];
            f[s] = x <= kMaxNumero ? mapa[x] : 0;
        }
        // Insertion sort of six bytes: cheaper than a call, and kept away from a false
        // overflow warning GCC 12 gives for std::sort on a fixed array.
        for (size_t a = 1; a < kNumerosPorApuesta; ++a)
            for (size_t b = a; b > 0 && f[b - 1] > f[b]; --b)
                std::swap(f[b - 1], f[b]);
        f[kNumerosPorApuesta] = caballo;
    }
    return finales;
}

std::vector<uint8_t> NumerosUsados(const std::array<int32_t, kMaxNumero + 1>& apariciones) {
    std::vector<uint8_t> v;
    for (int x = 1; x <= kMaxNumero; ++x)
        if (apariciones[static_cast<size_t>(x)] > 0)
            v.push_back(static_cast<uint8_t>(x));
    return v;
}

} // namespace praxi
