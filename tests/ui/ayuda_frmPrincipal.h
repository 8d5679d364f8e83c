#pragma once
// Shared by the main-window tests: a window on its own state, with every pop-up scripted.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>
#include <memory>

#include "core/calculo.h"
#include "ui/frmPrincipal.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"
#include "ui/servicios/ventanas.h"

namespace prueba {

using praxi::ui::frmPrincipal;
using praxi::ui::Mensajes;

struct Ventana {
    std::unique_ptr<praxi::Estado> estado = std::make_unique<praxi::Estado>();
    std::unique_ptr<frmPrincipal> w;

    Ventana() {
        Mensajes::ActivarGuion(true);
        Mensajes::LimpiarMostrados();
        praxi::ui::Dialogos::ActivarGuion(true);
        praxi::ui::Shell::ActivarGuion(true);
        praxi::ui::Shell::LimpiarAbiertos();
        w = std::make_unique<frmPrincipal>(*estado);
        w->show();
    }
    ~Ventana() {
        if (w && w->CalculoEnCurso())
            QTRY_VERIFY_WITH_TIMEOUT(!w->CalculoEnCurso(), 30000);
        w->EstablecerCombinacionGuardada(true); // no closing question from the teardown
    }

    template <typename T = QWidget> T* Control(const QString& nombre) const {
        T* c = w->findChild<T*>(nombre);
        if (c == nullptr)
            qFatal("no control %s", qPrintable(nombre));
        return c;
    }
    QString Texto(const QString& caja) const { return Control<QLineEdit>(caja)->text(); }
    void Clic(const QString& nombre) const { QTest::mouseClick(Control(nombre), Qt::LeftButton); }
    void Pulsar(const QString& boton) const { Control<QAbstractButton>(boton)->click(); }
    void ClicNumero(int n) const { Clic(QStringLiteral("lblNumero_%1").arg(n - 1)); }
    void ClicCaballo(int c) const { Clic(QStringLiteral("lblNumeroCaballo_%1").arg(c - 1)); }
    void MarcarNumeros(std::initializer_list<int> numeros) const {
        for (int n : numeros)
            ClicNumero(n);
    }
    std::vector<int> Marcados() const {
        std::vector<int> r;
        for (int n = 1; n <= praxi::kMaxNumero; ++n)
            if (estado->cfg.seleccion.NumeroMarcado[n])
                r.push_back(n);
        return r;
    }
    void EsperarCalculo() const { QTRY_VERIFY_WITH_TIMEOUT(!w->CalculoEnCurso(), 30000); }
};

// Every control a player can reach: buttons, boxes, lists, the filter labels and the actions
// of the menus and the tool bar.
inline QList<QObject*> Controles(const Ventana& v) {
    QList<QObject*> r;
    for (QWidget* w : v.w->findChildren<QWidget*>()) {
        if (v.Control("picVentanaEspera")->isAncestorOf(w) || w->objectName().startsWith("qt_"))
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            w->objectName().startsWith("lblFiltro_"))
            r.append(w);
    }
    for (QAction* a : v.w->findChildren<QAction*>())
        if (!a->isSeparator() && !a->objectName().isEmpty())
            r.append(a);
    return r;
}

inline bool Habilitado(QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isEnabled();
    return static_cast<QWidget*>(o)->isEnabled();
}

// With PRAXI_CAPTURAS set to a folder, saves a picture of the window there (the screenshots of
// docs/ come from this); otherwise does nothing.
inline void Captura(QWidget* ventana, const char* nombre) {
    const QString carpeta = qEnvironmentVariable("PRAXI_CAPTURAS");
    if (!carpeta.isEmpty())
        ventana->grab().save(carpeta + QLatin1Char('/') + QLatin1String(nombre));
}

// Counters read as the Spanish regional settings write them, whatever the machine says.
inline void LocaleEspanol() {
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
}

} // namespace prueba

// A QtTest main that fixes the locale before the application reads it.
#define PRAXI_MAIN_VENTANA(Clase)                                                                                      \
    int main(int argc, char** argv) {                                                                                  \
        prueba::LocaleEspanol();                                                                                       \
        QApplication app(argc, argv);                                                                                  \
        praxi::ui::AjustarVentanasALaPantalla(app);                                                                    \
        Clase t;                                                                                                       \
        return QTest::qExec(&t, argc, argv);                                                                           \
    }
