#include "files/formato.h"

#include <cstdint>

namespace praxi::ficheros {

QLocale LocaleRegional() {
    const QLocale sistema = QLocale::system();
    if (sistema.language() == QLocale::C)
        return QLocale(QLocale::Spanish, QLocale::Spain);
    return sistema;
}

QString FormatoMiles(int64_t n, const QLocale& locale) {
    const QString digitos = QString::number(n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n));
    const QString separador = locale.groupSeparator();
    QString texto = n < 0 ? locale.negativeSign() : QString();
    texto.reserve(digitos.size() * 2);
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            texto += separador;
        texto += digitos[i];
    }
    return texto;
}

QString FormatoDecimales(int64_t n, const QLocale& locale) {
    const QString digitos = QString::number(n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n));
    return (n < 0 ? locale.negativeSign() : QString()) + digitos + locale.decimalPoint() + QStringLiteral("00");
}

QString FormatoEuros(int64_t n, const QLocale& locale) {
    return FormatoDecimales(n, locale) + QStringLiteral(" Euros");
}

int64_t LeerContador(const QString& texto) {
    int64_t n = 0;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && n < INT64_MAX / 10 - 9)
            n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

} // namespace praxi::ficheros
