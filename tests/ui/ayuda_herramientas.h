#pragma once
// Shared by the tool-window tests: scripted pop-ups, controls by name, colours of cells, and a
// check that a window's controls are neither clipped nor overlapping its edges.

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "ui/frmOpcionesGuardar.h"
#include "ui/herramientas/comun.h"
#include "ui/servicios/dialogos.h"
#include "ui/servicios/mensajes.h"
#include "ui/servicios/shell.h"

namespace prueba {

inline void GuionCompleto() {
    praxi::ui::Mensajes::ActivarGuion(true);
    praxi::ui::Mensajes::LimpiarMostrados();
    praxi::ui::Dialogos::ActivarGuion(true);
    praxi::ui::Shell::ActivarGuion(true);
    praxi::ui::Shell::LimpiarAbiertos();
}

template <typename T = QWidget> T* Hijo(const QWidget* w, const QString& nombre) {
    T* c = w->findChild<T*>(nombre);
    if (c == nullptr)
        qFatal("no control %s", qPrintable(nombre));
    return c;
}

inline QString TextoDe(const QWidget* w, const QString& nombre) {
    if (auto* l = w->findChild<QLabel*>(nombre))
        return l->text();
    return Hijo<QLineEdit>(w, nombre)->text();
}

inline QColor Fondo(const QWidget* w, const QString& nombre) {
    return praxi::ui::herramientas::FondoDe(Hijo<QLabel>(w, nombre));
}

// Every visible control lies inside the window and every control a player reaches has an
// accessible name of its own.
inline void ComprobarControles(QWidget* ventana) {
    const QRect dentro = ventana->rect();
    QSet<QString> nombres;
    for (QWidget* c : ventana->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect r(c->mapTo(ventana, QPoint(0, 0)), c->size());
        QVERIFY2(dentro.contains(r), qPrintable(c->objectName()));
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)) {
            QString n = c->accessibleName();
            if (auto* b = qobject_cast<QAbstractButton*>(c); b != nullptr && n.isEmpty())
                n = b->text();
            QVERIFY2(!n.isEmpty(), qPrintable(c->objectName()));
            QVERIFY2(!nombres.contains(n), qPrintable(n));
            nombres.insert(n);
        }
    }
}

// Answers the next save options dialog with the given positions.
inline void ElegirOpciones(int formato, int separador) {
    QTimer::singleShot(0, [formato, separador] {
        auto* d = qobject_cast<praxi::ui::frmOpcionesGuardar*>(QApplication::activeModalWidget());
        QVERIFY(d != nullptr);
        d->cboFormatoNumero()->setCurrentIndex(formato);
        d->cboSeparacionEstrellas()->setCurrentIndex(separador);
        d->cmdContinuar()->click();
    });
}

// With PRAXI_CAPTURAS set, the window's picture goes into that folder.
inline void Capturar(QWidget* ventana, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("PRAXI_CAPTURAS");
    const QPixmap imagen = ventana->grab();
    QVERIFY(!imagen.isNull());
    if (!carpeta.isEmpty())
        QVERIFY(imagen.save(QDir(carpeta).filePath(nombre)));
}

} // namespace prueba
