#include "pipe.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "application_title.h"
#include "data/load_pipe_table.h"
#include "error_boxes.h"
#include "frame_margins.h"
#include "pipe_table_model.h"
#include "pipe_table_view.h"
#include "properties/error.h"
#include "report/qt/report_printer.h"
#include "select_cell_model.h"
#include "text_codec.h"

// The window's icon lives in the library's resources, which a static library must
// register itself (and from outside any namespace).
static void InitWindowResources() { Q_INIT_RESOURCE(ferrolin); }

namespace ferrolin {
namespace {

constexpr const char* kPanelHint =
    "Z = Section Modulus,  I = Moment of Inertia,  r = Radius of Gyration";
constexpr const char* kQuitHint = "Terminate the application";
constexpr int kMinimumOuterWidth = 400;
constexpr int kMinimumOuterHeight = 300;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kQuitRightGap = 7;
constexpr int kPrintRightGap = 92;

QFont DesignFont(const char* family, int pointSize, bool bold = false) {
    QFont font(family);
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// A tooltip built from data must never be read as markup.
QString PlainToolTip(const std::string& text) {
    if (text.empty()) {
        return {};  // an empty tooltip lets the container's hint show instead
    }
    return "<p style='white-space:pre'>" + DecodeBytes(text).toHtmlEscaped() + "</p>";
}

QLabel* PlainLabel(const QString& text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    label->adjustSize();
    return label;
}

std::string FileNameBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// What the error box says for an error out of a handler: a core error's message whole,
// NULs included, or the library's text for any other.
std::string MessageOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    return own != nullptr ? own->Message() : error.what();
}

}  // namespace

TForm1::TForm1(const QString& executablePath, ErrorBoxes& boxes, ReportPrinter& printer,
               QWidget* parent)
    : QMainWindow(parent), boxes_(boxes), printer_(printer), executablePath_(executablePath) {
    BuildControls();
    // The designed frame, kept wherever the settings file does not replace it.
    move(342, 153);
    resize(725, 570);
    FormCreate();
}

TForm1::~TForm1() {
    // The table's view and model read the module's table, a member that goes before the
    // base class deletes its child widgets.
    delete takeCentralWidget();
    delete model_;
}

void TForm1::BuildControls() {
    InitWindowResources();
    setWindowIcon(QIcon(":/ferrolin.xpm"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    BuildTopPanel();
    layout->addWidget(Panel1);

    StringGrid1 = new PipeTableView(central);
    StringGrid1->setFont(DesignFont("Arial", 9));
    model_ = new PipeTableModel(table_, this);
    StringGrid1->SetPipeModel(model_);
    StringGrid1->setSelectionModel(new SelectCellModel(
        model_, [this](const QModelIndex& index) { return SelectModelCell(index); }, this));
    StringGrid1->installEventFilter(this);
    layout->addWidget(StringGrid1, 1);

    BuildBottomPanel();
    layout->addWidget(Panel2);
    setCentralWidget(central);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(true);
    StatusBar1->setFixedHeight(19);
    StatusBar1->installEventFilter(this);  // its hints are off
    setStatusBar(StatusBar1);

    setTabOrder(StringGrid1, MaterialGroup);
    setTabOrder(MaterialGroup, QuitButton);
    setTabOrder(QuitButton, PrintBtn);
}

void TForm1::BuildTopPanel() {
    Panel1 = new QFrame;
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(46);
    Panel1->setFont(DesignFont("MS Sans Serif", 8, true));
    Panel1->setToolTip(PlainToolTip(kPanelHint));
    Label1 = PlainLabel("Size :", Panel1, 10, 5);
    PipeSize = PlainLabel(QString(), Panel1, 50, 5);
    Label2 = PlainLabel("Properties :", Panel1, 10, 25);
    Properties = PlainLabel(QString(), Panel1, 85, 25);
}

void TForm1::BuildBottomPanel() {
    Panel2 = new QFrame;
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setFixedHeight(40);
    Panel2->installEventFilter(this);  // to keep the buttons at the right edge

    MaterialGroup = new QGroupBox(Panel2);
    MaterialGroup->setFont(DesignFont("Arial", 8));
    MaterialGroup->setGeometry(8, 5, 208, 30);
    materialLayout_ = new QHBoxLayout(MaterialGroup);
    materialLayout_->setContentsMargins(6, 0, 6, 0);
    materialButtons_ = new QButtonGroup(this);
    materialButtons_->setExclusive(true);

    const QFont buttonFont = DesignFont("MS Sans Serif", 10);
    PrintBtn = new QPushButton("Print", Panel2);
    QuitButton = new QPushButton("Quit", Panel2);
    for (QPushButton* button : {PrintBtn, QuitButton}) {
        button->setFont(buttonFont);
        button->resize(kButtonWidth, kButtonHeight);
    }
    QuitButton->setToolTip(PlainToolTip(kQuitHint));
    connect(QuitButton, &QPushButton::clicked, this, &TForm1::QuitButtonClick);
    connect(PrintBtn, &QPushButton::clicked, this, &TForm1::PrintBtnClick);
    PlaceBottomButtons();
}

void TForm1::PlaceBottomButtons() {
    const int width = Panel2->width();
    QuitButton->move(width - kQuitRightGap - kButtonWidth, 8);
    PrintBtn->move(width - kPrintRightGap - kButtonWidth, 8);
}

// ---- Start-up ----------------------------------------------------------------------

void TForm1::FormCreate() {
    setWindowTitle(kWindowTitle);
    SetApplicationTitle(kWindowTitle);
    decimalSeparator_ = DecimalSeparatorOf(QLocale::system().decimalPoint());

    const QString folder = QFileInfo(executablePath_).absolutePath() + '/';
    programFolder_ = FileNameBytes(folder);
    if (!QFileInfo(folder + kSettingsFileName).isFile()) {
        RequestTermination(QString("Initialisation file <") + kSettingsFileName +
                           "> not found, application will terminate");
        return;
    }
    try {
        AccessSettings(kReadSettings, programFolder_ + kSettingsFileName, decimalSeparator_,
                       settings_, *this);
    } catch (const Error& error) {
        ShowStandardError(error.Message());
    }
    densities_ = {settings_.CarbonDensity, settings_.StainlessDensity};
}

void TForm1::setVisible(bool visible) {
    // The window runs its show handler as it becomes visible; a fatal error there ends the
    // program before anything is seen.
    if (visible && !shown_) {
        shown_ = true;
        if (!terminationRequested_) {
            FormShow();
        }
        if (terminationRequested_) {
            return;
        }
    }
    QMainWindow::setVisible(visible);
}

void TForm1::FormShow() {
    table_.SetColCount(settings_.ColumnCount);
    model_->Refresh();
    const QString dataPath =
        QFile::decodeName(QByteArray::fromStdString(programFolder_)) + kDataFileName;
    if (!QFileInfo(dataPath).isFile()) {
        RequestTermination("Pipe data file not found, application will terminate");
        return;
    }
    FillMaterialGroup(*this, densities_, decimalSeparator_);
    ResetDisplay(*this);
    // The table's own column count: it equals ColumnCount, and stays 1 where a failed
    // settings file left ColumnCount unread.
    LoadPipeTable(FileNameBytes(dataPath), table_.ColCount(), table_, rowCounter_);
    model_->Refresh();
    StringGrid1->UpdateFixedCells();
    FormResize();

    // The table is first in the tab order and has the focus; it starts with its first
    // non-fixed cell current, as a grid does.
    StringGrid1->setFocus();
    if (model_->rowCount() > 0 && model_->columnCount() > 0) {
        static_cast<SelectCellModel*>(StringGrid1->selectionModel())
            ->SetCurrentQuietly(model_->index(0, 0),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void TForm1::RequestTermination(const QString& message) {
    boxes_.ShowFatal(this, DecodeBytes(ApplicationTitle()), message);
    terminationRequested_ = true;
    QCoreApplication::exit(1);
}

void TForm1::ShowStandardError(const std::string& message) {
    boxes_.ShowError(this, DecodeBytes(ApplicationTitle()), DecodeBytes(WithFullStop(message)));
}

// ---- The table ---------------------------------------------------------------------

SelectionContext TForm1::Selection() {
    return SelectionContext{table_, densities_, decimalSeparator_, sectionProperties_, *this};
}

bool TForm1::SelectModelCell(const QModelIndex& index) {
    return StringGrid1SelectCell(model_->TableColumn(index.column()),
                                 model_->TableRow(index.row()));
}

bool TForm1::StringGrid1SelectCell(std::int32_t ACol, std::int32_t ARow) {
    // An accepted cell stores the density of the material chosen now, even when a later
    // step of its calculation fails: the report names that material.
    if (IsThicknessCell(table_.Cell(ACol, ARow), ACol)) {
        calculatedMaterial_ = MaterialIndex();
    }
    std::string failure;
    try {
        ferrolin::StringGrid1SelectCell(Selection(), ACol, ARow);
        return true;
    } catch (const std::exception& error) {
        failure = MessageOf(error);
    }
    // The box must not open inside the mouse press or key press that got here.
    QTimer::singleShot(0, this, [this, failure] { ShowStandardError(failure); });
    return false;
}

void TForm1::FormResize() {
    const int tableWidth = StringGrid1->width();
    // ColumnCount is at least 1 once read; a failed settings file leaves it 0.
    const int width = std::max((tableWidth - 40) / std::max(settings_.ColumnCount, 1), 35);
    StringGrid1->SetDefaultColumnWidth(width);
}

// ---- Shut-down ---------------------------------------------------------------------

void TForm1::QuitButtonClick() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();  // the window closes even when its frame could not be written
}

void TForm1::FormClose() {
    try {
        AccessSettings(kWriteFrame, programFolder_ + kSettingsFileName, decimalSeparator_,
                       settings_, *this);
    } catch (const Error& error) {
        ShowStandardError(error.Message());
    }
}

// ---- Printing ----------------------------------------------------------------------

void TForm1::PrintBtnClick() {
    try {
        printer_.PrintReport(this, sectionProperties_, MaterialName(calculatedMaterial_),
                             kWindowTitle, decimalSeparator_);
    } catch (const std::exception& error) {
        ShowStandardError(MessageOf(error));
    }
}

// ---- Window events -----------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    SyncFrameMargins();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    SyncFrameMargins();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    SyncFrameMargins();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StatusBar1 && event->type() == QEvent::ToolTip) {
        return true;
    }
    if (watched == Panel2 && event->type() == QEvent::Resize) {
        PlaceBottomButtons();
    }
    // The table fills the window's width, and its own resize comes once the window's
    // controls have been laid out for the new size: the moment for the width rule.
    if (watched == StringGrid1 && event->type() == QEvent::Resize) {
        FormResize();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The frame's margins are known only once the window is shown, and on X11 may arrive
// later still. An outer size from the settings file is kept when they change (a designed
// size is a client size and stays one), and the 400 x 300 minimum applies to the outer
// size.
void TForm1::SyncFrameMargins() {
    const QWindow* handle = windowHandle();
    const QMargins margins =
        SettledFrameMargins(margins_, handle ? handle->frameMargins() : QMargins());
    if (margins == margins_) {
        return;
    }
    const QSize outer = size().grownBy(margins_).shrunkBy(margins);
    margins_ = margins;
    setMinimumSize(kMinimumOuterWidth - margins.left() - margins.right(),
                   kMinimumOuterHeight - margins.top() - margins.bottom());
    if (!isMaximized() && !isFullScreen()) {
        resize(outerWidthGiven_ ? outer.width() : width(),
               outerHeightGiven_ ? outer.height() : height());
    }
}

// ---- DisplayView -------------------------------------------------------------------

void TForm1::SetPipeSizeCaption(const std::string& text) {
    PipeSize->setText(DecodeBytes(text));
    PipeSize->adjustSize();
}

void TForm1::SetPropertiesCaption(const std::string& text) {
    Properties->setText(DecodeBytes(text));
    Properties->adjustSize();
}

void TForm1::SetTableHint(const std::string& text) { StringGrid1->setToolTip(PlainToolTip(text)); }

void TForm1::SetPrintEnabled(bool enabled) { PrintBtn->setEnabled(enabled); }

void TForm1::InsertMaterial(int position, std::string_view name) {
    auto* button = new QRadioButton(DecodeBytes(name), MaterialGroup);
    materialLayout_->insertWidget(position, button);
    materialButtons_->addButton(button);
    // Ids follow the items' positions, so that an id is an index into MaterialList.
    for (int i = 0; i < materialLayout_->count(); ++i) {
        if (auto* item = qobject_cast<QAbstractButton*>(materialLayout_->itemAt(i)->widget())) {
            materialButtons_->setId(item, i);
        }
    }
}

void TForm1::SetMaterialHint(const std::string& text) {
    MaterialGroup->setToolTip(PlainToolTip(text));
}

void TForm1::SetMaterialIndex(int index) {
    if (QAbstractButton* button = materialButtons_->button(index)) {
        button->setChecked(true);
    }
}

int TForm1::MaterialIndex() const { return materialButtons_->checkedId(); }

// ---- WindowFrame -------------------------------------------------------------------

QRect TForm1::OuterRect() const {
    // A minimized window is saved with the rectangle it has when restored, and the frame
    // is the settled one: the platform's own figure may be caught in flight.
    return (isMinimized() ? normalGeometry() : geometry()).marginsAdded(margins_);
}

std::int32_t TForm1::FrameLeft() const { return OuterRect().left(); }
std::int32_t TForm1::FrameWidth() const { return OuterRect().width(); }
std::int32_t TForm1::FrameTop() const { return OuterRect().top(); }
std::int32_t TForm1::FrameHeight() const { return OuterRect().height(); }

void TForm1::SetFrameLeft(std::int32_t value) { move(value, pos().y()); }
void TForm1::SetFrameTop(std::int32_t value) { move(pos().x(), value); }

void TForm1::SetFrameWidth(std::int32_t value) {
    outerWidthGiven_ = true;
    resize(std::max(value, kMinimumOuterWidth) - margins_.left() - margins_.right(), height());
}

void TForm1::SetFrameHeight(std::int32_t value) {
    outerHeightGiven_ = true;
    resize(width(), std::max(value, kMinimumOuterHeight) - margins_.top() - margins_.bottom());
}

}  // namespace ferrolin
