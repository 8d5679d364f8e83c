#include "files/exportar_ascii.h"
#include "files/escritura.h"

#include <QByteArray>

namespace praxi::ficheros {

namespace {

constexpr std::array<char, 4> kSeparadorNumeros{'\0', ' ', ',', '-'};
constexpr std::array<char, 3> kSignoCaballo{'*', '+', '-'};
constexpr int kLargoMaximoLinea = 6 * 3 + 2 + 2; // numbers with separators, horse, CR LF

int Posicion(int p, int cuantas) {
    return p >= 0 && p < cuantas ? p : 0;
}

// Appends the line of one bet at `d` and returns the position after it.
char* EscribirLinea(char* d, const Combinacion& apuesta, int caballo, int formato, int separador) {
    const char entre = kSeparadorNumeros[Posicion(formato, 4)];
    for (int j = 0; j < kNumerosPorApuesta; ++j) {
        if (j > 0 && entre != '\0')
            *d++ = entre;
        *d++ = static_cast<char>('0' + apuesta[j] / 10 % 10);
        *d++ = static_cast<char>('0' + apuesta[j] % 10);
    }
    *d++ = kSignoCaballo[Posicion(separador, 3)];
    *d++ = static_cast<char>('0' + caballo / 10 % 10);
    *d++ = static_cast<char>('0' + caballo % 10);
    return d;
}

QString MensajeError(const QString& descripcion) {
    return QStringLiteral("ERROR AL GUARDAR EL FICHERO (") + descripcion + QStringLiteral(")");
}

} // namespace

QString LineaApuesta(const Combinacion& apuesta, int caballo, int formato, int separador) {
    std::array<char, kLargoMaximoLinea> linea{};
    const char* fin = EscribirLinea(linea.data(), apuesta, caballo, formato, separador);
    return QString::fromLatin1(linea.data(), fin - linea.data());
}

TextoExportado TextoExportacion(const std::vector<Combinacion>& apuestas, int caballo, int formato, int separador) {
    if (caballo < 1 || caballo > kMaxCaballo)
        return {MensajeError(QStringLiteral("número de caballo fuera del intervalo 1-12")), {}};
    // Every line is formatted into one buffer and written in a single call.
    QByteArray texto(static_cast<qsizetype>(apuestas.size()) * kLargoMaximoLinea, Qt::Uninitialized);
    char* d = texto.data();
    for (const Combinacion& a : apuestas) {
        d = EscribirLinea(d, a, caballo, formato, separador);
        *d++ = '\r';
        *d++ = '\n';
    }
    texto.truncate(d - texto.data());
    return {{}, texto};
}

Resultado ExportarApuestas(const QString& ruta, const std::vector<Combinacion>& apuestas, int caballo, int formato,
                           int separador) {
    const TextoExportado t = TextoExportacion(apuestas, caballo, formato, separador);
    if (!t.error.isEmpty())
        return {t.error};
    const Resultado r = EscribirFichero(ruta, t.texto);
    return {r.Correcto() ? QString() : MensajeError(r.error)};
}

} // namespace praxi::ficheros
