#pragma once
// The drifting star field of the about box: stars enter at the left edge and drift right, the
// bigger ones faster, and are born again at the left when they leave on the right.

#include <array>

#include "core/aleatorio.h"

namespace praxi {

struct Estrella {
    float x = 0;
    float y = 0;
    float r = 0; // radius, 0 up to kRadioMaximoEstrella
};

inline constexpr int kNumEstrellas = 151;
inline constexpr float kRadioMaximoEstrella = 3;
inline constexpr float kDivisorVelocidad = 4;

class CampoEstrellas {
public:
    // Every star at or left of the left edge, at a random height, with a random radius.
    void Iniciar(int ancho, int alto, Generador& azar);
    // One round: every star moves by r / 4; one beyond the right edge is born again.
    void Avanzar(int ancho, int alto, Generador& azar);
    const std::array<Estrella, kNumEstrellas>& Estrellas() const { return estrellas_; }

private:
    static void Nacer(Estrella& e, int ancho, int alto, Generador& azar);
    std::array<Estrella, kNumEstrellas> estrellas_{};
};

} // namespace praxi
