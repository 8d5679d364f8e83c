// The "Filtros" menu: every filter editor one keyboard route away, as a click on its name does.

#include <array>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "ui/frmPrincipal.h"

namespace praxi::ui {

namespace {

// One access key per filter, unique within the menu, in the order of the filter names.
constexpr std::array<char16_t, praxi::kNumFiltros> kTeclasFiltros{u'D', u'N', u'R', u'A', u'P', u'S', u'm', u'T', u'o'};

QString ConTecla(QString nombre, QChar tecla) {
    const qsizetype donde = nombre.indexOf(tecla);
    if (donde >= 0)
        nombre.insert(donde, QLatin1Char('&'));
    return nombre;
}

} // namespace

void frmPrincipal::CrearMenuFiltros() {
    auto* menu = menuBar()->addMenu(QStringLiteral("&Filtros"));
    menu->setObjectName(QStringLiteral("menuFiltros"));
    for (int i = 0; i < praxi::kNumFiltros; ++i) {
        const std::string_view etiqueta = praxi::kNombresFiltros[i].etiqueta;
        const QString nombre = QString::fromUtf8(etiqueta.data(), static_cast<qsizetype>(etiqueta.size()));
        auto* accion = menu->addAction(ConTecla(nombre, QChar(kTeclasFiltros[i])) + QStringLiteral(" ..."));
        accion->setObjectName(QStringLiteral("menuFiltro_") + QString::number(i));
        accion->setToolTip(QStringLiteral("Editar el filtro ") + nombre);
        connect(accion, &QAction::triggered, this, [this, i] {
            // The same rule as the name on the window: no editor while it is disabled.
            if (lblFiltro_[i]->isEnabled() && !calculoEnCurso_)
                PulsarFiltro(i);
        });
    }
}

} // namespace praxi::ui
