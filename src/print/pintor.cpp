#include "print/pintor.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace praxi::impresion {

PintorElementos::Letra& PintorElementos::LetraDe(Fuente tipo, const QFont* ajustada) {
    const std::pair<int, int> clave{static_cast<int>(tipo), ajustada != nullptr ? ajustada->pixelSize() : 0};
    for (auto& [k, l] : letras_)
        if (k == clave)
            return l;
    Letra l;
    l.fuente = ajustada != nullptr ? *ajustada : FuenteImpresion(tipo);
    const QFont& f = l.fuente;
    l.cruda = QRawFont::fromFont(f);
    l.ascenso = l.cruda.ascent();
    l.interlinea = l.cruda.ascent() + l.cruda.descent() + std::max<qreal>(0, l.cruda.leading());
    letras_.emplace_back(clave, std::move(l));
    return letras_.back().second;
}

const PintorElementos::Glifos* PintorElementos::Linea(Letra& l, QStringView linea) {
    // Short lines repeat (the crosses, the horses); long ones hardly ever (the report's numbers).
    constexpr qsizetype kCorta = 4;
    const bool corta = linea.size() <= kCorta;
    if (corta)
        if (const auto it = l.cortas.constFind(linea.toString()); it != l.cortas.constEnd())
            return &*it;
    Glifos g;
    g.indices = l.cruda.glyphIndexesForString(linea.toString());
    if (g.indices.size() != linea.size() || g.indices.contains(0u))
        return nullptr; // a character outside the font, or one that needs shaping
    g.avances = l.cruda.advancesForGlyphIndexes(g.indices);
    for (QPointF& a : g.avances) {
        // Whole twips (a seventieth of a millimetre): the same step between the letters of a line
        // writes the same short number for each into a PDF, which then compresses well.
        a.setX(std::round(a.x()));
        g.ancho += a.x();
    }
    if (!corta) {
        larga_ = std::move(g);
        return &larga_;
    }
    return &*l.cortas.insert(linea.toString(), g);
}

bool PintorElementos::Encolar(const Elemento& e, Letra& l, const QString& texto) {
    if (!l.cruda.isValid())
        return false;
    const QString sinCr = texto.contains(QLatin1Char('\r')) ? QString(texto).remove(QLatin1Char('\r')) : texto;
    const auto lineas = QStringView(sinCr).split(QLatin1Char('\n'));
    const QRect caja = e.r.translated(origen_);
    const QRectF r =
        e.borde ? QRectF(caja.adjusted(kRellenoCaja, kRellenoCaja, -kRellenoCaja, -kRellenoCaja)) : QRectF(caja);
    // Lines closer together when they would run past the box: a font found in place of the one
    // asked for may have a taller line (the report's slip boxes hold nine).
    qreal paso = l.interlinea;
    qreal alto = paso * static_cast<qreal>(lineas.size());
    const qreal glifo = l.cruda.ascent() + l.cruda.descent();
    if (lineas.size() > 1 && alto - paso + glifo > r.height()) {
        paso = std::max<qreal>(0, (r.height() - glifo) / static_cast<qreal>(lineas.size() - 1));
        alto = r.height();
    }
    qreal y = r.top();
    if (e.alineacion & Qt::AlignVCenter)
        y += (r.height() - alto) / 2;
    else if (e.alineacion & Qt::AlignBottom)
        y = r.bottom() - alto;
    const qsizetype antes = l.glifos.size();
    for (QStringView linea : lineas) {
        const Glifos* g = Linea(l, linea);
        if (g == nullptr) {
            l.glifos.resize(antes);
            l.posiciones.resize(antes);
            return false;
        }
        qreal x = r.left();
        if (e.alineacion & Qt::AlignHCenter)
            x += (r.width() - g->ancho) / 2;
        else if (e.alineacion & Qt::AlignRight)
            x = r.right() - g->ancho;
        x = std::round(x);
        const qreal base = std::round(y + l.ascenso);
        for (qsizetype i = 0; i < g->indices.size(); ++i) {
            l.glifos.push_back(g->indices[i]);
            l.posiciones.push_back({x, base});
            x += g->avances[i].x();
        }
        y += paso;
    }
    return true;
}

void PintorElementos::Volcar() {
    if (!negros_.empty()) {
        // The solid boxes in one call: one drawing operation in a PDF instead of one each.
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawRects(negros_.data(), static_cast<int>(negros_.size()));
        p_.setBrush(Qt::NoBrush);
        negros_.clear();
    }
    p_.setPen(Qt::black);
    for (auto& [clave, l] : letras_) {
        if (l.glifos.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(l.cruda);
        run.setGlyphIndexes(l.glifos);
        run.setPositions(l.posiciones);
        p_.drawGlyphRun({}, run);
        l.glifos.clear();
        l.posiciones.clear();
    }
}

void PintorElementos::Pintar(const Elementos& elementos) {
    bool marco = false;
    for (const Elemento& e : elementos) {
        if (e.negro) {
            negros_.push_back(e.r.translated(origen_));
            continue;
        }
        if (e.borde) {
            if (!marco) {
                p_.setPen(QPen(Qt::black, 15));
                p_.setBrush(Qt::NoBrush);
                marco = true;
            }
            p_.drawRect(e.r.translated(origen_));
        }
        if (e.texto.isEmpty())
            continue;
        std::optional<TextoAjustado> a;
        if (e.ajustar)
            a = AjustarTexto(e);
        Letra& l = LetraDe(e.fuente, a ? &a->fuente : nullptr);
        QString texto = a ? a->texto : e.texto;
        if (Encolar(e, l, texto))
            continue;
        // What the glyph table cannot place is laid out by Qt.
        p_.setPen(Qt::black);
        p_.setFont(l.fuente);
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QRect caja = e.r.translated(origen_);
        const QRect r = e.borde ? caja.adjusted(kRellenoCaja, kRellenoCaja, -kRellenoCaja, -kRellenoCaja) : caja;
        p_.drawText(r, static_cast<int>(e.alineacion) | Qt::TextDontClip, texto);
        marco = false;
    }
    Volcar();
}

} // namespace praxi::impresion
