// A selection model that asks before a cell becomes current, as the table's selection
// event does: every mouse press, drag over a new cell, key move or programmatic move
// passes through setCurrentIndex, so this is the one place to ask.
#pragma once

#include <QItemSelectionModel>
#include <functional>

namespace ferrolin {

class SelectCellModel final : public QItemSelectionModel {
    Q_OBJECT

public:
    // Returns false when the cell must not become current (its handler failed).
    using SelectCell = std::function<bool(const QModelIndex&)>;

    SelectCellModel(QAbstractItemModel* model, SelectCell selectCell, QObject* parent = nullptr);

    // Moves the current cell without asking, for the table's own initial position.
    void SetCurrentQuietly(const QModelIndex& index, SelectionFlags command);

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;
    void select(const QItemSelection& selection, SelectionFlags command) override;
    using QItemSelectionModel::select;

private:
    SelectCell selectCell_;
    QPersistentModelIndex refused_;  // the selection that follows a refusal is dropped too
};

}  // namespace ferrolin
