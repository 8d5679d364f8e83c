#pragma once
// The program's one pseudo-random generator: SplitMix64, so that a seeded sequence repeats on
// every machine. Every random choice of the program draws from a Generador.

#include <cstdint>

namespace praxi {

class Generador {
public:
    explicit Generador(uint64_t semilla = 0) : estado_(semilla) {}

    // "Reset to the fixed state and seed with v".
    void Sembrar(uint64_t v) { estado_ = v; }
    // Seeds with the current time in nanoseconds.
    void SembrarReloj();

    uint64_t Siguiente() {
        estado_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = estado_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform value in [0, 1).
    double Uniforme() { return static_cast<double>(Siguiente() >> 11) * 0x1.0p-53; }
    // Integer part of (u * cuantos) + 1: a value in 1..cuantos.
    int32_t Indice1(int32_t cuantos) { return static_cast<int32_t>(Uniforme() * cuantos) + 1; }

    uint64_t Estado() const { return estado_; }

private:
    uint64_t estado_;
};

} // namespace praxi
