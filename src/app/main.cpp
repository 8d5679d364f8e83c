#include <QApplication>
#include <QLocale>
#include <memory>

#include "app/linea_ordenes.h"
#include "core/calculo.h"
#include "ui/frmPrincipal.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/ventanas.h"

int main(int argc, char** argv) {
    if (const auto codigo = praxi::app::RespuestaSinVentana(argc, argv))
        return *codigo;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PRAXILANDOR"));
    QApplication::setApplicationVersion(QString::fromUtf8(praxi::kVersionPrograma));
    // A system without regional settings gets Spain's, the game's own.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    praxi::ui::InstalarTraduccion(app);
    praxi::ui::AjustarVentanasALaPantalla(app);

    auto estado = std::make_unique<praxi::Estado>();
    praxi::ui::frmPrincipal ventana(*estado);
    ventana.show();
    return app.exec();
}
