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
#include "qt/text_codec.h"

// The window, its marking choice and its buttons; the fields of the cases, the legend and
// the results each have a file of their own.
namespace ferrolin {

DesignWindow::DesignWindow(Cases& cases, QWidget* parent) : QDialog(parent), cases_(cases) {
    setModal(false);
    setWindowTitle("Design");
    setAccessibleName("Design");

    // A part of the window: a titled group whose rows stand as close as the fields'.
    const auto part = [this](const char* title) {
        auto* group = new QGroupBox(title, this);
        auto* grid = new QGridLayout(group);
        grid->setVerticalSpacing(2);
        return std::pair{group, grid};
    };
    const auto [fields, grid] = part("Pressure");
    BuildFields(*grid);
    // The one fluid, above the two cases that take it.
    const auto [fluid, contentsGrid] = part("Contents, for the supports and the flow");
    const auto [supports, loadGrid] = part("Supports");
    BuildLoadFields(*loadGrid, *contentsGrid);
    const auto [flow, flowGrid] = part("Flow");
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
    MarkPressure = new QCheckBox("&Pressure", this);
    MarkSpan = new QCheckBox("&Supports", this);
    MarkFlow = new QCheckBox("&Flow", this);
    for (QCheckBox* box : {MarkPressure, MarkSpan, MarkFlow}) {
        box->setAccessibleDescription("Mark by");
        connect(box, &QCheckBox::toggled, this, &DesignWindow::FieldsChanged);
        marking->addWidget(box);
    }
    marking->addStretch(1);
    return marking;
}

MarkBy DesignWindow::MarkingChosen() const {
    return {MarkPressure->isChecked(), MarkSpan->isChecked(), MarkFlow->isChecked()};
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
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        Fields[i]->setText(DecodeBytes(entry.texts[i]));
        if (Units[i] != nullptr) {
            // A unit the input does not take selects none, and the field says so.
            Units[i]->setCurrentIndex(Units[i]->findData(static_cast<int>(entry.units[i])));
        }
    }
    MarkTable->setChecked(cases_.Marking().markTable);
    const LoadEntry& load = cases_.LoadFields();
    // A model the settings file named and the program does not know: none is chosen yet.
    ModelBox->setCurrentIndex(cases_.LoadModelProblem().empty() ? static_cast<int>(load.model)
                                                                : -1);
    const MarkBy by = cases_.Marking().by;
    MarkPressure->setChecked(by.pressure);
    MarkSpan->setChecked(by.span);
    MarkFlow->setChecked(by.flow);
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        LoadFields[i]->setText(DecodeBytes(load.texts[i]));
        LoadUnits[i]->setCurrentIndex(LoadUnits[i]->findData(static_cast<int>(load.units[i])));
    }
    const FlowEntry& flow = cases_.FlowFields();
    FrictionBox->setCurrentIndex(static_cast<int>(flow.friction));
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        FlowFields[i]->setText(DecodeBytes(flow.texts[i]));
        FlowUnits[i]->setCurrentIndex(FlowUnits[i]->findData(static_cast<int>(flow.units[i])));
    }
    showing_ = false;
    ShowCodeFields();
    ShowProblems();
}

void DesignWindow::ShowProblems() {
    const DesignReading& reading = cases_.DesignRead();
    const auto code = cases_.DesignFields().code;
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const QString problem = DecodeBytes(reading.problems[i]);
        Problems[i]->setText(problem);
        Problems[i]->setVisible(!problem.isEmpty() && AppliesTo(static_cast<DesignInput>(i), code));
    }
    CodeProblem->setText(DecodeBytes(cases_.DesignCodeProblem()));
    CodeProblem->setVisible(!CodeProblem->text().isEmpty());
    ModelProblem->setText(DecodeBytes(cases_.LoadModelProblem()));
    ModelProblem->setVisible(!ModelProblem->text().isEmpty());
    const LoadReading& load = cases_.LoadRead();
    const FlowReading& flow = cases_.FlowRead();
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        QString problem = DecodeBytes(load.problems[i]);
        // The contents refused for a flow alone: an empty pipe spans, but carries no flow.
        if (problem.isEmpty() && static_cast<LoadInput>(i) == LoadInput::Contents) {
            problem = DecodeBytes(flow.densityProblem);
        }
        LoadProblems[i]->setText(problem);
        LoadProblems[i]->setVisible(!problem.isEmpty());
    }
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        const QString problem = DecodeBytes(flow.problems[i]);
        FlowProblems[i]->setText(problem);
        FlowProblems[i]->setVisible(!problem.isEmpty());
    }
    // The one box still checked stays so: a table is marked by at least one check.
    const MarkBy by = cases_.Marking().by;
    const int chosen = int(by.pressure) + int(by.span) + int(by.flow);
    MarkPressure->setEnabled(chosen > 1 || !by.pressure);
    MarkSpan->setEnabled(chosen > 1 || !by.span);
    MarkFlow->setEnabled(chosen > 1 || !by.flow);
    ShowLegend();
}

void DesignWindow::FieldsChanged() {
    if (showing_) {
        return;
    }
    DesignEntry entry = cases_.DesignFields();
    entry.code = static_cast<DesignCode>(std::max(CodeBox->currentIndex(), 0));
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        entry.texts[i] = Fields[i]->text().toStdString();  // UTF-8
        if (Units[i] != nullptr) {
            entry.units[i] = Units[i]->currentIndex() < 0
                                 ? DesignUnit::None
                                 : static_cast<DesignUnit>(Units[i]->currentData().toInt());
        }
    }
    cases_.SetDesignFields(entry, CodeBox->currentIndex() >= 0);
    LoadEntry load = cases_.LoadFields();
    load.model = static_cast<SpanModel>(std::max(ModelBox->currentIndex(), 0));
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        load.texts[i] = LoadFields[i]->text().toStdString();  // UTF-8
        load.units[i] = LoadUnits[i]->currentIndex() < 0
                            ? DesignUnit::None
                            : static_cast<DesignUnit>(LoadUnits[i]->currentData().toInt());
    }
    cases_.SetLoadFields(load, ModelBox->currentIndex() >= 0);
    FlowEntry flow = cases_.FlowFields();
    flow.friction = static_cast<FrictionFormula>(std::max(FrictionBox->currentIndex(), 0));
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        flow.texts[i] = FlowFields[i]->text().toStdString();  // UTF-8
        flow.units[i] = FlowUnits[i]->currentIndex() < 0
                            ? DesignUnit::None
                            : static_cast<DesignUnit>(FlowUnits[i]->currentData().toInt());
    }
    cases_.SetFlowFields(flow);
    if (const MarkBy by = MarkingChosen(); by.Any()) {
        cases_.SetMarking({MarkTable->isChecked(), by});
    }
    ShowCodeFields();
    ShowProblems();
    emit CaseChanged();
}

}  // namespace ferrolin
