/*
 * Presents a PipeTable to Qt's views without copying it: a read shifts the model's row and column
 * past the fixed ones and decodes the table's bytes on the spot. Marks are not stored either; they
 * are fetched through the marker callback when a view asks, so the model only announces that they
 * changed. Qt's calls use model indexes, while the private helpers, the marker and the lightest
 * pair use table positions. The table is held by reference and must outlive the model.
 */
#include "pipe_table_model.h"

#include "qt/text_codec.h"

namespace ferrolin {
namespace {

// What a screen reader reads after a marked cell's text, by what the marks answer.
QString MarkText(CellMark mark, MarkBy by) {
    switch (mark) {
        case CellMark::Holds:
            return QString::fromStdString(MarkDoes(by));
        case CellMark::Lightest:
            return QStringLiteral("lightest wall that ") + QString::fromStdString(MarkDoes(by));
        case CellMark::Beyond:
            return QStringLiteral("beyond the code's formula");
        case CellMark::DoesNot:
            return QString::fromStdString(MarkDoesNot(by));
        case CellMark::Choked:
            return QStringLiteral("choked");
        case CellMark::None:
        case CellMark::NoCheck:  // its reason is the row's
            break;
    }
    return {};
}

}  // namespace

PipeTableModel::PipeTableModel(const PipeTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

// A full reset makes attached views drop their indexes and ask for counts, headers and cells
// again. The marker and the lightest cell stay as they were set.
void PipeTableModel::Refresh() {
    beginResetModel();
    endResetModel();
}

void PipeTableModel::SetMarker(RowMarker marker, MarkBy by) {
    marker_ = std::move(marker);
    markBy_ = by;
    // An empty table has no valid corner indexes to put in the signal. Otherwise one signal spans
    // the grid, since a new marker can change any cell.
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {kMarkRole, Qt::AccessibleTextRole});
    }
}

void PipeTableModel::SetTableLightest(std::optional<std::pair<int, int>> tableColumnAndRow) {
    if (tableColumnAndRow == tableLightest_) {
        return;
    }
    // The old position is kept because its cell must be repainted too, to lose the frame. Pairs
    // hold the column first, but index() takes the row first: with one fixed row and column, a
    // move from (3, 5) to (4, 7) signals model cells row 4, column 2 and row 6, column 3.
    const std::optional<std::pair<int, int>> before = tableLightest_;
    tableLightest_ = tableColumnAndRow;
    for (const auto& cell : {before, tableLightest_}) {
        if (cell) {
            const QModelIndex at =
                index(cell->second - table_.FixedRows(), cell->first - table_.FixedCols());
            emit dataChanged(at, at, {kTableLightestRole, Qt::AccessibleTextRole});
        }
    }
}

bool PipeTableModel::IsTableLightest(int column, int row) const {
    return tableLightest_ && tableLightest_->first == column && tableLightest_->second == row;
}

// Needs a marker, as calling an empty std::function throws; both callers test for one first. A
// row's marks may be fewer than its columns, and a column past their end reads as None.
CellMark PipeTableModel::MarkOf(int column, int row) const {
    const std::vector<CellMark>& marks = marker_(row).marks;
    return static_cast<std::size_t>(column) < marks.size() ? marks[static_cast<std::size_t>(column)]
                                                           : CellMark::None;
}

// Without a marker the answer is an invalid variant, which a delegate can tell from an unmarked
// cell's CellMark::None.
QVariant PipeTableModel::MarkData(int column, int row) const {
    return marker_ ? QVariant(static_cast<int>(MarkOf(column, row))) : QVariant();
}

QVariant PipeTableModel::CellText(int column, int row) const {
    return DecodeBytes(table_.Cell(column, row));
}

QString PipeTableModel::CornerText() const {
    return HasHeaderRow() && HasHeaderColumn() ? DecodeBytes(table_.Cell(kSizeColumn, kHeadingRow))
                                               : QString();
}

// Qt also asks for the children of a cell; a flat table must answer 0 for a valid parent.
int PipeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.RowCount() - table_.FixedRows();
}

int PipeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColCount() - table_.FixedCols();
}

QVariant PipeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int column = TableColumn(index.column());
    const int row = TableRow(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return CellText(column, row);
        case kMarkRole:
            return MarkData(column, row);
        case kTableLightestRole:
            return IsTableLightest(column, row);
        case Qt::AccessibleTextRole: {
            // A marked cell's state after its text; an unmarked cell reads as its text.
            QString state;
            if (const CellMark mark = marker_ ? MarkOf(column, row) : CellMark::None;
                mark != CellMark::None) {
                state = QStringLiteral(", ") +
                        (mark == CellMark::NoCheck
                             ? QStringLiteral("no design check: ") +
                                   DecodeBytes(marker_(row).WhyOf(static_cast<std::size_t>(column)))
                             : MarkText(mark, markBy_));
            }
            if (IsTableLightest(column, row)) {
                state += QStringLiteral(", the lightest pipe of the table");
            }
            // With nothing to add, the empty variant lets Qt's accessibility fall back on the
            // display text. A choked cell showing 0.280 that is also the lightest reads "0.280,
            // choked, the lightest pipe of the table".
            return state.isEmpty() ? QVariant() : CellText(column, row).toString() + state;
        }
        default:
            return {};
    }
}

// A painted cell asks for many roles at once; only its text and its mark cost a lookup.
void PipeTableModel::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const {
    // Each entry must be set or cleared, or it would keep whatever the caller's span held. The
    // roles answered here have to agree with data().
    for (QModelRoleData& roleData : roleDataSpan) {
        if (!index.isValid()) {
            roleData.clearData();
        } else if (roleData.role() == Qt::DisplayRole) {
            roleData.setData(CellText(TableColumn(index.column()), TableRow(index.row())));
        } else if (roleData.role() == kMarkRole) {
            roleData.setData(MarkData(TableColumn(index.column()), TableRow(index.row())));
        } else if (roleData.role() == kTableLightestRole) {
            roleData.setData(IsTableLightest(TableColumn(index.column()), TableRow(index.row())));
        } else {
            roleData.clearData();
        }
    }
}

// Headers are read from table row 0 and column 0, with the section shifted like a cell: with one
// fixed column, horizontal section 2 shows table column 3.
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
