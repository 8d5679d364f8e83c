/*
 * Two read-only list models that build each row only when a view asks for it. ModeloApuestasGrupo
 * turns row r into bet r + 1 of a table it only points to, and Cambiadas repaints a 1-based range.
 * ModeloIndices lists 1..n, or a single row "0" when n is 0.
 */
#include "ui/filtros/modelo_apuestas_grupo.h"

#include <algorithm>

#include "files/grupo_apuestas.h"

namespace praxi::ui {

void ModeloApuestasGrupo::Mostrar(const TablaGrupo* tabla, int n) {
    beginResetModel();
    tabla_ = tabla;
    // A null table forces 0 rows, so data never reads through it; n is clamped to
    // 0..kMaxApuestasGrupo.
    n_ = tabla == nullptr ? 0 : std::clamp(n, 0, praxi::kMaxApuestasGrupo);
    endResetModel();
}

void ModeloApuestasGrupo::Cambiadas(int desde, int hasta) {
    // Ends outside the list are clipped, e.g. Cambiadas(0, 9000) with 5 bets repaints rows 0 to 4.
    desde = std::max(desde, 1);
    hasta = std::min(hasta, n_);
    if (desde <= hasta)
        emit dataChanged(index(desde - 1), index(hasta - 1), {Qt::DisplayRole});
}

int ModeloApuestasGrupo::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : n_;
}

QVariant ModeloApuestasGrupo::data(const QModelIndex& indice, int rol) const {
    if (rol != Qt::DisplayRole || !indice.isValid() || indice.row() >= n_)
        return {};
    const int k = indice.row() + 1;
    const praxi::ApuestaReferencia& a = (*tabla_)[k];
    return ficheros::LineaListaGrupo(k, a.campo, a.minimo, a.maximo);
}

void ModeloIndices::Fijar(int n) {
    beginResetModel();
    n_ = std::clamp(n, 0, praxi::kMaxApuestasGrupo);
    endResetModel();
}

int ModeloIndices::rowCount(const QModelIndex& padre) const {
    return padre.isValid() ? 0 : std::max(n_, 1);
}

QVariant ModeloIndices::data(const QModelIndex& indice, int rol) const {
    if ((rol != Qt::DisplayRole && rol != Qt::EditRole) || !indice.isValid())
        return {};
    return QString::number(n_ == 0 ? 0 : indice.row() + 1);
}

} // namespace praxi::ui
