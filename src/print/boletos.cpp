#include "print/boletos.h"

#include "print/pintor.h"

#include <QPageLayout>
#include <QPainter>
#include <algorithm>
#include <span>

namespace praxi::impresion {

namespace {

QString ErrorImpresion(const QString& descripcion) {
    return QStringLiteral("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (") + descripcion + QLatin1Char(')');
}

// A slip number from a box; 0 (refused) when blank, not numeric or beyond any count.
int64_t LeerBoleto(const QString& texto) {
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The number and horse boxes of every block, in light grey: where the crosses should fall.
void PintarCasillas(QPainter& p, QPoint origen) {
    p.save();
    p.setPen(QPen(QColor(200, 200, 200), 10));
    p.setBrush(Qt::NoBrush);
    for (int bloque = 1; bloque <= kBloquesBoleto; ++bloque) {
        for (int n = 1; n <= kMaxNumero; ++n)
            p.drawRect(CruzNumero(bloque, n).translated(origen));
        for (int h = 1; h <= kMaxCaballo; ++h)
            p.drawRect(CruzCaballo(bloque, h).translated(origen));
    }
    p.restore();
}

bool Empezar(QPagedPaintDevice& d, int orientacion, QPainter& p) {
    d.setPageOrientation(orientacion == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return p.begin(&d);
}

} // namespace

int32_t NumeroBoletos(int64_t n, int porBoleto) {
    const int64_t k = std::clamp(porBoleto, 1, kBloquesBoleto);
    return static_cast<int32_t>((n + k - 1) / k);
}

TramoBoletos ElegirBoletos(Eleccion e, const QString& primero, const QString& ultimo, const QString& uno,
                           int32_t numeroBoletos) {
    const QString total = QString::number(numeroBoletos);
    switch (e) {
    case Eleccion::Todos:
        return {{}, 1, numeroBoletos};
    case Eleccion::Intervalo: {
        if (primero.trimmed().isEmpty() || ultimo.trimmed().isEmpty())
            return {QStringLiteral("ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS")};
        const int64_t a = LeerBoleto(primero);
        const int64_t b = LeerBoleto(ultimo);
        if (a < 1 || b < a || b > numeroBoletos)
            return {QStringLiteral("ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y ") + total};
        return {{}, static_cast<int32_t>(a), static_cast<int32_t>(b - a + 1)};
    }
    case Eleccion::Uno: {
        const int64_t s = LeerBoleto(uno);
        if (s < 1 || s > numeroBoletos)
            return {QStringLiteral("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y ") + total};
        return {{}, static_cast<int32_t>(s), 1};
    }
    }
    return {};
}

int ValidarMargen(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 1000;
}

ficheros::Resultado ImprimirBoletos(QPagedPaintDevice& dispositivo, const TrabajoBoletos& t, int64_t& p,
                                    int32_t cuantos, const Seguimiento& seguimiento) {
    const std::vector<ApuestaImpresa>& apuestas = *t.apuestas;
    const int k = std::clamp(t.porBoleto, 1, kBloquesBoleto);
    const int32_t total = NumeroBoletos(static_cast<int64_t>(apuestas.size()), k);
    PrepararMemoria();
    QPainter pintor;
    if (!Empezar(dispositivo, t.orientacion, pintor))
        return {ErrorImpresion(QStringLiteral("no se puede abrir el documento"))};
    EscalaTwips(pintor, {});
    PintorElementos elementos(pintor, t.margenes);
    for (int32_t s = 0; s < cuantos; ++s) {
        if (seguimiento.Detenido())
            return Detener(dispositivo, pintor);
        const int64_t desde = std::clamp<int64_t>(p, 0, static_cast<int64_t>(apuestas.size()));
        const int64_t hasta = std::min<int64_t>(desde + k, static_cast<int64_t>(apuestas.size()));
        const std::span<const ApuestaImpresa> slip(apuestas.data() + desde, static_cast<size_t>(hasta - desde));
        const auto boleto = static_cast<int32_t>(p / k + 1);
        if (t.casillas)
            PintarCasillas(pintor, t.margenes);
        elementos.Pintar(ComponerBoleto(slip, boleto, total, t.opciones));
        p += k;
        if (seguimiento.progreso)
            seguimiento.progreso(s + 1, cuantos);
        if (s + 1 < cuantos && !dispositivo.newPage())
            return {ErrorImpresion(QStringLiteral("no se puede empezar una página nueva"))};
    }
    if (!pintor.end())
        return {ErrorImpresion(QStringLiteral("no se puede terminar el documento"))};
    return {};
}

ficheros::Resultado ImprimirPruebaAlineacion(QPagedPaintDevice& dispositivo, int orientacion, QPoint margenes) {
    QPainter pintor;
    if (!Empezar(dispositivo, orientacion, pintor))
        return {ErrorImpresion(QStringLiteral("no se puede abrir el documento"))};
    EscalaTwips(pintor, margenes);
    PintarElementos(pintor, ComponerPruebaAlineacion());
    if (!pintor.end())
        return {ErrorImpresion(QStringLiteral("no se puede terminar el documento"))};
    return {};
}

} // namespace praxi::impresion
