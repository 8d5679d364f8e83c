// The about box: labels over a star field that a precise timer advances and repaints.

#include "ui/informacion/frmAcercaDe.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "core/juego.h"
#include "ui/recursos/iconos.h"
#include "ui/servicios/ajustes.h"
#include "ui/servicios/shell.h"
#include "ui/widgets/fabrica.h"

namespace praxi::ui {

namespace {

// The release date of this version.
const QString kFechaVersion = QStringLiteral("13/12/2026");

// Sets white text on a transparent background, centred, so the label reads over the black field
// that paintEvent fills; it returns the same label so it can wrap a Nombrar call inline.
QLabel* Blanca(QLabel* l) {
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmAcercaDe::frmAcercaDe(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmAcercaDe"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    // The size is fixed before campo_ starts, so width() and height() give the field 420 by 260
    // here and on every later Avanzar.
    setFixedSize(420, 260);
    setAutoFillBackground(false);
    // The clock seeds the generator, and the field is built from it; FijarSemilla replaces both
    // later.
    azar_.SembrarReloj();
    campo_.Iniciar(width(), height(), azar_);

    const QString web = Ajustes::DireccionWeb();
    auto* icono = Nombrar(new QLabel, QStringLiteral("imgIcono"), QStringLiteral("Icono de PRAXILANDOR"));
    icono->setPixmap(IconoPraxi(QStringLiteral("calcular")).pixmap(48, 48));
    lblPrograma_ = Blanca(Nombrar(new QLabel(QStringLiteral("PRAXILANDOR ") + QString::fromUtf8(kVersionPrograma)),
                                  QStringLiteral("lblPrograma"), QStringLiteral("Programa y versión")));
    QFont grande = lblPrograma_->font();
    // The program name is 1.6 times the label's default size: a 10 pt font becomes 16 pt.
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    grande.setBold(true);
    lblPrograma_->setFont(grande);
    lblFecha_ = Blanca(Nombrar(new QLabel(kFechaVersion), QStringLiteral("lblFecha"), QStringLiteral("Fecha")));
    lblLinkZentoral_ = Blanca(Nombrar(new QLabel(web), QStringLiteral("lblLinkZentoral"), QStringLiteral("Web")));
    lblLinkZentoral_->setToolTip(QStringLiteral("Ir a ") + web);
    lblLinkZentoral_->setCursor(Qt::PointingHandCursor);
    QFont subrayada = lblLinkZentoral_->font();
    subrayada.setUnderline(true);
    lblLinkZentoral_->setFont(subrayada);
    // A QLabel has no click signal, so eventFilter catches the mouse release on this label and
    // opens the web address.
    lblLinkZentoral_->installEventFilter(this);
    lblLinkZentoral_->setVisible(!web.isEmpty()); // no address set: no dead link

    auto* columna = new QVBoxLayout(this);
    columna->addStretch(1);
    columna->addWidget(Blanca(icono));
    columna->addWidget(lblPrograma_);
    columna->addWidget(lblFecha_);
    columna->addWidget(lblLinkZentoral_);
    columna->addStretch(1);

    // The timer is only built here; showEvent starts it and hideEvent stops it, so a hidden box
    // does no work.
    reloj_ = new QTimer(this);
    reloj_->setTimerType(Qt::PreciseTimer);
    reloj_->setInterval(kMilisegundosPorCuadro);
    connect(reloj_, &QTimer::timeout, this, &frmAcercaDe::Avanzar);
}

void frmAcercaDe::FijarSemilla(uint64_t semilla) {
    azar_.Sembrar(semilla);
    // The field must be built again: the stars made from the clock seed in the constructor would
    // otherwise stay.
    campo_.Iniciar(width(), height(), azar_);
}

void frmAcercaDe::Avanzar() {
    // Each tick moves the field within the current size using the shared generator, then update()
    // asks for a paintEvent that draws the new positions.
    campo_.Avanzar(width(), height(), azar_);
    update();
}

bool frmAcercaDe::eventFilter(QObject* objeto, QEvent* evento) {
    // Only a button release on the link label is taken; returning true consumes it. Every other
    // event goes on to QDialog.
    if (objeto == lblLinkZentoral_ && evento->type() == QEvent::MouseButtonRelease) {
        AbrirWeb();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// A failure to open the address is silent.
void frmAcercaDe::AbrirWeb() {
    (void)Shell::AbrirUrl(Ajustes::DireccionWeb());
}

void frmAcercaDe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Auto-fill is off, so each paint starts by filling the whole box black before the stars go on
    // top.
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A star with a radius of zero or less is skipped and draws nothing.
    for (const Estrella& e : campo_.Estrellas())
        if (e.r > 0)
            p.drawEllipse(QPointF(e.x, e.y), e.r, e.r);
}

void frmAcercaDe::showEvent(QShowEvent* evento) {
    // Showing the box starts the animation, and hiding it stops it again.
    reloj_->start();
    QDialog::showEvent(evento);
}

// Closing stops the animation.
void frmAcercaDe::hideEvent(QHideEvent* evento) {
    reloj_->stop();
    QDialog::hideEvent(evento);
}

} // namespace praxi::ui
