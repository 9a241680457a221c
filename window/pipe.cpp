#include "pipe.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "clipboard_text.h"
#include "design_window.h"
#include "error_boxes.h"
#include "errors/error.h"
#include "errors/error_message.h"
#include "form_display.h"
#include "outer_frame.h"
#include "pipe_table_model.h"
#include "pipe_table_view.h"
#include "printing/report_printer.h"
#include "program_title.h"
#include "property_sheet.h"
#include "qt/text_codec.h"
#include "select_cell_model.h"
#include "session/application_title.h"
#include "session/column_width.h"
#include "session/session.h"
#include "summary_line.h"
#include "table_lightest_worker.h"
#include "window_placement.h"

namespace ferrolin {

TForm1::~TForm1() = default;

// ---- Start-up ----------------------------------------------------------------------

bool TForm1::Start() {
    if (!FormCreate()) {
        return false;
    }
    if (!FormShow()) {
        return false;
    }
    show();
    return true;
}

bool TForm1::StartupGoesOn(const std::optional<StartupProblem>& problem) {
    if (!problem) {
        return true;
    }
    if (problem->fatal) {
        boxes_.ShowFatal(this, problem->message);
        return false;
    }
    boxes_.ShowError(this, Error(problem->message));
    return true;
}

bool TForm1::FormCreate() {
    setWindowTitle(kWindowTitle);
    SetApplicationTitle(kWindowTitle);
    return StartupGoesOn(session_.ReadSettings(*frame_));
}

bool TForm1::FormShow() {
    session_.SetColumnCount();
    // The view takes the new columns while the table has few rows: a change of the column
    // count costs it a pass over every row.
    model_->Refresh();
    const auto problem = session_.LoadTable(*display_);
    model_->Refresh();
    if (!StartupGoesOn(problem)) {
        return false;
    }
    StringGrid1->UpdateFixedCells();
    FormResize();
    ChainTabOrder();
    ShowRecentFiles();  // as the settings file kept them
    MarkTable();        // with the case the settings file kept

    // The table is first in the tab order and has the focus; it starts with its first
    // non-fixed cell current, as a grid does.
    StringGrid1->setFocus();
    if (model_->rowCount() > 0 && model_->columnCount() > 0) {
        static_cast<SelectCellModel*>(StringGrid1->selectionModel())
            ->SetCurrentQuietly(model_->index(0, 0),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    return true;
}

// ---- The table ---------------------------------------------------------------------

// Tab runs from the table to the material choice, then Quit, then Print. The material
// buttons exist once the choice has been filled.
void TForm1::ChainTabOrder() {
    QWidget* previous = StringGrid1;
    for (int id = 0; QAbstractButton* button = display_->MaterialButtons()->button(id); ++id) {
        setTabOrder(previous, button);
        button->installEventFilter(this);  // Return presses it
        previous = button;
    }
    setTabOrder(previous, QuitButton);
    setTabOrder(QuitButton, PrintBtn);
    setTabOrder(PrintBtn, DesignBtn);
}

bool TForm1::StringGrid1SelectCell(std::int32_t ACol, std::int32_t ARow) {
    return Guarded(
        boxes_, this,
        [&] {
            session_.SelectCell(ACol, ARow, *display_);
            TellFollowers();
        },
        ShowBox::AfterThisEvent);
}

void TForm1::FormResize() {
    StringGrid1->SetDefaultColumnWidth(
        DefaultColumnWidth(StringGrid1->width(), session_.Settings().ColumnCount));
}

void TForm1::MaterialGroupClick() {
    Guarded(boxes_, this, [&] {
        session_.MaterialChanged(*display_);
        TellFollowers();
    });
    MarkTable();  // a cell may calculate for one material and not the other
}

void TForm1::MarkTable() {
    const Cases& cases = session_.UserCases();
    // Until the whole table is weighed again, no cell is named its lightest.
    ShowTableLightest({});
    if (cases.MarksTable()) {
        model_->SetMarker(
            [this](int row) -> const RowMarks& {
                return session_.MarksOfRow(row, display_->MaterialIndex());
            },
            cases.Marking().by);
        tableLightest_->Start(session_.Table(), DensitiesOf(session_.Settings()),
                              display_->MaterialIndex(), session_.DecimalSeparator(),
                              session_.Classes(), cases.MarkedCases());
    } else {
        tableLightest_->Stop();
        model_->SetMarker(nullptr);
    }
}

void TForm1::ShowTableLightest(const TableLightest& lightest) {
    model_->SetTableLightest(lightest.row ? std::optional(std::pair(lightest.column, *lightest.row))
                                          : std::nullopt);
    tableLightestText_ = DecodeBytes(lightest.text);
    if (Design != nullptr) {
        Design->ShowTableLightest(tableLightestText_);
    }
}

// Quit's right edge is 7 pixels from the panel's, each button 75 wide and 10 from the next,
// and the buttons' tops 8 from the panel's.
void TForm1::PlaceDesignButton() {
    constexpr int kButtonWidth = 75;
    constexpr int kSpacing = 10;
    constexpr int kGap = 8;  // kept from the material choice
    const int left = Panel2->width() - 7 - 3 * kButtonWidth - 2 * kSpacing;
    DesignBtn->move(left, 8);
    const int choiceRight = 8 + MaterialGroup->width();  // the choice stands 8 from the left
    DesignBtn->setVisible(left >= choiceRight + kGap);
}

// ---- Shut-down ---------------------------------------------------------------------

void TForm1::QuitButtonClick() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();  // the window closes even when its frame could not be written
}

void TForm1::FormClose() {
    Guarded(boxes_, this, [&] { session_.SaveFrame(*frame_); });
}

void TForm1::CopyClick() {
    // A summary line with the focus and a selection copies that, as a label does.
    for (const SummaryLine* line : {PipeSize, Properties}) {
        if (line->hasFocus() && line->hasSelectedText()) {
            PutOnClipboard(line->SelectedLine());
            return;
        }
    }
    if (!PrintBtn->isEnabled()) {
        return;  // the clipboard keeps what it had
    }
    PutOnClipboard(DecodeBytes(session_.MakeReport(kWindowTitle).Text()));
}

void TForm1::DetailsClick() {
    if (!PrintBtn->isEnabled()) {
        return;  // no calculation to show
    }
    if (Sheet == nullptr) {
        Sheet = new PropertySheet(this);
        followers_.push_back(Sheet);
    }
    Sheet->show();
    TellFollowers();
    Sheet->raise();
    Sheet->activateWindow();
}

void TForm1::DesignClick() {
    if (Design == nullptr) {
        Design = new DesignWindow(session_.UserCases(), this);
        Design->ShowTableLightest(tableLightestText_);
        ShowDataFileName();
        followers_.push_back(Design);
        connect(Design, &DesignWindow::CaseChanged, this, [this] {
            MarkTable();
            TellFollowers();
        });
        connect(Design, &DesignWindow::PrintSheetClicked, this, &TForm1::PrintSheetClick);
        connect(Design, &DesignWindow::SaveSheetClicked, this, &TForm1::SaveSheetClick);
        connect(Design, &DesignWindow::CopySheetClicked, this, &TForm1::CopySheetClick);
        // Beside the table it marks, where the screen has room; from then on wherever the
        // user puts it, for the rest of the run.
        Design->adjustSize();
        const QSize frame = frameGeometry().size() - geometry().size();
        if (const QScreen* on = screen()) {
            Design->move(
                PlaceBeside(frameGeometry(), Design->size() + frame, on->availableGeometry()));
        }
    }
    Design->show();
    TellFollowers();
    Design->raise();
    Design->activateWindow();
}

// Every open follower shows the last calculation, or "Not available." after a refused
// selection; a calculation that failed never gets here, and leaves them as they were.
void TForm1::TellFollowers() {
    // Made once, for every window that shows it: making it never throws.
    std::optional<LastCalculation> last;
    for (CalculationFollower* follower : followers_) {
        if (!follower->IsFollowing()) {
            continue;
        }
        if (!PrintBtn->isEnabled()) {
            follower->ShowNotAvailable();
            continue;
        }
        if (!last) {
            last = session_.Last();
        }
        Guarded(boxes_, this, [&] { follower->ShowCalculation(*last, session_.UserCases()); });
    }
}

// The status bar's hints are off: its tooltip event stops here.
// Return and the keypad's Enter press the focused button, as Space does: every button of
// the window takes its key presses through here.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StatusBar1 && event->type() == QEvent::ToolTip) {
        return true;
    }
    if (watched == Panel2 && event->type() == QEvent::Resize) {
        PlaceDesignButton();
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (auto* button = qobject_cast<QAbstractButton*>(watched); enter && button != nullptr) {
            button->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace ferrolin
