#include "pipe_table_model.h"

#include "qt/text_codec.h"

namespace ferrolin {

PipeTableModel::PipeTableModel(const PipeTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

void PipeTableModel::Refresh() {
    beginResetModel();
    endResetModel();
}

QVariant PipeTableModel::CellText(int column, int row) const {
    return DecodeBytes(table_.Cell(column, row));
}

QString PipeTableModel::CornerText() const {
    return HasHeaderRow() && HasHeaderColumn() ? DecodeBytes(table_.Cell(kSizeColumn, kHeadingRow))
                                               : QString();
}

int PipeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.RowCount() - table_.FixedRows();
}

int PipeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColCount() - table_.FixedCols();
}

QVariant PipeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return CellText(TableColumn(index.column()), TableRow(index.row()));
}

// A painted cell asks for many roles at once; only its text costs a lookup.
void PipeTableModel::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const {
    for (QModelRoleData& roleData : roleDataSpan) {
        if (roleData.role() == Qt::DisplayRole && index.isValid()) {
            roleData.setData(CellText(TableColumn(index.column()), TableRow(index.row())));
        } else {
            roleData.clearData();
        }
    }
}

QVariant PipeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return HasHeaderRow() ? CellText(TableColumn(section), 0) : QVariant();
    }
    return HasHeaderColumn() ? CellText(0, TableRow(section)) : QVariant();
}

Qt::ItemFlags PipeTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace ferrolin
