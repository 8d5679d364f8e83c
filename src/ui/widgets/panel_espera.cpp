/*
 * A fixed-size framed panel with a bold title and a BarraProgreso that floats over its parent.
 * Mostrar sets the text and the bar, centres the panel, shows and raises it, and starts a 5 ms
 * timer. Each tick of that timer recolours the title using a generator seeded once by
 * SembrarReloj. Ocultar stops the timer before hiding. An event filter on the parent keeps the
 * panel centred when the parent is resized while the panel is visible.
 */
#include "ui/widgets/panel_espera.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/barra_progreso.h"

namespace praxi::ui {

namespace {

const QString kTituloInicial = QStringLiteral("Guardando por favor espere ...");

int Componente(praxi::Generador& g) {
    // Scales a uniform draw to 0..255; std::min caps the case where the product reaches 256.
    return std::min(255, static_cast<int>(g.Uniforme() * 256.0));
}

} // namespace

PanelEspera::PanelEspera(QWidget* padre)
    : QFrame(padre), titulo_(new QLabel(kTituloInicial, this)), barra_(new BarraProgreso(this)),
      temporizador_(new QTimer(this)) {
    setObjectName(QStringLiteral("picVentanaEspera"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#picVentanaEspera { background: rgb(250, 251, 253);"
                                 " border: 2px solid rgb(0, 0, 170); border-radius: 8px; }"));
    setFixedSize(380, 96);
    setAccessibleName(kTituloInicial);

    titulo_->setObjectName(QStringLiteral("lbltituloProgress"));
    titulo_->setAlignment(Qt::AlignCenter);
    QFont letra = titulo_->font();
    letra.setBold(true);
    letra.setPointSizeF(letra.pointSizeF() * 1.25);
    titulo_->setFont(letra);

    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(18, 14, 18, 16);
    caja->setSpacing(10);
    caja->addWidget(titulo_);
    caja->addWidget(barra_);

    temporizador_->setObjectName(QStringLiteral("Timer1"));
    temporizador_->setInterval(kIntervaloMs);
    connect(temporizador_, &QTimer::timeout, this, &PanelEspera::CambiarColor);
    generador_.SembrarReloj();
    // Watching the parent's events is what lets eventFilter recentre the panel when the parent is
    // resized.
    if (padre != nullptr)
        padre->installEventFilter(this);
    hide();
}

void PanelEspera::Mostrar(const QString& texto, bool conBarra) {
    PonerTexto(texto);
    barra_->PonerProgreso(0);
    barra_->setVisible(conBarra);
    // The panel is centred before show so it never appears at its old place; raise puts it above
    // sibling widgets.
    Centrar();
    show();
    raise();
    temporizador_->start();
}

void PanelEspera::Ocultar() {
    // Stopping the timer first means no further colour change runs on a hidden panel.
    temporizador_->stop();
    hide();
}

void PanelEspera::PonerTexto(const QString& texto) {
    titulo_->setText(texto);
    setAccessibleName(texto); // the frame a screen reader meets says what is running
}

void PanelEspera::PonerProgreso(int porcentaje) {
    barra_->PonerProgreso(porcentaje);
}

void PanelEspera::MostrarBarra(bool visible) {
    barra_->setVisible(visible);
}

QString PanelEspera::Texto() const {
    return titulo_->text();
}

bool PanelEspera::TemporizadorActivo() const {
    return temporizador_->isActive();
}

void PanelEspera::CambiarColor() {
    const int rojo = Componente(generador_);
    const int verde = Componente(generador_);
    const int azul = Componente(generador_);
    // A palette change repaints only the label, without re-polishing a style sheet.
    QPalette paleta = titulo_->palette();
    // Only WindowText changes, so the frame and the bar keep their colours.
    paleta.setColor(QPalette::WindowText, QColor(rojo, verde, azul));
    titulo_->setPalette(paleta);
}

bool PanelEspera::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize && isVisible())
        Centrar();
    return QFrame::eventFilter(objeto, evento);
}

void PanelEspera::Centrar() {
    if (QWidget* padre = parentWidget())
        move((padre->width() - width()) / 2, (padre->height() - height()) / 2);
}

} // namespace praxi::ui
