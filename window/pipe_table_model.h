// The loaded table as Qt's views see it: the fixed row as the horizontal header, the
// fixed column as the vertical header, the rest as the model's cells.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <utility>

#include "data/pipe_table.h"
#include "session/design_marks.h"

namespace ferrolin {

class PipeTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PipeTableModel(const PipeTable& table, QObject* parent = nullptr);

    // A cell's design mark (a CellMark) under this role, while the table is marked.
    static constexpr int kMarkRole = Qt::UserRole + 1;
    // The marks of a table row, asked for as its cells are painted or read; the marker keeps
    // them. No marker, no marking.
    using RowMarker = std::function<const RowMarks&(int tableRow)>;
    // A screen reader reads each marked cell's state, after its text, in the words of what
    // the marks answer. The views are told that every cell's mark and reading changed.
    void SetMarker(RowMarker marker, MarkBy by = kByPressure);

    // True under this role for the cell of the lightest pipe of the whole table, which its
    // own frame shows; none: no such cell. Only the cells it leaves and takes are told.
    static constexpr int kTableLightestRole = Qt::UserRole + 2;
    void SetTableLightest(std::optional<std::pair<int, int>> tableColumnAndRow);

    // Call after the table's counts or cells changed.
    void Refresh();

    // Between the model's cells and the table's: the fixed row and column come first.
    int TableColumn(int modelColumn) const { return modelColumn + table_.FixedCols(); }
    int TableRow(int modelRow) const { return modelRow + table_.FixedRows(); }
    bool HasHeaderRow() const { return table_.FixedRows() > 0; }
    bool HasHeaderColumn() const { return table_.FixedCols() > 0; }
    // The fixed corner cell's text, shown where the two headers meet.
    QString CornerText() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant CellText(int column, int row) const;
    CellMark MarkOf(int column, int row) const;
    QVariant MarkData(int column, int row) const;
    bool IsTableLightest(int column, int row) const;

    const PipeTable& table_;
    RowMarker marker_;
    MarkBy markBy_ = kByPressure;
    std::optional<std::pair<int, int>> tableLightest_;
};

}  // namespace ferrolin
