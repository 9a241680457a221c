// The main window: the table of pipe sizes, the two summary lines, the material choice
// and the Quit and Print buttons, and the handlers that tie the core together.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <cstdint>
#include <string>

#include "data/pipe_table.h"
#include "properties/calculate_properties.h"
#include "properties/section_properties.h"
#include "properties/selection.h"
#include "settings/access_settings.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStatusBar;

namespace ferrolin {

class ErrorBoxes;
class PipeTableModel;
class PipeTableView;
class ReportPrinter;

inline constexpr const char* kWindowTitle = " Ferrolin by Tadwick, version 1.1.23";
inline constexpr const char* kDataFileName = "FERROLIN.TXT";

class TForm1 final : public QMainWindow, private DisplayView, private WindowFrame {
    Q_OBJECT

public:
    // `executablePath` is the running program's own path: both files are looked for
    // beside it. The boxes and the printer are the window's way to the user.
    TForm1(const QString& executablePath, ErrorBoxes& boxes, ReportPrinter& printer,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // Set by a fatal start-up error: the program ends without showing the window.
    bool TerminationRequested() const { return terminationRequested_; }

    // The controls, by the names of the form.
    PipeTableView* StringGrid1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* PipeSize = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Properties = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QGroupBox* MaterialGroup = nullptr;
    QPushButton* QuitButton = nullptr;
    QPushButton* PrintBtn = nullptr;

    // The handlers.
    void FormShow();
    // Runs the selection rule for table cell (ACol, ARow); false when it ended with an
    // error, which is then shown and keeps the current cell where it was.
    bool StringGrid1SelectCell(std::int32_t ACol, std::int32_t ARow);
    void FormCreate();
    void FormResize();
    void QuitButtonClick();
    void FormClose();
    void PrintBtnClick();

    // The window's module state, for the report and for tests.
    const PipeTable& Table() const { return table_; }
    const SectionProperties& LastProperties() const { return sectionProperties_; }
    const SettingsValues& Settings() const { return settings_; }
    int MaterialIndex() const override;
    const std::string& ProgramFolder() const { return programFolder_; }
    char DecimalSeparator() const { return decimalSeparator_; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildTopPanel();
    void BuildBottomPanel();
    void PlaceBottomButtons();
    void RequestTermination(const QString& message);
    void ShowStandardError(const std::string& message);
    SelectionContext Selection();
    bool SelectModelCell(const QModelIndex& index);
    void SyncFrameMargins();

    // DisplayView
    void SetPipeSizeCaption(const std::string& text) override;
    void SetPropertiesCaption(const std::string& text) override;
    void SetTableHint(const std::string& text) override;
    void SetPrintEnabled(bool enabled) override;
    void InsertMaterial(int position, std::string_view name) override;
    void SetMaterialHint(const std::string& text) override;
    void SetMaterialIndex(int index) override;

    // WindowFrame: the outer rectangle, border and title bar included.
    std::int32_t FrameLeft() const override;
    std::int32_t FrameWidth() const override;
    std::int32_t FrameTop() const override;
    std::int32_t FrameHeight() const override;
    void SetFrameLeft(std::int32_t value) override;
    void SetFrameWidth(std::int32_t value) override;
    void SetFrameTop(std::int32_t value) override;
    void SetFrameHeight(std::int32_t value) override;
    QRect OuterRect() const;

    ErrorBoxes& boxes_;
    ReportPrinter& printer_;
    const QString executablePath_;
    std::string programFolder_;
    char decimalSeparator_ = '.';
    SettingsValues settings_;
    MaterialDensities densities_;
    PipeTable table_;
    std::int16_t rowCounter_ = 0;
    SectionProperties sectionProperties_;
    // The material the stored values were computed for, named by the report.
    int calculatedMaterial_ = 0;

    PipeTableModel* model_ = nullptr;
    QHBoxLayout* materialLayout_ = nullptr;
    QButtonGroup* materialButtons_ = nullptr;
    QMargins margins_;               // of the window frame, as last known
    bool outerWidthGiven_ = false;   // the settings file gave the outer width
    bool outerHeightGiven_ = false;  // and height
    bool shown_ = false;
    bool terminationRequested_ = false;
};

}  // namespace ferrolin
