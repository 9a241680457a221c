#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "case_fields.h"
#include "design_copy.h"
#include "design_labels.h"
#include "design_window.h"
#include "qt/text_codec.h"

// The gas's fields in the flow's part, in two columns so that the part is no taller than the
// liquid's: what flows and from where on the left, the line, its roughness and its limits on
// the right.
namespace ferrolin {
namespace {

constexpr GasInput kLeft[] = {GasInput::FlowRate,  GasInput::InletPressure,   GasInput::Temperature,
                              GasInput::MolarMass, GasInput::Compressibility, GasInput::Viscosity};
// The roughness, the liquid's field, stands second, after the length.
constexpr GasInput kRight[] = {GasInput::Length, GasInput::MinOutletPressure, GasInput::MaxDrop,
                               GasInput::MaxVelocity, GasInput::ErosionalC};
static_assert(std::size(kLeft) + std::size(kRight) == kGasInputCount,
              "every gas input has its place");
constexpr int kRoughnessRow = 2;
constexpr int kRightColumn = 3;
constexpr const char* kWidest = "0000000000";

constexpr const char* kFlowRateHint =
    "A mass, or a standard volume at 101.325 kPa: Nm3/h at 0 \u00B0C, Sm3/h at 15 \u00B0C, scfm "
    "and MMscfd at 60 \u00B0F.";
constexpr const char* kAbsoluteHint = "An absolute pressure: bar, not barg.";
constexpr const char* kMolarMassHint = "Air 28.96, methane 16.04, steam 18.015 g/mol.";
constexpr const char* kErosionalHint =
    "API RP 14E's C: 100 for continuous service; the outlet velocity is held to C/\u221A\u03C1 "
    "ft/s, \u03C1 in lb/ft3.";

// Moves `widget` into `grid` at `row`, `column`: out of the layout it stood in first, so
// that neither holds it twice.
void MoveTo(QGridLayout& from, QGridLayout& grid, QWidget* widget, int row, int column,
            int columns = 1) {
    from.removeWidget(widget);
    grid.addWidget(widget, row, column, 1, columns);
}

}  // namespace

QWidget* DesignWindow::BuildGasFields() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(liquidGrid_->verticalSpacing());
    gasGrid_ = grid;
    CheckInputs& inputs = Sized(CheckKind::Gas, kGasInputCount);
    const auto place = [&](GasInput input, int row, int column) {
        const GasInputInfo& info = InfoOf(input);
        const UnitInput added = AddUnitInput(*grid, row, info.name, info.units, column);
        inputs.fields[static_cast<std::size_t>(input)] = added.field;
        inputs.units[static_cast<std::size_t>(input)] = added.units;
        inputs.problems[static_cast<std::size_t>(input)] = added.problem;
        if (column > 0) {
            added.label->setContentsMargins(12, 0, 0, 0);  // apart from the left's units
        }
        // Wide enough for a flow rate's digits: the part widens the window for them.
        added.field->setMinimumWidth(added.field->fontMetrics().horizontalAdvance(kWidest));
    };
    for (std::size_t i = 0; i < std::size(kLeft); ++i) {
        place(kLeft[i], 2 * static_cast<int>(i), 0);
    }
    for (std::size_t i = 0; i < std::size(kRight); ++i) {
        // The length first, then the roughness's row, then the limits.
        const int row = i == 0 ? 0 : kRoughnessRow + 2 * static_cast<int>(i);
        place(kRight[i], row, kRightColumn);
    }
    // What an emptied field stands for, greyed: its default in its own unit.
    const GasEntry defaults = DefaultGasEntry(cases_.DecimalSeparator());
    for (std::size_t i = 0; i < kGasInputCount; ++i) {
        if (TakesDefaultWhenEmpty(static_cast<GasInput>(i))) {
            const std::string_view unit = UnitText(defaults.units[i]);
            inputs.fields[i]->setPlaceholderText(
                DecodeBytes(defaults.texts[i] + (unit.empty() ? "" : " " + std::string(unit))));
        }
    }
    Field(GasInput::FlowRate)->setToolTip(kFlowRateHint);
    Field(GasInput::InletPressure)->setToolTip(kAbsoluteHint);
    Field(GasInput::MinOutletPressure)->setToolTip(kAbsoluteHint);
    Field(GasInput::MolarMass)->setToolTip(kMolarMassHint);
    Field(GasInput::ErosionalC)->setToolTip(kErosionalHint);
    return page;
}

void DesignWindow::ShowFluid() {
    const bool gas = cases_.FlowIsGas();
    for (QWidget* widget : liquidOnly_) {
        widget->setVisible(!gas);
    }
    gasFields_->setVisible(gas);
    // The shared roughness stands among the fluid's own fields, in the order of its inputs.
    QGridLayout& from = gas ? *liquidGrid_ : *gasGrid_;
    QGridLayout& to = gas ? *gasGrid_ : *liquidGrid_;
    const int row = gas ? kRoughnessRow : roughness_.row;
    const int column = gas ? kRightColumn : 0;
    if (to.indexOf(roughness_.input.field) < 0) {
        MoveTo(from, to, roughness_.input.label, row, column);
        MoveTo(from, to, roughness_.input.field, row, column + 1);
        MoveTo(from, to, roughness_.input.unit, row, column + 2);
        MoveTo(from, to, roughness_.input.problem, row + 1, column + 1, 2);
        roughness_.input.label->setContentsMargins(gas ? 12 : 0, 0, 0, 0);
        // A screen reader names a box by a label beside it: the box's name goes with it.
        NameUnitBox(*roughness_.input.units, roughness_.input.field->accessibleName() + " unit");
        for (QWidget* widget :
             {static_cast<QWidget*>(roughness_.input.label),
              static_cast<QWidget*>(roughness_.input.field), roughness_.input.unit}) {
            widget->show();
        }
        // Its place in the tab order follows it.
        QLineEdit* before = gas ? Field(GasInput::Length) : Field(FlowInput::Viscosity);
        QWidget::setTabOrder(before, roughness_.input.field);
        QWidget::setTabOrder(roughness_.input.field, roughness_.input.unit);
    }
    contentsBox_->setTitle(gas ? "Contents, for the supports"
                               : "Contents, for the supports and the flow");
    ShowResultRows();
}

void DesignWindow::ShowGas() {
    ShowTexts(cases_.Fields<CheckKind::Gas>(), InputsOf(CheckKind::Gas));
}

void DesignWindow::ShowGasProblems() {
    const bool gas = cases_.FlowIsGas();
    ShowProblemTexts(cases_.Read<CheckKind::Gas>().problems, InputsOf(CheckKind::Gas),
                     [&](std::size_t) { return gas; });
}

void DesignWindow::TakeGas() {
    GasEntry gas = cases_.Fields<CheckKind::Gas>();
    TakeTexts(InputsOf(CheckKind::Gas), gas);
    cases_.SetFields<CheckKind::Gas>(gas);
}

void DesignWindow::CopyGas(const CaseEntries& entries, std::string& text) {
    const FlowEntry& flow = entries.Get<CheckKind::Flow>();
    const GasEntry& gas = entries.Get<CheckKind::Gas>();
    if (flow.fluid != Fluid::Gas || gas.Text(GasInput::FlowRate).empty()) {
        return;
    }
    text += "Fluid\t" + std::string(RowOf(flow.fluid).name) + "\n";
    text += "Friction formula\t" + std::string(RowOf(flow.friction).name) + "\n";
    AppendFieldLine(text, InfoOf(FlowInput::Roughness).name, flow.Text(FlowInput::Roughness),
                    flow.Unit(FlowInput::Roughness));
    for (std::size_t i = 0; i < kGasInputCount; ++i) {
        AppendFieldLine(text, InfoOf(static_cast<GasInput>(i)).name, gas.texts[i], gas.units[i]);
    }
}

}  // namespace ferrolin
