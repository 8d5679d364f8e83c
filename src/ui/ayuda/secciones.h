#pragma once
// Which section of the manual belongs to which window, and where a section starts in the PDF.

#include <QString>

class QAbstractItemModel;
class QWidget;

namespace praxi::ui {

// The manual's section for the window class `clase` (without its namespace); empty when none.
QString SeccionDeVentana(const QString& clase);

// The section of `ventana` or, when it has none (a message box, a file dialog), of the nearest
// window above it that has one; empty when none does.
QString SeccionDe(const QWidget* ventana);

// A heading without its leading number: "4.2 Filtro de sumas" and "4. Filtro de sumas" → "Filtro de sumas".
QString TituloSinNumero(const QString& titulo);

// The page of the first bookmark of a QPdfBookmarkModel (depth first) whose title, without its
// number, equals `titulo` in any case; -1 when none does.
int PaginaDeMarcador(const QAbstractItemModel& marcadores, const QString& titulo);

} // namespace praxi::ui
