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

#include "design_labels.h"
#include "qt/text_codec.h"

// The window, its marking choice and its buttons; the fields of the two cases, the legend
// and the results each have a file of their own.
namespace ferrolin {
namespace {

constexpr const char* kMarkChoices[] = {"the pressure", "the span", "both"};

}  // namespace

DesignWindow::DesignWindow(Cases& cases, QWidget* parent) : QDialog(parent), cases_(cases) {
    setModal(false);
    setWindowTitle("Design");
    setAccessibleName("Design");

    auto* fields = new QGroupBox("Pressure", this);
    auto* grid = new QGridLayout(fields);
    grid->setVerticalSpacing(2);
    BuildFields(*grid);
    auto* supports = new QGroupBox("Supports", this);
    auto* loadGrid = new QGridLayout(supports);
    loadGrid->setVerticalSpacing(2);
    BuildLoadFields(*loadGrid);
    auto* both = new QHBoxLayout;
    both->addWidget(fields, 0, Qt::AlignTop);
    both->addWidget(supports, 0, Qt::AlignTop);

    MarkTable = new QCheckBox("&Mark the table", this);
    connect(MarkTable, &QCheckBox::toggled, this, &DesignWindow::FieldsChanged);
    MarkByBox = new QComboBox(this);
    MarkByBox->setAccessibleName("Mark by");
    for (const char* choice : kMarkChoices) {
        MarkByBox->addItem(choice);
    }
    connect(MarkByBox, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
    auto* marking = new QHBoxLayout;
    marking->addWidget(MarkTable);
    auto* markByLabel = PlainLabel("b&y", this);
    markByLabel->setTextFormat(Qt::AutoText);  // for its mnemonic
    markByLabel->setBuddy(MarkByBox);
    marking->addWidget(markByLabel);
    marking->addWidget(MarkByBox);
    marking->addStretch(1);

    CopyButton = new QPushButton("&Copy", this);
    CopyButton->setAutoDefault(false);
    connect(CopyButton, &QPushButton::clicked, this, &DesignWindow::CopyClick);
    auto* close = new QPushButton("Close", this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(both);
    layout->addLayout(marking);
    layout->addWidget(BuildLegend());
    layout->addWidget(BuildResults());
    layout->addStretch(1);
    layout->addLayout(buttons);

    ShowEntry();
    ShowNotAvailable();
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
    MarkByBox->setCurrentIndex(static_cast<int>(cases_.Marking().by));
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        LoadFields[i]->setText(DecodeBytes(load.texts[i]));
        LoadUnits[i]->setCurrentIndex(LoadUnits[i]->findData(static_cast<int>(load.units[i])));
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
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        const QString problem = DecodeBytes(load.problems[i]);
        LoadProblems[i]->setText(problem);
        LoadProblems[i]->setVisible(!problem.isEmpty());
    }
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
    cases_.SetMarking(
        {MarkTable->isChecked(), static_cast<MarkBy>(std::max(MarkByBox->currentIndex(), 0))});
    ShowCodeFields();
    ShowProblems();
    emit CaseChanged();
}

}  // namespace ferrolin
