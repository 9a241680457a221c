// The design window: the pressure design case's fields, the load case's and the flow
// case's (the contents' density shown once for the supports and a liquid flow; a gas's
// fields in place of the liquid's while the flow is a gas's), each with its unit and, while
// it is refused, its message under it; whether and by which checks the
// table is marked, and what the marks mean; the last calculation's checks, in SI and US
// units, with a way to copy it all; and the lightest pipe of the whole table.
#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calculation_follower.h"
#include "design_copy.h"
#include "properties/design/design_entry.h"
#include "properties/design/flow_entry.h"
#include "properties/design/gas_entry.h"
#include "properties/design/load_entry.h"
#include "properties/selection/check_table.h"
#include "properties/selection/property_sheet.h"
#include "session/cases.h"
#include "session/last_calculation.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ferrolin {

class DesignWindow final : public QDialog, public CalculationFollower {
    Q_OBJECT

public:
    // Each check's lines of Copy, in the check table's order: its fields as typed.
    static void AppendCaseLines(const CaseEntries& entries, std::string& text);
    // Its fields start as the user's cases; every change is handed back to them.
    DesignWindow(Cases& cases, QWidget* parent);

    bool IsFollowing() const override { return isVisible(); }
    void ShowCalculation(const LastCalculation& calculation, const Cases& cases) override;
    void ShowNotAvailable() override;
    // The line on the lightest pipe of the table, which follows the marks when the whole
    // table has been weighed; empty hides it.
    void ShowTableLightest(const QString& text);
    // The case, the check and the row's lightest wall as tab-separated lines on the
    // clipboard.
    void CopyClick();

    // Each check's inputs, by CheckKind, in its rows' order: the field, its unit box (none
    // for a plain number or a single unit), its message.
    struct CheckInputs {
        std::vector<QLineEdit*> fields;
        std::vector<QComboBox*> units;
        std::vector<QLabel*> problems;

        void Resize(std::size_t count) {
            fields.assign(count, nullptr);
            units.assign(count, nullptr);
            problems.assign(count, nullptr);
        }
    };
    std::array<CheckInputs, kCheckCount> Inputs;
    template <typename Input>
    QLineEdit* Field(Input input) const {
        return InputsOf(CheckOf(input)).fields[static_cast<std::size_t>(input)];
    }
    template <typename Input>
    QComboBox* UnitBox(Input input) const {
        return InputsOf(CheckOf(input)).units[static_cast<std::size_t>(input)];
    }
    template <typename Input>
    QLabel* Problem(Input input) const {
        return InputsOf(CheckOf(input)).problems[static_cast<std::size_t>(input)];
    }
    const CheckInputs& InputsOf(CheckKind check) const {
        return Inputs[static_cast<std::size_t>(check)];
    }
    // The choices beside the inputs: the code, the support model, the friction formula.
    QComboBox* CodeBox = nullptr;
    QLabel* CodeProblem = nullptr;
    QComboBox* ModelBox = nullptr;
    QLabel* ModelProblem = nullptr;
    QComboBox* FrictionBox = nullptr;
    QComboBox* FluidBox = nullptr;  // by Fluid: the liquid's fields or the gas's
    QCheckBox* MarkTable = nullptr;
    // By CheckKind, the checks the table is marked by: a wall is marked where it passes all
    // of them. The checks of one part share its box: the gas's is the flow's.
    std::array<QCheckBox*, kCheckCount> MarkBoxes{};
    QCheckBox* MarkBox(CheckKind check) const {
        return MarkBoxes[static_cast<std::size_t>(BoxOf(check))];
    }
    QLabel* Verdict = nullptr;
    // "Lightest of the table: 4" Sch 40, 16.07 kg/m", or why none passes; empty while the
    // table is not marked.
    QLabel* TableLightestLine = nullptr;
    QPushButton* CopyButton = nullptr;
    // By SheetField: the calculation sheet's title block.
    std::array<QLineEdit*, kSheetFieldCount> SheetFields{};
    // The sheet of the results shown: enabled while they are a calculation's.
    QPushButton* PrintSheetButton = nullptr;
    QPushButton* SaveSheetButton = nullptr;
    QPushButton* CopySheetButton = nullptr;

signals:
    // The case or its marking changed: the table is to be marked again.
    void CaseChanged();
    // The sheet of the last calculation is asked for: the main window makes it.
    void PrintSheetClicked();
    void SaveSheetClicked();
    void CopySheetClicked();

private:
    struct InputRow {
        QLabel* label;
        QWidget* unit;
    };
    // One input with a unit box: its label, field, units and message in `grid` at `row`
    // (the message under it), each named for a screen reader and handed to FieldsChanged.
    struct UnitInput {
        QLabel* label;
        QLineEdit* field;
        QComboBox* units;  // none for one unit or none
        QWidget* unit;     // the box, the one unit's label or a blank
        QLabel* problem;
    };
    // Its label in `column`, the field and unit beside it. An input of one unit shows it
    // as a label, a plain number a blank; neither has a box.
    UnitInput AddUnitInput(QGridLayout& grid, int row, std::string_view name,
                           std::span<const DesignUnit> units, int column = 0);

    // `check`'s inputs, each none until built.
    CheckInputs& Sized(CheckKind check, std::size_t count);
    void BuildFields(QGridLayout& grid);
    // The contents' density goes in `contents`, the fluid's own place, for both cases.
    void BuildLoadFields(QGridLayout& grid, QGridLayout& contents);
    void BuildFlowFields(QGridLayout& grid);
    // The gas's fields, a page in the liquid's place.
    QWidget* BuildGasFields();
    // The chosen fluid's fields and results; the contents' part says whom it serves.
    void ShowFluid();
    void BuildSheetFields(QGridLayout& grid);
    QLayout* BuildSheetButtons();
    void ShowSheetTitle();
    // The title block as the fields stand, handed to the cases.
    void SheetTitleChanged();
    void EnableSheet(bool enabled);
    QLayout* BuildMarking();
    // The marking as the check boxes stand; the last one checked cannot be cleared.
    MarkBy MarkingChosen() const;
    QWidget* BuildLegend();
    // The legend's words for what the marks answer.
    void ShowLegend();
    QWidget* BuildResults();
    // The fields as the cases hold them, and their messages.
    void ShowEntry();
    void ShowProblems();
    // Each check's part: its fields and choices shown from its case, its fields' messages,
    // its fields taken into its case, and its lines of Copy (the fields as typed).
    struct WindowPart {
        CheckKind check;
        void (DesignWindow::*show)();
        void (DesignWindow::*problems)();
        void (DesignWindow::*take)();
        void (*copy)(const CaseEntries& entries, std::string& text);
    };
    void ShowPressure();
    void ShowPressureProblems();
    void TakePressure();
    static void CopyPressure(const CaseEntries& entries, std::string& text);
    void ShowSupports();
    void ShowSupportsProblems();
    void TakeSupports();
    static void CopySupports(const CaseEntries& entries, std::string& text);
    void ShowFlow();
    void ShowFlowProblems();
    void TakeFlow();
    static void CopyFlow(const CaseEntries& entries, std::string& text);
    void ShowGas();
    void ShowGasProblems();
    void TakeGas();
    static void CopyGas(const CaseEntries& entries, std::string& text);
    static constexpr WindowPart kParts[] = {
        {CheckKind::Pressure, &DesignWindow::ShowPressure, &DesignWindow::ShowPressureProblems,
         &DesignWindow::TakePressure, &DesignWindow::CopyPressure},
        {CheckKind::Span, &DesignWindow::ShowSupports, &DesignWindow::ShowSupportsProblems,
         &DesignWindow::TakeSupports, &DesignWindow::CopySupports},
        {CheckKind::Flow, &DesignWindow::ShowFlow, &DesignWindow::ShowFlowProblems,
         &DesignWindow::TakeFlow, &DesignWindow::CopyFlow},
        {CheckKind::Gas, &DesignWindow::ShowGas, &DesignWindow::ShowGasProblems,
         &DesignWindow::TakeGas, &DesignWindow::CopyGas},
    };
    static constexpr bool PartsInCheckOrder() {
        for (std::size_t i = 0; i < std::size(kParts); ++i) {
            if (static_cast<std::size_t>(kParts[i].check) != i) {
                return false;
            }
        }
        return std::size(kParts) == kCheckCount;
    }
    // Only the chosen code's factors show.
    void ShowCodeFields();
    // The fields as they stand, handed to the cases.
    void FieldsChanged();
    void ShowResults(const std::vector<SheetRow>& rows, const QString& verdict);
    // The rows of the fluid chosen, each unit where there is one.
    void ShowResultRows();
    // What the results say until the cases the marks answer are set.
    QString NoCaseText() const;

    Cases& cases_;
    std::array<InputRow, kDesignInputCount> inputRows_{};
    QGroupBox* contentsBox_ = nullptr;
    // The liquid's own labels, fields and units (its messages are shown by fluid too), the
    // gas's page, and the roughness the two share, which stands among the fluid's fields.
    std::vector<QWidget*> liquidOnly_;
    QWidget* gasFields_ = nullptr;
    QGridLayout* liquidGrid_ = nullptr;
    QGridLayout* gasGrid_ = nullptr;
    struct SharedInput {
        UnitInput input;
        int row;  // among the liquid's
    };
    SharedInput roughness_{};
    QGroupBox* resultsBox_ = nullptr;
    // The legend's words for a wall that does what the marks ask, and for the lightest.
    std::array<QLabel*, 2> legend_{};
    std::array<QLabel*, 2> legendSamples_{};  // their samples, named by the same words
    // A row for each quantity of the cases and the hydrostatic test pressure: SI value and
    // unit, US value and unit; the liquid's rows and the gas's, of which one fluid's show.
    struct ResultRow {
        std::string_view name;
        std::array<QLabel*, 5> labels;  // the name, SI value and unit, US value and unit
        std::optional<Fluid> only;      // shown for this fluid alone
    };
    std::vector<ResultRow> results_;
    std::vector<SheetRow> rows_;
    SheetPipe pipe_;        // the pipe of the results shown, which Copy names first
    bool showing_ = false;  // the fields are being filled, not typed in
};

}  // namespace ferrolin
