#include "core/sistema_importado.h"

#include "core/combinatoria.h"

namespace praxi {

namespace {

constexpr int32_t kIntervaloProgreso = 10000;

bool EsApuestaValida(const ApuestaConCaballo& f) {
    int previo = 0;
    for (int j = 0; j < kNumerosPorApuesta; ++j) {
        if (f[j] <= previo || f[j] > kMaxNumero)
            return false;
        previo = f[j];
    }
    return true;
}

// Next 6-subset of 1..31 in lexicographic order; false after the last one.
bool Siguiente(Combinacion& c) {
    int i = kNumerosPorApuesta - 1;
    while (i >= 0 && c[i] == kMaxNumero - (kNumerosPorApuesta - 1 - i))
        --i;
    if (i < 0)
        return false;
    ++c[i];
    for (int j = i + 1; j < kNumerosPorApuesta; ++j)
        c[j] = static_cast<uint8_t>(c[j - 1] + 1);
    return true;
}

bool Pausa(int32_t hechas, const ProgresoSistema& progreso, const std::atomic<bool>* detener) {
    if (hechas % kIntervaloProgreso != 0)
        return false;
    if (progreso)
        progreso(hechas);
    return detener != nullptr && detener->load(std::memory_order_relaxed);
}

SistemaImportado Detenido() {
    SistemaImportado s;
    s.detenido = true;
    return s;
}

} // namespace

SistemaImportado ConstruirSistemaImportado(std::span<const ApuestaConCaballo> filas, const ProgresoSistema& progreso,
                                           const std::atomic<bool>* detener) {
    SistemaImportado s;
    // One byte per possible bet, indexed by rank - 1.
    std::vector<uint8_t> presente(kTotalApuestas, 0);
    int32_t distintas = 0;
    int32_t hechas = 0;
    for (const ApuestaConCaballo& f : filas) {
        if (!EsApuestaValida(f)) {
            ++s.descartadas;
        } else {
            uint8_t& p = presente[RangoCSN(6, kMaxNumero, f.data()) - 1];
            if (p != 0) {
                ++s.repetidas;
            } else {
                p = 1;
                ++distintas;
            }
        }
        if (Pausa(++hechas, progreso, detener))
            return Detenido();
    }

    s.apuestas.reserve(distintas);
    Combinacion c{1, 2, 3, 4, 5, 6};
    for (int32_t r = 1; r <= kTotalApuestas; ++r) {
        if (presente[r - 1] != 0)
            s.apuestas.push_back(c);
        if (Pausa(r, progreso, detener))
            return Detenido();
        Siguiente(c);
    }
    return s;
}

int ContarCaballosDiferentes(const ContadorCaballos& apariciones) {
    int n = 0;
    for (int h = 1; h <= kMaxCaballo; ++h)
        n += apariciones[h] > 0 ? 1 : 0;
    return n;
}

void UnificarCaballos(ContadorCaballos& apariciones) {
    apariciones.fill(0);
    apariciones[1] = 1;
}

std::string PreguntaVariosCaballos(int diferentes) {
    return "SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.\r\n"
           "La combinación importada tiene " +
           std::to_string(diferentes) +
           " números de caballo diferentes y serán cambiados todos al número 1, ¿ DESEA CONTINUAR DE TODAS FORMAS ?";
}

std::string AvisoApuestasRepetidas(int32_t repetidas) {
    return "AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas\r\n"
           "TOTAL apuestas repetidas: " +
           std::to_string(repetidas);
}

} // namespace praxi
