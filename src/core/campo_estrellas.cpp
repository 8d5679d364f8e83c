#include "core/campo_estrellas.h"

namespace praxi {

void CampoEstrellas::Nacer(Estrella& e, int ancho, int alto, Generador& azar) {
    e.x = static_cast<float>(-azar.Uniforme() * ancho);
    e.y = static_cast<float>(azar.Uniforme() * alto);
    e.r = static_cast<float>(azar.Uniforme() * kRadioMaximoEstrella);
}

void CampoEstrellas::Iniciar(int ancho, int alto, Generador& azar) {
    for (Estrella& e : estrellas_)
        Nacer(e, ancho, alto, azar);
}

void CampoEstrellas::Avanzar(int ancho, int alto, Generador& azar) {
    for (Estrella& e : estrellas_) {
        if (e.x < -5)
            e.x += 10; // far-left stars reach the window sooner
        e.x += e.r / kDivisorVelocidad;
        if (e.x > static_cast<float>(ancho))
            Nacer(e, ancho, alto, azar);
    }
}

} // namespace praxi
