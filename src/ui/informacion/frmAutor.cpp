// The author window: the picture, and the back button with its normal and hover pictures.

#include "ui/informacion/frmAutor.h"

#include "ui/widgets/dialogo_volver.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/recursos/iconos.h"
#include "ui/servicios/ventanas.h"
#include "ui/widgets/fabrica.h"

namespace praxi::ui {

namespace {

// The portrait's size in logical pixels; Retrato multiplies it by the screen scale.
constexpr QSize kTamanoRetrato(240, 280);
constexpr QSize kTamanoBoton(40, 40);

// Draws the SVG into a pixmap sized in device pixels with a matching device pixel ratio: at scale
// 2 it is 480 by 560 pixels, shown as 240 by 280, so it stays sharp.
QPixmap Retrato(qreal escala) {
    QPixmap imagen(kTamanoRetrato * escala);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    // The target rectangle is in logical units because the painter on a pixmap with a device pixel
    // ratio already scales by it.
    QSvgRenderer(RutaIconoPraxi(QStringLiteral("autor"))).render(&p, QRectF(QPointF(0, 0), QSizeF(kTamanoRetrato)));
    return imagen;
}

} // namespace

frmAutor::frmAutor(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("frmAutor"));
    setWindowTitle(QStringLiteral("AUTOR"));
    Image1_ = Nombrar(new QLabel, QStringLiteral("Image1"), QStringLiteral("Retrato del autor"));
    Image1_->setPixmap(Retrato(devicePixelRatio()));
    Image1_->setToolTip(QStringLiteral("El autor de PRAXILANDOR"));

    picICONOS_ = Nombrar(new QWidget, QStringLiteral("picICONOS"));
    // With mouse tracking, MouseMove events reach the filter even when no button is held, so the
    // highlight can be cleared as the pointer moves across the strip.
    picICONOS_->setMouseTracking(true);
    picICONOS_->installEventFilter(this);
    auto* fila = new QHBoxLayout(picICONOS_);
    fila->setContentsMargins(12, 8, 12, 8);
    fila->addStretch(1);
    const std::array<const char*, 2> imagenes{"volver", "volver_encima"};
    for (int i = 0; i < 2; ++i) {
        // cmdVolver(1) is never shown: it only keeps the hover picture.
        cmdVolver_[i] = Nombrar(new QToolButton, Indice("cmdVolver", i), QStringLiteral("Volver"));
        cmdVolver_[i]->setIcon(IconoPraxi(QString::fromLatin1(imagenes[i])));
        cmdVolver_[i]->setIconSize(kTamanoBoton);
        cmdVolver_[i]->setAutoRaise(true);
        cmdVolver_[i]->setToolTip(QStringLiteral("Vuelve al Menú anterior"));
        fila->addWidget(cmdVolver_[i]);
    }
    // The second button is only a holder for the hover icon, which Resaltar copies onto the first.
    cmdVolver_[1]->hide();
    cmdVolver_[0]->installEventFilter(this);
    connect(cmdVolver_[0], &QToolButton::clicked, this, [this] {
        // The flag is set before accept(), because closeEvent refuses every close while it is
        // false.
        volviendo_ = true;
        accept();
    });

    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(Image1_);
    columna->addWidget(picICONOS_);
    // The window is fixed at the size its layout asks for.
    setFixedSize(sizeHint());
    QuitarCerrar(this);
}

// Returns at once when the state is unchanged, so a stream of mouse moves does not set the icon
// again and again. Otherwise it copies the icon of button 1 (hover) or button 0 (normal) onto
// button 0.
void frmAutor::Resaltar(bool encima) {
    if (resaltado_ == encima)
        return;
    resaltado_ = encima;
    cmdVolver_[0]->setIcon(cmdVolver_[encima ? 1 : 0]->icon());
}

bool frmAutor::eventFilter(QObject* objeto, QEvent* evento) {
    // Both Enter and MouseMove count as the pointer being over a widget. Over the button it
    // highlights; over the strip around it, it clears. The event always goes on to QDialog.
    const bool entra = evento->type() == QEvent::Enter || evento->type() == QEvent::MouseMove;
    if (objeto == cmdVolver_[0] && entra)
        Resaltar(true);
    else if (objeto == picICONOS_ && entra)
        Resaltar(false);
    return QDialog::eventFilter(objeto, evento);
}

// Escape does not close the window itself; it is handed to PulsarVolver.
void frmAutor::reject() {
    PulsarVolver(this);
}

// A close is accepted only after the Volver click has set volviendo_; any other close, such as
// from the window manager, is ignored.
void frmAutor::closeEvent(QCloseEvent* evento) {
    if (volviendo_)
        evento->accept();
    else
        evento->ignore();
}

} // namespace praxi::ui
