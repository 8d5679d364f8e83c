#include "ui/impresion/frmGraficoAyudaReverso.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "print/boleto.h"

namespace praxi::ui {

namespace {

constexpr int kMargen = 1000;    // twips drawn as the example margins
constexpr double kEscala = 0.06; // pixels a twip

void Flecha(QPainter& p, QPointF a, QPointF b, const QString& texto) {
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y()) * 80.0;
    const QPointF n(-d.y() * 0.5, d.x() * 0.5);
    p.drawPolygon(QPolygonF{b, b - d + n, b - d - n});
    p.drawPolygon(QPolygonF{a, a + d + n, a + d - n});
    p.drawText(QRectF((a + b) / 2 - QPointF(1400, 300), QSizeF(2800, 260)), Qt::AlignCenter, texto);
}

QPixmap Dibujo() {
    const QSize twips(kMargen + impresion::kAnchoBoleto + 200, kMargen + impresion::kAltoBoleto + 200);
    QPixmap px(QSize(int(twips.width() * kEscala), int(twips.height() * kEscala)));
    px.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kEscala, kEscala);
    p.fillRect(QRect(kMargen, kMargen, impresion::kAnchoBoleto, impresion::kAltoBoleto), Qt::white);
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 10));
    p.drawRect(QRect(kMargen, kMargen, impresion::kAnchoBoleto, impresion::kAltoBoleto));
    p.save();
    p.translate(kMargen, kMargen);
    const std::vector<impresion::ApuestaImpresa> ejemplo{{{1, 9, 17, 25, 31, 8}, 12}};
    impresion::PintarElementos(p, impresion::ComponerBoleto(ejemplo, 1, 1, {}));
    p.restore();
    p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 20));
    p.setBrush(QColor(0xc0, 0x20, 0x20));
    QFont f = p.font();
    f.setPixelSize(200);
    f.setBold(true);
    p.setFont(f);
    const int y = kMargen + 600;
    Flecha(p, {0, double(y)}, {double(kMargen), double(y)}, QStringLiteral("Margen Izquierdo"));
    const int x = kMargen + 3000;
    Flecha(p, {double(x), 0}, {double(x), double(kMargen)}, QStringLiteral("Margen Superior"));
    return px;
}

} // namespace

frmGraficoAyudaReverso::frmGraficoAyudaReverso(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmGraficoAyudaReverso"));
    setWindowTitle(QStringLiteral("Gráfico de Ayuda Reverso de los boletos"));
    auto* caja = new QVBoxLayout(this);
    auto* img = new QLabel(this);
    img->setObjectName(QStringLiteral("imgReverso"));
    img->setAccessibleName(QStringLiteral("Reverso de los boletos"));
    img->setToolTip(QStringLiteral("Reverso de los boletos"));
    img->setPixmap(Dibujo());
    caja->addWidget(img);
    auto* texto = new QLabel(
        QStringLiteral("El margen izquierdo y el superior, en twips (1440 por pulgada), colocan la esquina del "
                       "boleto respecto al área imprimible de la impresora; admiten valores negativos. Imprima "
                       "una prueba de alineación y corrija los márgenes hasta que cada cruz caiga en su casilla."),
        this);
    texto->setWordWrap(true);
    caja->addWidget(texto);
    auto* cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setAccessibleName(QStringLiteral("Cerrar"));
    caja->addWidget(cmdCerrar, 0, Qt::AlignRight);
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace praxi::ui
