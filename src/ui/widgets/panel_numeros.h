#pragma once
// One titled panel of the 31 numbers for the filter editors: the title, the grid of checkable
// cells and the "Inicializa este grupo" image. The editor decides which table row it shows.

#include <QFrame>
#include <QString>

#include "core/juego.h"
#include "core/parametros_filtros.h"

class QLabel;
class QToolButton;

namespace praxi::ui {

class RejillaNumeros;

class PanelNumeros : public QFrame {
    Q_OBJECT
public:
    // Panel `indice` (0-based) names its controls as the editors know them: the title
    // `<prefijoTitulo>_<indice>`, the cells "lblNumero_<c-1>" (panel 0) or "lblNumero_G<indice+1>_<c-1>",
    // the image "imgININumeros_<indice>".
    PanelNumeros(int indice, const QString& prefijoTitulo, const QString& titulo, QWidget* padre = nullptr);

    // Title and the accessible names that follow it ("GRUPO 4 número 12").
    void PonerTitulo(const QString& titulo);
    QString Titulo() const;

    // Only the numbers marked in the BASE combination can be clicked.
    void Habilitar(const praxi::Seleccion& seleccion);
    // Shows `fila`: a number is marked when its flag is 1 and its cell is enabled; every other
    // flag of the row is set to 0, so the row never keeps a number the player cannot see.
    void Mostrar(praxi::Fila32& fila);
    // The marks into `fila` (marked = 1).
    void Guardar(praxi::Fila32& fila) const;
    void DesmarcarTodos();

    RejillaNumeros* Rejilla() const { return rejilla_; }

signals:
    void NumeroConmutado(int numero); // an enabled cell was toggled by the player
    void Inicializado();              // the image cleared the panel

private:
    QLabel* lblTitulo_;
    QToolButton* imgININumeros_;
    RejillaNumeros* rejilla_;
};

} // namespace praxi::ui
