#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "case_fields.h"
#include "design_copy.h"
#include "design_labels.h"
#include "design_window.h"
#include "qt/text_codec.h"

// The flow's fields: the fluid and the friction formula on one line, the liquid's inputs
// (label, field, unit and message) in their rows, the gas's page in their place, the
// roughness both share, and the hints on roughness, viscosity and the regimes.
namespace ferrolin {
namespace {

constexpr const char* kRoughnessHint =
    "0.045 mm is commercial steel; drawn stainless is about 0.0015 mm, and a corroded pipe "
    "0.15 mm or more.";
// "Darcy's friction factor. Below Re 2000 Colebrook-White and Swamee-Jain take 64/Re; from
// 2000 below 4000 the flow is transitional and no formula is reliable."
QString FrictionHint() {
    return QString(
               "Darcy's friction factor. Below Re %1 Colebrook-White and Swamee-Jain take "
               "64/Re; from %1 below %2 the flow is transitional and no formula is reliable.")
        .arg(kLaminarBelowRe)
        .arg(kTurbulentFromRe);
}
constexpr const char* kViscosityHint = "The dynamic viscosity: 1 cP is water near 20 \u00B0C.";
constexpr const char* kFluidHint =
    "A liquid keeps its density along the line; a gas expands as its pressure falls, and a "
    "bore too small chokes it.";

// A choice box named for a screen reader, with its label's mnemonic.
QComboBox* Choice(const char* label, const char* name, QWidget* parent, QLabel*& labelOut) {
    auto* box = new QComboBox(parent);
    box->setAccessibleName(name);
    labelOut = PlainLabel(label, parent);
    labelOut->setTextFormat(Qt::AutoText);  // for its mnemonic; the text is the program's
    labelOut->setBuddy(box);
    return box;
}

}  // namespace

void DesignWindow::BuildFlowFields(QGridLayout& grid) {
    QLabel* fluidLabel = nullptr;
    FluidBox = Choice("Fl&uid:", "Fluid", this, fluidLabel);
    for (const FluidRow& row : kFluids) {
        FluidBox->addItem(DecodeBytes(row.name));
    }
    FluidBox->setToolTip(kFluidHint);
    QLabel* frictionLabel = nullptr;
    FrictionBox = Choice("Fr&iction:", "Friction formula", this, frictionLabel);
    for (const FrictionFormulaRow& row : kFrictionFormulas) {
        FrictionBox->addItem(DecodeBytes(row.name));
    }
    FrictionBox->setToolTip(FrictionHint());
    // Both choices on one line, so that the part is no taller than it was before a fluid
    // could be chosen.
    auto* choices = new QHBoxLayout;
    choices->addWidget(FluidBox);
    choices->addSpacing(12);
    choices->addWidget(frictionLabel);
    choices->addWidget(FrictionBox, 1);
    grid.addWidget(fluidLabel, 0, 0);
    grid.addLayout(choices, 0, 1, 1, 2);
    connect(FluidBox, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
    connect(FrictionBox, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);

    // The liquid's fields in the rows they always had; the gas's on a page in their place,
    // which takes the roughness the two share while it shows.
    CheckInputs& inputs = Sized(CheckKind::Flow, kFlowInputCount);
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        const auto input = static_cast<FlowInput>(i);
        const FlowInputInfo& info = InfoOf(input);
        const int row = 1 + 2 * static_cast<int>(i);
        const UnitInput added = AddUnitInput(grid, row, info.name, info.units);
        inputs.fields[i] = added.field;
        inputs.units[i] = added.units;
        inputs.problems[i] = added.problem;
        if (input == FlowInput::Roughness) {
            roughness_ = {added, row};
        } else {
            liquidOnly_.insert(liquidOnly_.end(), {added.label, added.field, added.unit});
        }
    }
    liquidGrid_ = &grid;
    gasFields_ = BuildGasFields();
    grid.addWidget(gasFields_, 1 + 2 * static_cast<int>(kFlowInputCount), 0, 1, 3);
    // What an emptied field stands for, greyed: its default in its own unit.
    const FlowEntry defaults = DefaultFlowEntry(cases_.DecimalSeparator());
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        if (TakesDefaultWhenEmpty(static_cast<FlowInput>(i))) {
            inputs.fields[i]->setPlaceholderText(
                DecodeBytes(defaults.texts[i] + " " + std::string(UnitText(defaults.units[i]))));
        }
    }
    Field(FlowInput::Roughness)->setToolTip(kRoughnessHint);
    Field(FlowInput::Viscosity)->setToolTip(kViscosityHint);
}

void DesignWindow::ShowFlow() {
    const FlowEntry& flow = cases_.Fields<CheckKind::Flow>();
    FrictionBox->setCurrentIndex(static_cast<int>(flow.friction));
    FluidBox->setCurrentIndex(static_cast<int>(flow.fluid));
    ShowTexts(flow, InputsOf(CheckKind::Flow));
}

void DesignWindow::ShowFlowProblems() {
    const bool gas = cases_.FlowIsGas();
    // The roughness the two fluids share says what the fluid shown makes of it.
    auto problems = cases_.Read<CheckKind::Flow>().problems;
    if (gas) {
        problems[static_cast<std::size_t>(FlowInput::Roughness)] =
            cases_.Read<CheckKind::Gas>().roughnessProblem;
    }
    ShowProblemTexts(problems, InputsOf(CheckKind::Flow), [&](std::size_t i) {
        return !gas || static_cast<FlowInput>(i) == FlowInput::Roughness;
    });
}

void DesignWindow::TakeFlow() {
    FlowEntry flow = cases_.Fields<CheckKind::Flow>();
    flow.friction = static_cast<FrictionFormula>(std::max(FrictionBox->currentIndex(), 0));
    flow.fluid = static_cast<Fluid>(std::max(FluidBox->currentIndex(), 0));
    TakeTexts(InputsOf(CheckKind::Flow), flow);
    cases_.SetFields<CheckKind::Flow>(flow);
}

void DesignWindow::CopyFlow(const CaseEntries& entries, std::string& text) {
    const FlowEntry& flow = entries.Get<CheckKind::Flow>();
    if (flow.fluid != Fluid::Liquid || flow.Text(FlowInput::FlowRate).empty()) {
        return;
    }
    text += "Friction formula\t" + std::string(RowOf(flow.friction).name) + "\n";
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        AppendFieldLine(text, InfoOf(static_cast<FlowInput>(i)).name, flow.texts[i], flow.units[i]);
    }
}

}  // namespace ferrolin
