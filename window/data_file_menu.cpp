#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "audit/data_audit.h"
#include "data_check_worker.h"
#include "design_window.h"
#include "error_boxes.h"
#include "errors/error.h"
#include "errors/read_reason.h"
#include "form_display.h"
#include "pipe.h"
#include "pipe_table_model.h"
#include "pipe_table_view.h"
#include "qt/text_codec.h"
#include "session/recent_files.h"
#include "session/session.h"
#include "table_lightest_worker.h"

// The data file the table shows: another one opened for the run, the files opened last,
// and the check of the file shown.
namespace ferrolin {
namespace {

// A window of its own with `text`, which can be selected and copied.
void ShowTextWindow(QWidget* parent, const QString& title, const QString& text) {
    auto* window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    auto* view = new QPlainTextEdit(window);
    view->setReadOnly(true);
    view->setPlainText(text);  // plain: a data file's text is never markup
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setAccessibleName(title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(view);
    layout->addWidget(buttons);
    window->resize(720, 360);
    window->show();
}

}  // namespace

QString TForm1::RunOpenDialog(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, "Open data file", folder,
                                        "Data files (*.TXT *.txt);;All files (*)");
}

void TForm1::BuildDataFileActions() {
    OpenDataAction = new QAction("&Open data file\u2026", this);
    OpenDataAction->setShortcut(QKeySequence::Open);
    connect(OpenDataAction, &QAction::triggered, this, &TForm1::OpenDataClick);
    RecentMenu = new QMenu("Recent data files", this);
    CheckDataAction = new QAction("Chec&k data\u2026", this);
    dataCheck_ =
        new DataCheckWorker([this](const DataAudit& audit) { ShowDataCheck(audit); }, this);
    connect(CheckDataAction, &QAction::triggered, this, &TForm1::CheckDataClick);
    // Apart from the report's, on Print's context menu.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    PrintBtn->addAction(separator);
    for (QAction* action : {OpenDataAction, RecentMenu->menuAction(), CheckDataAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
        PrintBtn->addAction(action);
    }
    ShowRecentFiles();
}

void TForm1::OpenDataClick() {
    const QString folder = QFileInfo(PathText(session_.DataFile())).absolutePath();
    const QString path = OpenDialog(this, folder);
    if (!path.isEmpty()) {
        OpenDataFile(path);
    }
}

void TForm1::OpenDataFile(const QString& path) {
    // The weighing of the table's lightest pipe reads the table on its own thread: it ends
    // before the table may be replaced, and starts again with the marks.
    tableLightest_->Stop();
    if (!Guarded(boxes_, this, [&] { session_.OpenDataFile(PathBytes(path), *display_); })) {
        MarkTable();  // the table keeps what it showed
        return;
    }
    if (!CanKeepRecentFile(PathBytes(path))) {
        StatusBar1->showMessage(
            "The recent files will not keep this file: its name holds a line end", 8000);
    }
    // The table's new rows and columns, marked with the cases as they stand; the windows
    // that follow the last calculation have none to show.
    model_->Refresh();
    StringGrid1->UpdateFixedCells();
    FormResize();
    MarkTable();
    TellFollowers();
    ShowRecentFiles();
    ShowDataFileName();
}

void TForm1::ShowRecentFiles() {
    RecentMenu->clear();
    for (const std::string& recent : session_.RecentFiles()) {
        const QString path = PathText(recent);
        QAction* action = RecentMenu->addAction(QString(path).replace('&', "&&"));
        connect(action, &QAction::triggered, this, [this, path, recent] {
            if (!QFileInfo::exists(path)) {
                // A file that is gone leaves the list: a word, not a box.
                session_.ForgetRecentFile(recent);
                ShowRecentFiles();
                StatusBar1->showMessage(path + " is no longer there", 5000);
                return;
            }
            OpenDataFile(path);
        });
    }
    RecentMenu->menuAction()->setEnabled(!session_.RecentFiles().empty());
}

void TForm1::ShowDataFileName() {
    if (Design == nullptr) {
        return;
    }
    // The start-up file keeps the title the window has always had.
    Design->setWindowTitle(session_.ShowsStartupDataFile()
                               ? QString("Design")
                               : "Design: " + QFileInfo(PathText(session_.DataFile())).fileName());
}

void TForm1::CheckDataClick() {
    // Read and calculated off the window's thread; the window shows it when it is done.
    dataCheck_->Start(session_.DataFile(), DensitiesOf(session_.Settings()),
                      session_.DataFileSeparator());
}

void TForm1::ShowDataCheck(const DataAudit& audit) {
    const QString path = PathText(session_.DataFile());
    Guarded(boxes_, this, [&] {
        if (audit.readError != 0) {
            throw Error(UnableToRead(session_.DataFile(), audit.readError));
        }
        const std::vector<DataProblem>& problems = audit.problems;
        // The list is of the file as it stands now: said so where the table shown came from
        // the file before it was replaced or written over.
        QString text = audit.identity == session_.DataFileRead()
                           ? QString()
                           : path + ": the data file has changed since it was read\n";
        for (const DataProblem& problem : problems) {
            text += DecodeBytes(ProblemLine(session_.DataFile(), problem)) + '\n';
        }
        if (problems.empty()) {
            text += "No problems found in " + path + ".";
        }
        ShowTextWindow(this, "Check data", text);
    });
}

}  // namespace ferrolin
