#pragma once
// The two list models of the groups-of-bets editor. Both make their lines on demand, so a group
// of 5,000 bets shows at once and scrolls without building an item per bet.

#include <QAbstractListModel>
#include <array>

#include "core/parametros_filtros.h"

namespace praxi::ui {

using TablaGrupo = std::array<praxi::ApuestaReferencia, praxi::kMaxApuestasGrupo + 1>;

// The list lines of a group ("   1. 010203040506    0-6") read from its table, which the model
// does not own: the window tells it when the table or its count changes.
class ModeloApuestasGrupo : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModeloApuestasGrupo(QObject* padre = nullptr) : QAbstractListModel(padre) {}

    // Shows bets 1..n of `tabla` (nullptr or 0: an empty list).
    void Mostrar(const TablaGrupo* tabla, int n);
    // Bets desde..hasta (1-based) have new ranges.
    void Cambiadas(int desde, int hasta);

    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

private:
    const TablaGrupo* tabla_ = nullptr;
    int n_ = 0;
};

// The entries of the two bet-index lists: 1..n, or the single entry "0" while there are no bets.
class ModeloIndices : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModeloIndices(QObject* padre = nullptr) : QAbstractListModel(padre) {}

    void Fijar(int n);
    int rowCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

private:
    int n_ = 0;
};

} // namespace praxi::ui
