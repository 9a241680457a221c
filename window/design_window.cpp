#include "design_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "design_labels.h"
#include "held_keys.h"
#include "qt/text_codec.h"

// The window, its marking choice and its buttons; the fields of the cases, the legend and
// the results each have a file of their own.
namespace ferrolin {
namespace {

using CheckInputs = DesignWindow::CheckInputs;

// A check's fields as `entry` holds them: each text, and its unit where the input has a box
// (a unit the input does not take selects none, and the field says so).
template <typename Entry>
void ShowTexts(const Entry& entry, const CheckInputs& inputs) {
    for (std::size_t i = 0; i < inputs.fields.size(); ++i) {
        inputs.fields[i]->setText(DecodeBytes(entry.texts[i]));
        if (QComboBox* units = inputs.units[i]) {
            units->setCurrentIndex(units->findData(static_cast<int>(entry.units[i])));
        }
    }
}

// The fields as they stand, into `entry`.
template <typename Entry>
void TakeTexts(const CheckInputs& inputs, Entry& entry) {
    for (std::size_t i = 0; i < inputs.fields.size(); ++i) {
        entry.texts[i] = inputs.fields[i]->text().toStdString();  // UTF-8
        if (const QComboBox* units = inputs.units[i]) {
            entry.units[i] = units->currentIndex() < 0
                                 ? DesignUnit::None
                                 : static_cast<DesignUnit>(units->currentData().toInt());
        }
    }
}

// Each input's message, shown where there is one and the input itself is.
template <typename Problems, typename Shown>
void ShowProblemTexts(const Problems& problems, const CheckInputs& inputs, Shown shown) {
    for (std::size_t i = 0; i < inputs.problems.size(); ++i) {
        const QString problem = DecodeBytes(problems[i]);
        inputs.problems[i]->setText(problem);
        inputs.problems[i]->setVisible(!problem.isEmpty() && shown(i));
    }
}

}  // namespace

DesignWindow::DesignWindow(Cases& cases, QWidget* parent) : QDialog(parent), cases_(cases) {
    setModal(false);
    setWindowTitle("Design");
    setAccessibleName("Design");
    // Ctrl+E opens it: an E still held must not type into its first box.
    new HeldKeyFilter(*this);

    // A part of the window: a titled group whose rows stand as close as the fields'.
    const auto part = [this](const char* title) {
        auto* group = new QGroupBox(title, this);
        auto* grid = new QGridLayout(group);
        grid->setVerticalSpacing(2);
        return std::pair{group, grid};
    };
    const auto [fields, grid] = part(RowOf(CheckKind::Pressure).part.data());
    BuildFields(*grid);
    // The one fluid, above the two cases that take it.
    const auto [fluid, contentsGrid] = part("Contents, for the supports and the flow");
    contentsBox_ = fluid;
    const auto [supports, loadGrid] = part(RowOf(CheckKind::Span).part.data());
    BuildLoadFields(*loadGrid, *contentsGrid);
    const auto [flow, flowGrid] = part(RowOf(CheckKind::Flow).part.data());
    BuildFlowFields(*flowGrid);
    const auto [sheet, sheetGrid] = part("Sheet");
    BuildSheetFields(*sheetGrid);
    // Two columns of about one height, so that the window keeps within a 1024-pixel screen:
    // the pressure and the flow; the fluid, the supports and the sheet's title block.
    auto* first = new QVBoxLayout;
    first->addWidget(fields);
    first->addWidget(flow);
    first->addStretch(1);
    auto* second = new QVBoxLayout;
    second->addWidget(fluid);
    second->addWidget(supports);
    second->addWidget(sheet);
    second->addStretch(1);
    auto* both = new QHBoxLayout;
    both->addLayout(first);
    both->addLayout(second);

    CopyButton = new QPushButton("&Copy", this);
    CopyButton->setAutoDefault(false);
    connect(CopyButton, &QPushButton::clicked, this, &DesignWindow::CopyClick);
    auto* close = new QPushButton("Close", this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(BuildSheetButtons());
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(both);
    layout->addLayout(BuildMarking());
    layout->addWidget(BuildLegend());
    layout->addWidget(BuildResults());
    layout->addStretch(1);
    layout->addLayout(buttons);

    ShowEntry();
    ShowSheetTitle();
    ShowNotAvailable();
}

QLayout* DesignWindow::BuildMarking() {
    MarkTable = new QCheckBox("&Mark the table", this);
    connect(MarkTable, &QCheckBox::toggled, this, &DesignWindow::FieldsChanged);
    auto* marking = new QHBoxLayout;
    marking->addWidget(MarkTable);
    marking->addWidget(PlainLabel("by", this));
    for (const CheckRow& check : kChecks) {
        if (!OwnsBox(check.kind)) {
            continue;  // the box it shares is made
        }
        auto* box = new QCheckBox(DecodeBytes(check.markBox), this);
        MarkBoxes[static_cast<std::size_t>(check.kind)] = box;
        box->setAccessibleDescription("Mark by");
        connect(box, &QCheckBox::toggled, this, &DesignWindow::FieldsChanged);
        marking->addWidget(box);
    }
    marking->addStretch(1);
    return marking;
}

MarkBy DesignWindow::MarkingChosen() const {
    MarkBy by;
    for (const CheckRow& check : kChecks) {
        by.Set(BoxOf(check.kind), MarkBox(check.kind)->isChecked());
    }
    return by;
}

DesignWindow::CheckInputs& DesignWindow::Sized(CheckKind check, std::size_t count) {
    CheckInputs& inputs = Inputs[static_cast<std::size_t>(check)];
    inputs.Resize(count);
    return inputs;
}

void DesignWindow::ShowTableLightest(const QString& text) {
    TableLightestLine->setText(text);
    TableLightestLine->setVisible(!text.isEmpty());
}

void DesignWindow::ShowEntry() {
    showing_ = true;
    const DesignEntry& entry = cases_.DesignFields();
    // A code the settings file named and the program does not know: none is chosen yet.
    CodeBox->setCurrentIndex(cases_.DesignCodeProblem().empty() ? static_cast<int>(entry.code)
                                                                : -1);
    ShowTexts(entry, InputsOf(CheckKind::Pressure));
    MarkTable->setChecked(cases_.Marking().markTable);
    const LoadEntry& load = cases_.LoadFields();
    // A model the settings file named and the program does not know: none is chosen yet.
    ModelBox->setCurrentIndex(cases_.LoadModelProblem().empty() ? static_cast<int>(load.model)
                                                                : -1);
    for (const CheckRow& check : kChecks) {
        MarkBox(check.kind)->setChecked(cases_.Marking().by.Of(BoxOf(check.kind)));
    }
    ShowTexts(load, InputsOf(CheckKind::Span));
    const FlowEntry& flow = cases_.FlowFields();
    FrictionBox->setCurrentIndex(static_cast<int>(flow.friction));
    FluidBox->setCurrentIndex(static_cast<int>(flow.fluid));
    ShowTexts(flow, InputsOf(CheckKind::Flow));
    ShowTexts(cases_.GasFields(), InputsOf(CheckKind::Gas));
    showing_ = false;
    ShowCodeFields();
    ShowFluid();
    ShowProblems();
}

void DesignWindow::ShowProblems() {
    const DesignReading& reading = cases_.DesignRead();
    const auto code = cases_.DesignFields().code;
    ShowProblemTexts(reading.problems, InputsOf(CheckKind::Pressure),
                     [&](std::size_t i) { return AppliesTo(static_cast<DesignInput>(i), code); });
    CodeProblem->setText(DecodeBytes(cases_.DesignCodeProblem()));
    CodeProblem->setVisible(!CodeProblem->text().isEmpty());
    ModelProblem->setText(DecodeBytes(cases_.LoadModelProblem()));
    ModelProblem->setVisible(!ModelProblem->text().isEmpty());
    const LoadReading& load = cases_.LoadRead();
    const FlowReading& flow = cases_.FlowRead();
    const bool gas = cases_.FlowIsGas();
    // The contents refused for a liquid flow alone: an empty pipe spans, but carries no
    // liquid.
    auto loadProblems = load.problems;
    if (std::string& contents = loadProblems[static_cast<std::size_t>(LoadInput::Contents)];
        contents.empty() && !gas) {
        contents = flow.densityProblem;
    }
    ShowProblemTexts(loadProblems, InputsOf(CheckKind::Span), [](std::size_t) { return true; });
    // The roughness the two fluids share says what the fluid shown makes of it.
    auto flowProblems = flow.problems;
    if (gas) {
        flowProblems[static_cast<std::size_t>(FlowInput::Roughness)] =
            cases_.GasRead().roughnessProblem;
    }
    ShowProblemTexts(flowProblems, InputsOf(CheckKind::Flow), [&](std::size_t i) {
        return !gas || static_cast<FlowInput>(i) == FlowInput::Roughness;
    });
    ShowProblemTexts(cases_.GasRead().problems, InputsOf(CheckKind::Gas),
                     [&](std::size_t) { return gas; });
    // The one box still checked stays so: a table is marked by at least one check.
    const MarkBy by = cases_.Marking().by;
    const std::size_t chosen = by.Count();
    for (const CheckRow& check : kChecks) {
        MarkBox(check.kind)->setEnabled(chosen > 1 || !by.Of(BoxOf(check.kind)));
    }
    ShowLegend();
}

void DesignWindow::FieldsChanged() {
    if (showing_) {
        return;
    }
    DesignEntry entry = cases_.DesignFields();
    entry.code = static_cast<DesignCode>(std::max(CodeBox->currentIndex(), 0));
    TakeTexts(InputsOf(CheckKind::Pressure), entry);
    cases_.SetDesignFields(entry, CodeBox->currentIndex() >= 0);
    LoadEntry load = cases_.LoadFields();
    load.model = static_cast<SpanModel>(std::max(ModelBox->currentIndex(), 0));
    TakeTexts(InputsOf(CheckKind::Span), load);
    cases_.SetLoadFields(load, ModelBox->currentIndex() >= 0);
    FlowEntry flow = cases_.FlowFields();
    flow.friction = static_cast<FrictionFormula>(std::max(FrictionBox->currentIndex(), 0));
    flow.fluid = static_cast<Fluid>(std::max(FluidBox->currentIndex(), 0));
    TakeTexts(InputsOf(CheckKind::Flow), flow);
    cases_.SetFlowFields(flow);
    GasEntry gas = cases_.GasFields();
    TakeTexts(InputsOf(CheckKind::Gas), gas);
    cases_.SetGasFields(gas);
    if (const MarkBy by = MarkingChosen(); by.Any()) {
        cases_.SetMarking({MarkTable->isChecked(), by});
    }
    ShowCodeFields();
    ShowFluid();
    ShowProblems();
    emit CaseChanged();
}

}  // namespace ferrolin
