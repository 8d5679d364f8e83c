#include "ui/recursos/iconos.h"

#include <QFile>

// Resources compiled into a static library are only linked in when something refers to them.
static void IniciarRecursosPraxi() {
    Q_INIT_RESOURCE(recursos);
}

namespace praxi::ui {

QString RutaIconoPraxi(const QString& nombre) {
    static const bool iniciados = (IniciarRecursosPraxi(), true);
    Q_UNUSED(iniciados);
    return QStringLiteral(":/iconos/") + nombre + QStringLiteral(".svg");
}

QIcon IconoPraxi(const QString& nombre) {
    const QString ruta = RutaIconoPraxi(nombre);
    return QFile::exists(ruta) ? QIcon(ruta) : QIcon();
}

} // namespace praxi::ui
