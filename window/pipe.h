// The main window: the table of pipe sizes, the two summary lines, the material choice
// and the Quit and Print buttons. Its handlers hand every step to the program's session.
#pragma once

#include <functional>

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "startup/startup.h"

class QAction;
class QFrame;
class QGroupBox;
class QMenu;
class QLabel;
class QPushButton;
class QStatusBar;

namespace ferrolin {

class CalculationFollower;
class DesignWindow;
class ErrorBoxes;
class FormDisplay;
class OuterFrame;
class PipeTableModel;
class PipeTableView;
class PropertySheet;
class SummaryLine;
class TableLightestWorker;
class DataCheckWorker;
struct DataAudit;
struct TableLightest;
class ReportPrinter;
class Session;

class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // Builds the controls of the form; nothing is read yet. The session outlives the
    // window; the boxes and the printer are its way to the user.
    TForm1(Session& session, ErrorBoxes& boxes, ReportPrinter& printer, QWidget* parent = nullptr);
    ~TForm1() override;

    // The start-up that the main block runs: FormCreate, then FormShow and the window
    // shown (the window manager draws any drop shadow). False when a fatal start-up error ended it:
    // its box has been shown, and the window never is.
    [[nodiscard]] bool Start();

    // The controls, by the names of the form.
    PipeTableView* StringGrid1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    SummaryLine* PipeSize = nullptr;
    QLabel* Label2 = nullptr;
    SummaryLine* Properties = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QGroupBox* MaterialGroup = nullptr;
    QPushButton* QuitButton = nullptr;
    QPushButton* PrintBtn = nullptr;
    // Opens the design window; hidden while the panel is too narrow for it.
    QPushButton* DesignBtn = nullptr;
    // The report's other ways out of the window, window-wide and on Print's context menu.
    QAction* CopyAction = nullptr;
    QAction* SavePdfAction = nullptr;
    QAction* DetailsAction = nullptr;
    QAction* DesignAction = nullptr;
    // Another data file for the run, the files opened last, and the check of the one shown.
    QAction* OpenDataAction = nullptr;
    QMenu* RecentMenu = nullptr;
    QAction* CheckDataAction = nullptr;
    // Asks for a data file to open, starting in `folder`; the empty text when cancelled.
    // Tests put their own in.
    std::function<QString(QWidget* parent, const QString& folder)> OpenDialog = RunOpenDialog;
    static QString RunOpenDialog(QWidget* parent, const QString& folder);
    // The property sheet, made when Details first opens it.
    PropertySheet* Sheet = nullptr;
    // The design window, made when Design first opens it.
    DesignWindow* Design = nullptr;

    // The handlers. FormShow and FormCreate return false after a fatal start-up error.
    bool FormShow();
    // Runs the selection rule for table cell (ACol, ARow); false when it ended with an
    // error, which is then shown and keeps the current cell where it was.
    bool StringGrid1SelectCell(std::int32_t ACol, std::int32_t ARow);
    bool FormCreate();
    void FormResize();
    void QuitButtonClick();
    void FormClose();
    void PrintBtnClick();
    // The other material was chosen: the last accepted cell is calculated again for it.
    void MaterialGroupClick();
    // While Print is enabled: the report that Print would print, on the clipboard as plain
    // text, and saved as a PDF file.
    void CopyClick();
    void SavePdfClick();
    // While Print is enabled: the property sheet of the last calculation, opened beside the
    // window; it follows every later calculation while it is open.
    void DetailsClick();
    // The design window, beside the window; it follows every later calculation while it
    // is open, and the table is marked with its case.
    void DesignClick();
    // The design window's sheet buttons: the last calculation's sheet printed, saved as a
    // PDF file or copied as text.
    void PrintSheetClick();
    void SaveSheetClick();
    void CopySheetClick();
    // Ctrl+O: a data file chosen replaces the table for the run; one that cannot be read, or
    // holds no rows, says why and the table keeps what it showed.
    void OpenDataClick();
    void OpenDataFile(const QString& path);
    // The data file's problems in a window of their own, or that there are none.
    void CheckDataClick();
    // The check's list in a window of its own, or why the file could not be read.
    void ShowDataCheck(const DataAudit& audit);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows a start-up problem: false when it is fatal, and the program ends.
    bool StartupGoesOn(const std::optional<StartupProblem>& problem);

    void BuildTopPanel();
    void BuildTable(QWidget* parent);
    void BuildBottomPanel();
    void BuildActions();
    void BuildDataFileActions();
    void ShowRecentFiles();
    // The design window names a data file other than the start-up one in its title.
    void ShowDataFileName();
    void ChainTabOrder();
    // Tells every window that follows the last calculation.
    void TellFollowers();
    // The table marked with the session's design case, or not marked, as it says; the
    // lightest pipe of the table weighed anew behind the marks.
    void MarkTable();
    void ShowTableLightest(const TableLightest& lightest);
    // The design button shows while the panel has room for it beside the material choice.
    void PlaceDesignButton();

    Session& session_;
    ErrorBoxes& boxes_;
    ReportPrinter& printer_;
    PipeTableModel* model_ = nullptr;
    TableLightestWorker* tableLightest_ = nullptr;
    DataCheckWorker* dataCheck_ = nullptr;  // Check data…, off the window's thread
    QString tableLightestText_;             // for a design window opened after the weighing
    OuterFrame* frame_ = nullptr;
    std::unique_ptr<FormDisplay> display_;
    // The windows that show the last calculation while they are open, each added when it
    // is first made.
    std::vector<CalculationFollower*> followers_;
};

}  // namespace ferrolin
