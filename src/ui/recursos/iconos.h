#pragma once
// The program's icons, drawn for it as SVG and built into the executable (recursos.qrc).
// Names: "calcular", "garantias", "escrutador", "analisis", "sistemas_propios", "imprimir",
// "ayuda", "abrir", "guardar", "nueva_base", "desactivar_filtros", "ver_resumen",
// "ver_informe", "guardar_ascii", "imprimir_informe", "bloc_notas", "detener", "optimizar", "azar",
// "marcar_todos", "desmarcar_todos", "fila" (arrow right), "columna" (arrow down),
// "cargar_ascii" (load a text file), "borrar" (clear a list), "volver" and "volver_encima" (back,
// normal and under the mouse), "autor" (the picture of the author window).

#include <QIcon>
#include <QString>

namespace praxi::ui {

// The icon called `nombre`; a null icon when there is none by that name.
QIcon IconoPraxi(const QString& nombre);

// The resource path of an icon (":/iconos/<nombre>.svg"), for style sheets and QSvgRenderer.
QString RutaIconoPraxi(const QString& nombre);

} // namespace praxi::ui
