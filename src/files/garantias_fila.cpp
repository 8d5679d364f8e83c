// The file of the combinations of one row of the guarantees table.
#include "files/escritura.h"
#include "files/garantias.h"

#include <algorithm>

namespace praxi::ficheros {

namespace {

constexpr std::array<char, 4> kSeparadorNumeros{'\0', ' ', ',', '-'};
constexpr std::array<char, 3> kSignoCaballo{'*', '+', '-'};
constexpr int kLargoMaximoLinea = 6 * 3 + 3 + 2; // numbers with separators, horse, CR LF

int Posicion(int p, int cuantas) {
    return p >= 0 && p < cuantas ? p : 0;
}

// Appends the line of one combination at `d` and returns the position after it.
char* EscribirLinea(char* d, const Combinacion& c, int n, int formato, std::optional<int> separador) {
    const char entre = kSeparadorNumeros[Posicion(formato, 4)];
    for (int j = 0; j < std::clamp(n, 0, kNumerosPorApuesta); ++j) {
        if (j > 0 && entre != '\0')
            *d++ = entre;
        *d++ = static_cast<char>('0' + c[j] / 10 % 10);
        *d++ = static_cast<char>('0' + c[j] % 10);
    }
    if (separador) {
        // The routine always writes horse 01: the saved lines read back as bets.
        *d++ = kSignoCaballo[Posicion(*separador, 3)];
        *d++ = '0';
        *d++ = '1';
    }
    return d;
}

} // namespace

QString ApuestaComoTexto(const Combinacion& c, int n, int formato, std::optional<int> separador) {
    std::array<char, kLargoMaximoLinea> linea{};
    const char* fin = EscribirLinea(linea.data(), c, n, formato, separador);
    return QString::fromLatin1(linea.data(), fin - linea.data());
}

QByteArray TextoFilaGarantias(std::span<const Combinacion> combinaciones, int n, int formato,
                              std::optional<int> separador) {
    QByteArray texto(static_cast<qsizetype>(combinaciones.size()) * kLargoMaximoLinea, Qt::Uninitialized);
    char* d = texto.data();
    for (const Combinacion& c : combinaciones) {
        d = EscribirLinea(d, c, n, formato, separador);
        *d++ = '\r';
        *d++ = '\n';
    }
    texto.truncate(d - texto.data());
    return texto;
}

Resultado GuardarFilaGarantias(const QString& ruta, std::span<const Combinacion> combinaciones, int n, int formato,
                               std::optional<int> separador) {
    const Resultado r = EscribirFichero(ruta, TextoFilaGarantias(combinaciones, n, formato, separador));
    if (r.Correcto())
        return {};
    return {QStringLiteral("ERROR AL GUARDAR EL FICHERO (") + r.error + QStringLiteral(")")};
}

} // namespace praxi::ficheros
