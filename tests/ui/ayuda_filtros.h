#pragma once
// Shared by the filter-editor tests: opening an editor from its label on the main window,
// finding its controls, and picking values in the hits dialog.

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ayuda_frmPrincipal.h"
#include "core/filtros.h"
#include "ui/filtros/editor_filtro.h"
#include "ui/filtros/frmAciertos.h"
#include "ui/servicios/teclado.h"

namespace prueba {

// Clicks lblFiltro_<filtro> and returns the editor it opened (null when none opened).
inline QPointer<praxi::ui::EditorFiltro> AbrirEditor(const Ventana& v, int filtro) {
    v.Clic(QStringLiteral("lblFiltro_%1").arg(filtro));
    for (auto* e : v.w->findChildren<praxi::ui::EditorFiltro*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// The rows "filtro" and "fichero" of a data-driven test: each editor with a window of its own and
// the picture of it in docs/.
inline void FilasEditoresConImagen() {
    QTest::addColumn<int>("filtro");
    QTest::addColumn<QString>("fichero");
    QTest::addRow("distancias") << int(praxi::kDistancias) << "filtro-distancias.png";
    QTest::addRow("grupos") << int(praxi::kGrupos) << "filtro-grupos.png";
    QTest::addRow("relacionados") << int(praxi::kGruposRelacionados) << "filtro-grupos-relacionados.png";
    QTest::addRow("pares") << int(praxi::kParesImpares) << "filtro-pares-impares.png";
    QTest::addRow("seguidos") << int(praxi::kSeguidos) << "filtro-seguidos.png";
    QTest::addRow("sumas") << int(praxi::kSumas) << "filtro-sumas.png";
    QTest::addRow("terminaciones") << int(praxi::kTerminaciones) << "filtro-terminaciones.png";
    QTest::addRow("posiciones") << int(praxi::kPosiciones) << "filtro-posiciones.png";
}

template <typename T = QWidget> T* En(QWidget* ventana, const QString& nombre) {
    T* c = ventana->findChild<T*>(nombre);
    if (c == nullptr)
        qFatal("no control %s", qPrintable(nombre));
    return c;
}

inline void Pulsar(QWidget* ventana, const QString& boton) {
    En<QAbstractButton>(ventana, boton)->click();
}

// Clicks `boton` of the editor, then in the hits dialog toggles `valores` and leaves with "&Volver".
inline void ModificarAciertos(QWidget* editor, const QString& boton, std::initializer_list<int> valores) {
    Pulsar(editor, boton);
    auto* dialogo = editor->findChild<praxi::ui::frmAciertos*>();
    QVERIFY(dialogo != nullptr && dialogo->isVisible());
    for (int v : valores)
        QTest::mouseClick(En(dialogo, QStringLiteral("lblAciertos_%1").arg(v)), Qt::LeftButton);
    Pulsar(dialogo, QStringLiteral("cmdVolver"));
    QTRY_VERIFY(editor->findChild<praxi::ui::frmAciertos*>() == nullptr);
}

// A cell of panel `panel` (0-based) of a number-panel editor.
inline QString Celda(int panel, int numero) {
    const QString prefijo = panel == 0 ? QStringLiteral("lblNumero") : QStringLiteral("lblNumero_G%1").arg(panel + 1);
    return prefijo + QLatin1Char('_') + QString::number(numero - 1);
}

inline void ClicCelda(QWidget* editor, int panel, int numero) {
    QTest::mouseClick(En(editor, Celda(panel, numero)), Qt::LeftButton);
}

inline bool Interruptor(const Ventana& v, int filtro) {
    return v.Control<QCheckBox>(QStringLiteral("chkFiltros_%1").arg(filtro))->isChecked();
}

// Closes through the closing check; true when the window went away.
inline bool Cerrar(QPointer<praxi::ui::EditorFiltro>& editor) {
    Pulsar(editor, QStringLiteral("cmdVolver"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return editor.isNull() || !editor->isVisible();
}

} // namespace prueba
