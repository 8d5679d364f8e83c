#include "ui/servicios/ventanas.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace praxi::ui {

namespace {

// Before a window is mapped its frame is unknown: allow for a usual title bar and border.
QMargins MarcoDe(const QWidget* ventana) {
    const QRect fuera = ventana->frameGeometry(), dentro = ventana->geometry();
    if (fuera != dentro)
        return {dentro.left() - fuera.left(), dentro.top() - fuera.top(), fuera.right() - dentro.right(),
                fuera.bottom() - dentro.bottom()};
    const int borde = 4;
    return {borde, ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight) + borde, borde, borde};
}

bool EsVentanaNormal(const QWidget* w) {
    const Qt::WindowType tipo = w->windowType();
    return w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Sheet);
}

// Fits each window as it is shown (its size is final by then, its place not yet on screen).
class AjusteVentanas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && !evento->spontaneous() && objeto->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objeto);
            if (EsVentanaNormal(w))
                ColocarEnPantalla(w);
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

void QuitarCerrar(QWidget* ventana) {
    if (ventana == nullptr)
        return;
    const bool visible = ventana->isVisible();
    // Without CustomizeWindowHint the window manager restores its default buttons.
    Qt::WindowFlags flags = ventana->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~Qt::WindowCloseButtonHint;
    ventana->setWindowFlags(flags);
    // Changing the flags of a shown window hides it.
    if (visible)
        ventana->show();
}

QRect DentroDePantalla(const QRect& geometria, const QMargins& marco, const QRect& disponible) {
    const QRect hueco = disponible.marginsRemoved(marco);
    const int ancho = std::min(geometria.width(), hueco.width());
    const int alto = std::min(geometria.height(), hueco.height());
    const int x = std::clamp(geometria.x(), hueco.left(), hueco.left() + hueco.width() - ancho);
    const int y = std::clamp(geometria.y(), hueco.top(), hueco.top() + hueco.height() - alto);
    return {x, y, ancho, alto};
}

void ColocarEnPantalla(QWidget* ventana) {
    if (ventana == nullptr || !ventana->isWindow())
        return;
    const QWidget* referencia = ventana->parentWidget() != nullptr ? ventana->parentWidget()->window() : ventana;
    const QScreen* pantalla = referencia->screen();
    if (pantalla == nullptr)
        return;
    const QRect antes = ventana->geometry();
    const QRect despues = DentroDePantalla(antes, MarcoDe(ventana), pantalla->availableGeometry());
    if (despues.size() != antes.size())
        ventana->resize(despues.size().expandedTo(ventana->minimumSize()));
    // A dialog not placed yet is centred on its parent, inside the screen, when it shows.
    const bool laColocaQt = qobject_cast<QDialog*>(ventana) != nullptr && !ventana->testAttribute(Qt::WA_Moved);
    if (!laColocaQt && despues.topLeft() != antes.topLeft()) {
        const QRect ahora =
            DentroDePantalla(QRect(antes.topLeft(), ventana->size()), MarcoDe(ventana), pantalla->availableGeometry());
        ventana->move(ahora.topLeft() - QPoint(ventana->geometry().x() - ventana->frameGeometry().x(),
                                               ventana->geometry().y() - ventana->frameGeometry().y()));
    }
}

void AjustarVentanasALaPantalla(QApplication& app) {
    app.installEventFilter(new AjusteVentanas(&app));
}

} // namespace praxi::ui
