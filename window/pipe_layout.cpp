// The form's controls, where the form places them.
#include <QAction>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include "form_display.h"
#include "form_fonts.h"
#include "outer_frame.h"
#include "pipe.h"
#include "pipe_table_model.h"
#include "pipe_table_view.h"
#include "select_cell_model.h"
#include "session/session.h"
#include "summary_line.h"
#include "table_lightest_worker.h"

// The window's icon lives in the library's resources, which a static library must
// register itself (and from outside any namespace).
static void InitWindowResources() { Q_INIT_RESOURCE(ferrolin); }

namespace ferrolin {
namespace {

constexpr const char* kPanelHint =
    "Z = Section Modulus,  I = Moment of Inertia,  r = Radius of Gyration";
constexpr const char* kQuitHint = "Terminate the application";
constexpr QSize kMinimumOuterSize(400, 300);

// The top panel's labels stand where the form places them; a label's width follows its
// text.
QLabel* PlainLabel(const QString& text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

}  // namespace

TForm1::TForm1(Session& session, ErrorBoxes& boxes, ReportPrinter& printer, QWidget* parent)
    : QMainWindow(parent), session_(session), boxes_(boxes), printer_(printer) {
    InitWindowResources();
    setWindowIcon(QIcon(":/ferrolin.xpm"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildTopPanel();
    layout->addWidget(Panel1);
    BuildTable(central);
    layout->addWidget(StringGrid1, 1);
    BuildBottomPanel();
    layout->addWidget(Panel2);
    BuildActions();
    BuildDataFileActions();
    setCentralWidget(central);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(true);
    StatusBar1->setFixedHeight(19);
    StatusBar1->installEventFilter(this);  // its hints are off
    setStatusBar(StatusBar1);

    display_ = std::make_unique<FormDisplay>(FormDisplay::Controls{
        PipeSize, Properties, StringGrid1, PrintBtn, {DetailsAction}, MaterialGroup});
    connect(display_->MaterialButtons(), &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            MaterialGroupClick();
        }
    });
    frame_ = new OuterFrame(*this, kMinimumOuterSize);
    // The designed frame, kept wherever the settings file does not replace it.
    move(342, 153);
    resize(725, 570);
}

void TForm1::BuildTopPanel() {
    Panel1 = new QFrame;
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(46);
    Panel1->setFont(FormFont("MS Sans Serif", 8, true));
    SetHint(*Panel1, kPanelHint);
    Label1 = PlainLabel("Size :", Panel1, 10, 5);
    PipeSize = new SummaryLine(Panel1, 50, 5);
    Label2 = PlainLabel("Properties :", Panel1, 10, 25);
    Properties = new SummaryLine(Panel1, 85, 25);
    // The buttons are named by their captions for a screen reader.
}

// Made inside its parent: a table made on its own would be sized as a window first, and
// lay out its rows once more.
void TForm1::BuildTable(QWidget* parent) {
    StringGrid1 = new PipeTableView(parent);
    StringGrid1->setAccessibleName("Pipe sizes");
    StringGrid1->setFont(FormFont("Arial", 9));
    model_ = new PipeTableModel(session_.Table(), this);
    tableLightest_ = new TableLightestWorker(
        [this](const TableLightest& lightest) { ShowTableLightest(lightest); }, this);
    StringGrid1->SetPipeModel(model_);
    StringGrid1->setSelectionModel(new SelectCellModel(
        model_,
        [this](const QModelIndex& index) {
            return StringGrid1SelectCell(model_->TableColumn(index.column()),
                                         model_->TableRow(index.row()));
        },
        this));
    connect(StringGrid1, &PipeTableView::Resized, this, &TForm1::FormResize);
}

// The material choice at the left; Print and Quit keep their right edges 92 and 7 pixels
// from the panel's right edge, 10 pixels apart, and Design stands 10 pixels left of Print.
void TForm1::BuildBottomPanel() {
    Panel2 = new QFrame;
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setFixedHeight(40);
    const int border = Panel2->frameWidth();  // the layout starts inside it

    // Each control is made inside the panel, not moved there: a move would apply the
    // window's fonts and style to it twice.
    MaterialGroup = new QGroupBox(Panel2);
    MaterialGroup->setAccessibleName("Material");
    MaterialGroup->setFont(FormFont("Arial", 8));
    MaterialGroup->setFixedSize(208, 30);
    auto* materials = new QHBoxLayout(MaterialGroup);
    materials->setContentsMargins(6, 0, 6, 0);

    const QFont buttonFont = FormFont("MS Sans Serif", 10);
    DesignBtn = new QPushButton("Design\u2026", Panel2);
    DesignBtn->setAccessibleName("Design");
    PrintBtn = new QPushButton("Print", Panel2);
    QuitButton = new QPushButton("Quit", Panel2);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 8 - 5, 0, 0);  // 8 from the panel's top, the group 5
    buttons->setSpacing(10);
    for (QPushButton* button : {DesignBtn, PrintBtn, QuitButton}) {
        button->setFont(buttonFont);
        button->setFixedSize(75, 25);
        button->installEventFilter(this);  // Return presses it
    }
    // Design stands apart from the layout, so that the panel's smallest width, and every
    // other control's place, stay as they were; it is placed as the panel is resized.
    for (QPushButton* button : {PrintBtn, QuitButton}) {
        buttons->addWidget(button, 0, Qt::AlignTop);
    }
    SetHint(*QuitButton, kQuitHint);
    connect(QuitButton, &QPushButton::clicked, this, &TForm1::QuitButtonClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TForm1::PrintBtnClick);
    connect(DesignBtn, &QPushButton::clicked, this, &TForm1::DesignClick);
    Panel2->installEventFilter(this);  // Design shows where there is room for it

    auto* layout = new QHBoxLayout(Panel2);
    layout->setContentsMargins(8 - border, 5 - border, 7 - border, 0);
    layout->setSpacing(0);
    layout->addWidget(MaterialGroup, 0, Qt::AlignTop);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

// Copy, Save as PDF, Details and Design work anywhere in the window by their shortcuts, and
// stand on Print's context menu, which the menu key and Shift+F10 open from the keyboard.
void TForm1::BuildActions() {
    CopyAction = new QAction("&Copy", this);
    CopyAction->setShortcut(QKeySequence::Copy);
    connect(CopyAction, &QAction::triggered, this, &TForm1::CopyClick);
    SavePdfAction = new QAction("Save as &PDF\u2026", this);
    SavePdfAction->setShortcut(QKeySequence::Save);
    connect(SavePdfAction, &QAction::triggered, this, &TForm1::SavePdfClick);
    DetailsAction = new QAction("&Details\u2026", this);
    DetailsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    DetailsAction->setEnabled(false);  // as Print is
    connect(DetailsAction, &QAction::triggered, this, &TForm1::DetailsClick);
    // Ctrl+E, since Ctrl+P is what users expect to print.
    DesignAction = new QAction("D&esign\u2026", this);
    DesignAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(DesignAction, &QAction::triggered, this, &TForm1::DesignClick);
    for (QAction* action : {CopyAction, SavePdfAction, DetailsAction, DesignAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
        PrintBtn->addAction(action);
    }
    PrintBtn->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), PrintBtn);
    menuKey->setContext(Qt::WidgetShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QPoint centre = PrintBtn->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, PrintBtn->mapToGlobal(centre));
        QCoreApplication::sendEvent(PrintBtn, &event);
    });
}

}  // namespace ferrolin
