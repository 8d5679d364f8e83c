#include "print/boleto.h"

namespace praxi::impresion {

namespace {

constexpr int kIzquierdaBloque = 780;
constexpr int kPasoBloque = 1275;
constexpr int kPasoColumna = 210;
constexpr int kPasoFila = 285;
constexpr int kArribaNumeros = 210;
constexpr int kArribaCaballos = 2775;
constexpr int kAnchoCruz = 135;
constexpr int kAltoCruz = 255;
constexpr std::array<int, kBloquesBoleto> kIzquierdaInfo{600, 1920, 3120, 4440, 5640, 6960};
// The machine marks printed: bars 1, 2, 4, 9 and 10.
constexpr std::array<int, 5> kMarcasImpresas{1, 2, 4, 9, 10};

Elemento Cruz(const QRect& r) {
    return {r, QStringLiteral("X"), Fuente::Cruz, Qt::AlignCenter};
}

Elemento Negro(const QRect& r) {
    Elemento e;
    e.r = r;
    e.negro = true;
    return e;
}

void AgregarMarcas(Elementos& el) {
    for (int i : kMarcasImpresas)
        el.push_back(Negro(LineaMarca(i)));
    el.push_back(Negro(CuadradoIzquierdo()));
    el.push_back(Negro(CuadradoDerecho()));
}

void AgregarApuesta(Elementos& el, const ApuestaImpresa& a, int bloque, const OpcionesBoleto& o) {
    for (uint8_t n : a.numeros)
        el.push_back(Cruz(CruzNumero(bloque, n)));
    if (!o.caballo)
        return;
    if (a.caballo >= 1 && a.caballo <= kMaxCaballo)
        el.push_back(Cruz(CruzCaballo(bloque, a.caballo)));
    if (o.info)
        el.push_back({LineaInfo(bloque), TextoInfo(a), Fuente::Info});
}

// The web address without its scheme, which the footer has no room for.
QString Web(QString web) {
    for (const QLatin1String esquema : {QLatin1String("https://"), QLatin1String("http://")})
        if (web.startsWith(esquema, Qt::CaseInsensitive))
            return web.mid(esquema.size());
    return web;
}

} // namespace

QRect CruzNumero(int bloque, int numero) {
    const int columna = (numero - 1) / 8;
    const int fila = (numero - 1) % 8;
    return {kIzquierdaBloque + kPasoBloque * (bloque - 1) + kPasoColumna * columna, kArribaNumeros + kPasoFila * fila,
            kAnchoCruz, kAltoCruz};
}

QRect CruzCaballo(int bloque, int caballo) {
    const int columna = (caballo - 1) % 4;
    const int fila = (caballo - 1) / 4;
    return {kIzquierdaBloque + kPasoBloque * (bloque - 1) + kPasoColumna * columna, kArribaCaballos + kPasoFila * fila,
            kAnchoCruz, kAltoCruz};
}

QRect LineaInfo(int bloque) {
    return {kIzquierdaInfo[static_cast<size_t>(bloque - 1)], bloque % 2 == 1 ? 3780 : 3915, 1380, 150};
}

QRect LineaMarca(int i) {
    return {150, 120 + 345 * (i - 1), 75, 240};
}

QRect RectNumeroBoleto() {
    return {3480, 4080, 2415, 255};
}
QRect RectNombreBase() {
    return {1440, 4080, 2055, 255};
}
QRect RectWeb() {
    return {6360, 4080, 1695, 255};
}
QRect CuadradoIzquierdo() {
    return {210, 4305, 150, 180};
}
QRect CuadradoDerecho() {
    return {8730, 4305, 150, 180};
}

std::vector<ApuestaImpresa> ApuestasImpresas(std::span<const ApuestaConCaballo> tabla) {
    std::vector<ApuestaImpresa> v(tabla.size());
    for (size_t i = 0; i < tabla.size(); ++i) {
        std::copy_n(tabla[i].begin(), kNumerosPorApuesta, v[i].numeros.begin());
        v[i].caballo = tabla[i][kNumerosPorApuesta];
    }
    return v;
}

QString TextoInfo(const ApuestaImpresa& a) {
    QString s;
    for (uint8_t n : a.numeros) {
        if (!s.isEmpty())
            s += QLatin1Char(',');
        s += QString::number(n);
    }
    return s + QLatin1Char('*') + QString::number(a.caballo);
}

QString NombrePie(const QString& nombre) {
    constexpr int kCorte = 18;
    return nombre.size() > kCorte ? nombre.left(kCorte) + QLatin1Char(' ') + nombre.mid(kCorte) : nombre;
}

QString TextoNumeroBoleto(int32_t boleto, int32_t total) {
    return QStringLiteral("Bol.: %1 de %2").arg(boleto).arg(total);
}

Elementos ComponerBoleto(std::span<const ApuestaImpresa> apuestas, int32_t boleto, int32_t total,
                         const OpcionesBoleto& o) {
    Elementos el;
    el.reserve(64);
    if (o.marcas)
        AgregarMarcas(el);
    if (o.cabecera) {
        el.push_back({RectNombreBase(), NombrePie(o.nombreBase.trimmed()), Fuente::Pie, Qt::AlignLeft | Qt::AlignTop});
        el.push_back(
            {RectNumeroBoleto(), TextoNumeroBoleto(boleto, total), Fuente::Pie, Qt::AlignHCenter | Qt::AlignTop});
        if (!o.web.trimmed().isEmpty()) {
            Elemento web{RectWeb(), Web(o.web.trimmed()), Fuente::Pie, Qt::AlignHCenter | Qt::AlignTop};
            web.ajustar = true; // an address longer than the box would run over the slip's printed frame
            el.push_back(std::move(web));
        }
    }
    const size_t cuantas = std::min(apuestas.size(), static_cast<size_t>(kBloquesBoleto));
    for (size_t k = 0; k < cuantas; ++k)
        AgregarApuesta(el, apuestas[k], static_cast<int>(k) + 1, o);
    return el;
}

Elementos ComponerPruebaAlineacion() {
    Elementos el;
    AgregarMarcas(el);
    for (int bloque = 1; bloque <= kBloquesBoleto; ++bloque)
        el.push_back(Cruz(CruzNumero(bloque, 1)));
    return el;
}

} // namespace praxi::impresion
