#include "ui/widgets/fabrica.h"

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QToolButton>

#include "ui/recursos/iconos.h"

namespace praxi::ui {

QString Indice(const char* nombre, int i) {
    return QString::fromLatin1(nombre) + QLatin1Char('_') + QString::number(i);
}

QLabel* Titulo(const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QToolButton* BotonIcono(const QString& nombre, const QString& icono, const QString& ayuda, int lado, QWidget* padre) {
    auto* b = Nombrar(new QToolButton(padre), nombre, ayuda);
    b->setIcon(IconoPraxi(icono));
    b->setIconSize(QSize(lado, lado));
    // The raised frame of an auto-raise button is the highlight while the mouse is over it.
    b->setAutoRaise(true);
    b->setToolTip(ayuda);
    return b;
}

} // namespace praxi::ui
