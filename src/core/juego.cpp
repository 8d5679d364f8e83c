#include "core/juego.h"

namespace praxi {

int Seleccion::ContarNumeros() const {
    int c = 0;
    for (int x = 1; x <= kMaxNumero; ++x)
        c += NumeroMarcado[x] ? 1 : 0;
    return c;
}

int Seleccion::ContarCaballos() const {
    int c = 0;
    for (int x = 1; x <= kMaxCaballo; ++x)
        c += CaballoMarcado[x] ? 1 : 0;
    return c;
}

int Seleccion::CaballoJugado() const {
    if (ContarCaballos() != 1)
        return 0;
    for (int x = 1; x <= kMaxCaballo; ++x)
        if (CaballoMarcado[x])
            return x;
    return 0;
}

NumerosJugados NumerosJugados::Desde(const Seleccion& s) {
    NumerosJugados nj;
    for (int x = 1; x <= kMaxNumero; ++x)
        if (s.NumeroMarcado[x])
            nj.numero[++nj.n] = static_cast<uint8_t>(x);
    return nj;
}

} // namespace praxi
