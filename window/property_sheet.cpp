/*
 * Fills a modeless dialog with one table row for each quantity of the last calculation and copies
 * them together as text. ShowCalculation keeps the rows in rows_, draws them and enables Copy;
 * ShowNotAvailable empties rows_ and leaves a single message row. Copying works from rows_, not
 * from the table widget, so the selection has no effect on it. The button, the dialog's shortcut
 * and the table's event filter all end in CopyClick.
 */
#include "property_sheet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "clipboard_text.h"
#include "errors/error.h"
#include "properties/selection/summaries.h"
#include "qt/text_codec.h"
#include "session/cases.h"
#include "session/last_calculation.h"

namespace ferrolin {
namespace {

constexpr int kColumns = 5;  // quantity, SI value, SI unit, US value, US unit

// The flags leave out editing. The caller passes the item to setItem, which takes ownership and
// deletes the item it replaces, so refilling the table leaks nothing.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

PropertySheet::PropertySheet(QWidget* parent) : QDialog(parent) {
    setModal(false);
    setAccessibleName("Property sheet");
    Table = new QTableWidget(0, kColumns, this);
    Table->setAccessibleName("Quantities");
    Table->setHorizontalHeaderLabels({"Quantity", "SI", "", "US", ""});
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setWordWrap(false);
    // Rows keep the default height set next; FitTable relies on this when it multiplies that
    // height by the row count.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // it is made to fit
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->installEventFilter(this);  // its Ctrl+C copies the sheet, not one cell

    CopyButton = new QPushButton("&Copy", this);
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of them.
    CopyButton->setAutoDefault(false);
    connect(CopyButton, &QPushButton::clicked, this, &PropertySheet::CopyClick);
    auto* close = new QPushButton("Close", this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &PropertySheet::CopyClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table, 1);
    layout->addLayout(buttons);
}

void PropertySheet::ShowCalculation(const LastCalculation& calculation, const Cases&) {
    const SectionProperties& p = calculation.properties;
    // The chart's quantities are this window's alone: their fault is its error box.
    if (!calculation.chart) {
        throw Error(calculation.chartFault);
    }
    // Both made before anything changes: a fault leaves the sheet as it was.
    QString title = DecodeBytes(SheetTitle(p, Material(calculation.material).Name()));
    if (!calculation.dataFileName.empty()) {
        title += " (" + PathText(calculation.dataFileName) + ")";
    }
    const std::vector<SheetRow> rows =
        SheetRows(p, *calculation.chart, calculation.decimalSeparator, calculation.checks);
    rows_ = rows;
    setWindowTitle(title);
    // Shrinking deletes the surplus rows with their items; the loop then replaces the items of
    // those that remain, the message row of ShowNotAvailable included.
    Table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < Table->rowCount(); ++row) {
        const SheetRow& r = rows[static_cast<std::size_t>(row)];
        Table->setItem(row, 0, Cell(DecodeBytes(r.quantity), Qt::AlignLeft));
        Table->setItem(row, 1, Cell(DecodeBytes(r.si), Qt::AlignRight));
        Table->setItem(row, 2, Cell(DecodeBytes(r.siUnit), Qt::AlignLeft));
        Table->setItem(row, 3, Cell(DecodeBytes(r.us), Qt::AlignRight));
        Table->setItem(row, 4, Cell(DecodeBytes(r.usUnit), Qt::AlignLeft));
    }
    // Must come before FitTable, which adds up the column widths set here.
    Table->resizeColumnsToContents();
    CopyButton->setEnabled(true);
    FitTable();
}

// The whole table shows without scrolling: a short row for each quantity.
void PropertySheet::FitTable() {
    // With a frame of 1 and columns of 100, 60, 40, 60 and 40, the width is 2 + 300 + 5 * 8 = 342.
    // With a header of 24 and 20 rows of 21, the height is 2 + 24 + 420 = 446.
    int width = 2 * Table->frameWidth();
    for (int column = 0; column < kColumns; ++column) {
        width += Table->columnWidth(column) + 8;
    }
    const int height = 2 * Table->frameWidth() + Table->horizontalHeader()->sizeHint().height() +
                       Table->rowCount() * Table->verticalHeader()->defaultSectionSize();
    // The minimum only grows, so a later calculation with shorter texts does not make the window
    // jump. When both sizes already fit, adjustSize is skipped and a size the user chose stays.
    if (Table->minimumWidth() < width || Table->minimumHeight() < height) {
        Table->setMinimumSize(std::max(width, Table->minimumWidth()),
                              std::max(height, Table->minimumHeight()));
        adjustSize();
    }
}

void PropertySheet::ShowNotAvailable() {
    // Disabling the button does not stop the Ctrl+C paths; the empty rows_ does, through the check
    // in CopyClick.
    rows_.clear();
    Table->setRowCount(1);
    Table->setItem(0, 0, Cell(DecodeBytes(kNotAvailable), Qt::AlignLeft));
    // The first row survives setRowCount(1) with its items, so without these blanks the old values
    // would stand beside the message.
    for (int column = 1; column < kColumns; ++column) {
        Table->setItem(0, column, Cell({}, Qt::AlignLeft));
    }
    CopyButton->setEnabled(false);
}

void PropertySheet::CopyClick() {
    if (rows_.empty()) {
        return;  // the clipboard keeps what it had
    }
    PutOnClipboard(DecodeBytes(SheetText(rows_)));
}

bool PropertySheet::eventFilter(QObject* watched, QEvent* event) {
    // The type test has to precede the cast: only these key events are known to be a QKeyEvent.
    if (watched == Table &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Accepting the ShortcutOverride makes Qt deliver Ctrl+C to the table as a plain key press
        // instead of firing the dialog's shortcut. The copy waits for that press, so it happens
        // once, and returning true keeps the table's own single-cell copy from running.
        if (event->type() == QEvent::KeyPress) {
            CopyClick();
        }
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ferrolin
