// The table control: a grid with a fixed heading row and size column, whole rows
// highlighted, no editing, and the keyboard rules of the program's grid.
#pragma once

#include <QTableView>

namespace ferrolin {

class PipeTableModel;

class PipeTableView final : public QTableView {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 15;

    explicit PipeTableView(QWidget* parent = nullptr);

    void SetPipeModel(PipeTableModel* model);
    // Shows or hides the headers as the table's fixed row and column come and go.
    void UpdateFixedCells();
    // Every column, the fixed size column included, gets this width.
    void SetDefaultColumnWidth(int width);

    // The grid has no type-ahead: a printable key moves nothing and selects nothing.
    void keyboardSearch(const QString&) override {}

signals:
    // The table's size changed. It fills the window's width, and its own resize comes once
    // the window's controls have been laid out for the new size.
    void Resized();

protected:
    // Raises Resized for the table's own resize only: a scroll area's resizeEvent also
    // runs for its viewport's.
    bool event(QEvent* event) override;
    // Up, Down, Page Up, Page Down, Ctrl+Home and Ctrl+End move to the new row's first
    // non-fixed column; Left, Right, Home and End only scroll the view.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PipeTableModel* pipeModel_ = nullptr;
    QWidget* corner_ = nullptr;
};

}  // namespace ferrolin
