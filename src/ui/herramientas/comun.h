#pragma once
// What the tool windows share: the plain coloured cells of their displays and the colours those
// cells use. Naming, captions and icon buttons are every window's (ui/widgets/fabrica.h).

#include <QColor>
#include <QString>

#include "ui/widgets/fabrica.h"

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace praxi::ui::herramientas {

inline const QColor kVerdeClaro(128, 255, 128);
inline const QColor kRojoClaro(255, 128, 128);
inline const QColor kRosa(255, 192, 192);
inline const QColor kBlanco(255, 255, 255);
inline const QColor kGris(224, 224, 224);
inline const QColor kAmarilloClaro(255, 255, 128);
inline const QColor kAmarilloAnalisis(255, 255, 192);
inline const QColor kAzulOscuro(0, 0, 192);

// The tool windows and their tests name array elements as the other windows do.
using ui::Indice;

// A framed, centred label with an opaque background (a cell of a slip or of a count display).
// Its text is its accessible name; `accesible` describes it.
QLabel* Celda(const QString& nombre, const QString& accesible, int ancho, int alto);
// The background an opaque label shows; read back with FondoDe.
void PintarFondo(QLabel* l, const QColor& color);
QColor FondoDe(const QLabel* l);

// Enter in a text box must not press a button: no button of the dialog is a default one.
void SinBotonPorDefecto(QDialog* d);

// "Al azar :": cboNumeros ("1".."31", "6" chosen) and cmdAlazar ("Azar"), laid out in one row.
struct FilaAzar {
    QComboBox* cboNumeros = nullptr;
    QPushButton* cmdAlazar = nullptr;
    QWidget* fila = nullptr; // holds the caption and both controls
};
FilaAzar CrearFilaAzar();

} // namespace praxi::ui::herramientas
