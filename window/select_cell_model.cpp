/*
 * Asks a callback before an ordinary move of the current cell and remembers a refused cell, so
 * that the selection a view requests next for that cell is dropped too.
 */
#include "select_cell_model.h"

namespace ferrolin {

SelectCellModel::SelectCellModel(QAbstractItemModel* model, SelectCell selectCell, QObject* parent)
    : QItemSelectionModel(model, parent), selectCell_(std::move(selectCell)) {}

void SelectCellModel::SetCurrentQuietly(const QModelIndex& index, SelectionFlags command) {
    refused_ = QModelIndex();
    QItemSelectionModel::setCurrentIndex(index, command);
}

void SelectCellModel::setCurrentIndex(const QModelIndex& index, SelectionFlags command) {
    if (index.isValid() && !selectCell_(index)) {
        refused_ = index;
        return;
    }
    refused_ = QModelIndex();
    QItemSelectionModel::setCurrentIndex(index, command);
}

void SelectCellModel::select(const QItemSelection& selection, SelectionFlags command) {
    // The refusal outlasts the call that caused it: selections containing that cell are dropped
    // until another move is accepted or made quietly.
    if (refused_.isValid() && selection.contains(refused_)) {
        return;
    }
    QItemSelectionModel::select(selection, command);
}

}  // namespace ferrolin
