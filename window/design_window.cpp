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

#include "case_fields.h"
#include "design_labels.h"
#include "held_keys.h"
#include "qt/text_codec.h"

// The window, its marking choice and its buttons; the fields of the cases, the legend and
// the results each have a file of their own.
namespace ferrolin {
namespace {}  // namespace

DesignWindow::DesignWindow(Cases& cases, QWidget* parent) : QDialog(parent), cases_(cases) {
    setModal(false);
    setWindowTitle("Design");
    setAccessibleName("Design");
    static_assert(PartsInCheckOrder(), "a part of the window for each check, in its order");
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

void DesignWindow::AppendCaseLines(const CaseEntries& entries, std::string& text) {
    for (const WindowPart& part : kParts) {
        part.copy(entries, text);
    }
}

void DesignWindow::ShowEntry() {
    showing_ = true;
    for (const WindowPart& part : kParts) {
        (this->*part.show)();
    }
    MarkTable->setChecked(cases_.Marking().markTable);
    for (const CheckRow& check : kChecks) {
        MarkBox(check.kind)->setChecked(cases_.Marking().by.Of(BoxOf(check.kind)));
    }
    showing_ = false;
    ShowCodeFields();
    ShowFluid();
    ShowProblems();
}

void DesignWindow::ShowProblems() {
    for (const WindowPart& part : kParts) {
        (this->*part.problems)();
    }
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
    for (const WindowPart& part : kParts) {
        (this->*part.take)();
    }
    if (const MarkBy by = MarkingChosen(); by.Any()) {
        cases_.SetMarking({MarkTable->isChecked(), by});
    }
    ShowCodeFields();
    ShowFluid();
    ShowProblems();
    emit CaseChanged();
}

}  // namespace ferrolin
