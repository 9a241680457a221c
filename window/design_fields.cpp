/*
 * Moves the pressure and support cases between the window's widgets and their store, `cases_`. The
 * Build methods run first: they fill the CheckInputs that the other methods index by an input's
 * enum value. The Show methods put stored entries, or the messages of a reading, into the widgets;
 * the Take methods carry what is typed back into the store; the Copy methods write given entries
 * as text without touching a widget. The code and model boxes list their items in enum order, so
 * an index casts to its enum value, and -1 means nothing is chosen.
 */
#include "design_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "case_fields.h"
#include "design_copy.h"
#include "design_labels.h"
#include "qt/text_codec.h"

// The fields of the two cases: each input's label, field, unit and message, and the hints
// that say where a value comes from.
namespace ferrolin {
namespace {

// Shared by the Stress and Smys inputs, so it explains the stress of each code in one text.
constexpr const char* kStressHint =
    "B31.3: the allowable stress at the design temperature; EN 13480-3: the design stress f; "
    "Barlow: the specified minimum yield strength (SMYS). Ferrolin ships no table of "
    "stresses: take S from your code book.";
constexpr const char* kTestStressHint =
    "B31.3 345.4.2: the allowable stress at the test temperature, for the hydrotest pressure; "
    "empty: the allowable stress S.";
constexpr const char* kYHint =
    "B31.3's Table 304.1.1 gives 0.4 for ferritic and austenitic steels below 482 \u00B0C, "
    "and higher values above.";
// For the same load and span, fixed ends sag a fifth as far as simple supports: 1/384 against
// 5/384.
constexpr const char* kSagHint =
    "5wL\u2074/384EI simply supported, wL\u2074/384EI fixed at both ends";
constexpr const char* kAllowanceHint =
    "B31.3 works out sustained stresses on the wall less its allowances: the pressure case's "
    "allowance is a good value.";
constexpr const char* kBendingHint =
    "What the code leaves for sustained loads after the longitudinal pressure stress.";
constexpr const char* kContentsHint =
    "The fluid in the pipe: its weight on the supports and its density in the flow. 0 is an "
    "empty pipe, which spans but carries no flow.";
// Sag goes with 1/E, so 195 GPa in place of 203 gives about 4 % more of it.
constexpr const char* kModulusHint =
    "203 GPa is carbon steel at room temperature; austenitic stainless steel is about 195 GPa.";

}  // namespace

void DesignWindow::BuildFields(QGridLayout& grid) {
    CodeBox = new QComboBox(this);
    CodeBox->setAccessibleName("Code");
    // The items must keep the order of DesignCode: the handler below, ShowCodeFields and
    // TakePressure all cast the box's index to it.
    for (const DesignCodeRow& code : DesignCodes()) {
        CodeBox->addItem(DecodeBytes(code.title));
    }
    auto* codeLabel = PlainLabel("C&ode:", this);
    codeLabel->setTextFormat(Qt::AutoText);  // for its mnemonic; the text is the program's
    codeLabel->setBuddy(CodeBox);
    CodeProblem = ProblemLabel(this);
    grid.addWidget(codeLabel, 0, 0);
    grid.addWidget(CodeBox, 0, 1, 1, 2);
    grid.addWidget(CodeProblem, 1, 1, 1, 2);
    // Connected only after the items are in: adding the first one moves the index from -1 to 0,
    // and the handler would then reach for fields that are not built yet. Later, -1 comes from
    // ShowPressure when no code is chosen, and is no switch of codes.
    connect(CodeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showing_ || index < 0) {
            return;
        }
        // A copy for ChooseCode to work on: the stored entry stays as it is here, and the
        // tolerance goes back by way of its field.
        DesignEntry entry = cases_.Fields<CheckKind::Pressure>();
        ChooseCode(entry, static_cast<DesignCode>(index), cases_.DecimalSeparator());
        // The tolerance may follow the code's default: show it before the fields are read.
        showing_ = true;
        // setText emits textChanged, which is connected to FieldsChanged. The flag marks this
        // change as the program's own, and the one call after it deals with the whole switch of
        // codes.
        Field(DesignInput::Tolerance)->setText(DecodeBytes(entry.Text(DesignInput::Tolerance)));
        showing_ = false;
        FieldsChanged();
    });

    CheckInputs& inputs = Sized(CheckKind::Pressure, kDesignInputCount);
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const auto input = static_cast<DesignInput>(i);
        const DesignInputInfo& info = InfoOf(input);
        // Two grid rows for each input, below the code's two: input 0 has its field in row 2 and
        // its message in row 3, input 3 has rows 8 and 9.
        const int row = 2 + 2 * static_cast<int>(i);
        auto* label = PlainLabel(DecodeBytes(info.name) + ":", this);
        auto* field = new QLineEdit(this);
        field->setAccessibleName(DecodeBytes(info.name));
        label->setBuddy(field);
        inputs.fields[i] = field;
        QWidget* unit = nullptr;
        if (info.units.size() > 1) {
            auto* units = new QComboBox(this);
            for (const DesignUnit u : info.units) {
                // The unit's enum value goes along as item data, because a position in this
                // input's own list of units need not equal it.
                units->addItem(DecodeBytes(UnitText(u)), static_cast<int>(u));
            }
            inputs.units[i] = units;
            unit = units;
            connect(units, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
        } else {
            // A plain number has no unit: a bare space, not an empty label, which a screen
            // reader would read by its group's title.
            unit = info.units.empty() ? new QWidget(this)
                                      : PlainLabel(DecodeBytes(UnitText(info.units[0])), this);
        }
        inputs.problems[i] = ProblemLabel(this);
        // Kept beside the field so that ShowCodeFields can hide or rename the whole row when the
        // code changes.
        inputRows_[i] = {label, unit};
        grid.addWidget(label, row, 0);
        grid.addWidget(field, row, 1);
        grid.addWidget(unit, row, 2);
        grid.addWidget(inputs.problems[i], row + 1, 1, 1, 2);
        if (inputs.units[i] != nullptr) {
            NameUnitBox(*inputs.units[i], DecodeBytes(info.name) + " unit");
        }
        connect(field, &QLineEdit::textChanged, this, &DesignWindow::FieldsChanged);
    }
    Field(DesignInput::Stress)->setToolTip(kStressHint);
    Field(DesignInput::Smys)->setToolTip(kStressHint);
    Field(DesignInput::YCoefficient)->setToolTip(kYHint);
    QLineEdit* testStress = Field(DesignInput::TestStress);
    testStress->setToolTip(kTestStressHint);
    testStress->setPlaceholderText("as S");
}

void DesignWindow::BuildLoadFields(QGridLayout& grid, QGridLayout& contents) {
    ModelBox = new QComboBox(this);
    ModelBox->setAccessibleName("Support model");
    for (const SpanModelRow& row : kSpanModels) {
        ModelBox->addItem(DecodeBytes(row.name));
    }
    // Alt+M is Mark the table's: each mnemonic has one owner.
    auto* modelLabel = PlainLabel("Support mo&del:", this);
    modelLabel->setTextFormat(Qt::AutoText);  // for its mnemonic
    modelLabel->setBuddy(ModelBox);
    ModelProblem = ProblemLabel(this);
    grid.addWidget(modelLabel, 0, 0);
    grid.addWidget(ModelBox, 0, 1, 1, 2);
    grid.addWidget(ModelProblem, 1, 1, 1, 2);
    connect(ModelBox, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
    CheckInputs& inputs = Sized(CheckKind::Span, kLoadInputCount);
    int row = 2;
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        const LoadInputInfo& info = InfoOf(static_cast<LoadInput>(i));
        const bool fluid = info.input == LoadInput::Contents;
        // The contents stand alone at the top of their own grid, since the flow uses them too; the
        // other inputs follow the model box and its message, from row 2 on.
        const int at = fluid ? 0 : row;
        const UnitInput added = AddUnitInput(fluid ? contents : grid, at, info.name, info.units);
        inputs.fields[i] = added.field;
        inputs.units[i] = added.units;
        inputs.problems[i] = added.problem;
        // The contents take no rows in the main grid, so the input after them closes up: with one
        // field at row 2 before them, the next stands at row 4, without a gap.
        row += fluid ? 0 : 2;
    }
    // What an emptied field stands for, greyed: its default in its own unit.
    const LoadEntry& defaults = cases_.Defaults<CheckKind::Span>();
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        if (TakesDefaultWhenEmpty(static_cast<LoadInput>(i))) {
            inputs.fields[i]->setPlaceholderText(
                DecodeBytes(defaults.texts[i] + " " + std::string(UnitText(defaults.units[i]))));
        }
    }
    Field(LoadInput::Contents)->setToolTip(kContentsHint);
    Field(LoadInput::SectionAllowance)->setToolTip(kAllowanceHint);
    Field(LoadInput::BendingStress)->setToolTip(kBendingHint);
    Field(LoadInput::Modulus)->setToolTip(kModulusHint);
    Field(LoadInput::Sag)->setToolTip(kSagHint);
}

// Places one input in three columns from `column` on and in two rows, the message below the field
// and its unit. With column 3 the label is in column 3, the field in 4, the unit in 5 and the
// message under 4 and 5. The caller must step its rows by two and store the returned widgets. The
// returned `units` is null when there is no choice of unit, so test it before use.
DesignWindow::UnitInput DesignWindow::AddUnitInput(QGridLayout& grid, int row,
                                                   std::string_view name,
                                                   std::span<const DesignUnit> units, int column) {
    auto* label = PlainLabel(DecodeBytes(name) + ":", this);
    auto* field = new QLineEdit(this);
    field->setAccessibleName(DecodeBytes(name));
    label->setBuddy(field);
    QComboBox* box = nullptr;
    QWidget* unit = nullptr;
    if (units.size() > 1) {
        box = new QComboBox(this);
        for (const DesignUnit u : units) {
            box->addItem(DecodeBytes(UnitText(u)), static_cast<int>(u));
        }
        unit = box;
    } else {
        // A plain number has no unit: a bare space, not an empty label, which a screen
        // reader would read by its group's title.
        unit =
            units.empty() ? new QWidget(this) : PlainLabel(DecodeBytes(UnitText(units[0])), this);
    }
    auto* problem = ProblemLabel(this);
    grid.addWidget(label, row, column);
    grid.addWidget(field, row, column + 1);
    grid.addWidget(unit, row, column + 2);
    grid.addWidget(problem, row + 1, column + 1, 1, 2);
    connect(field, &QLineEdit::textChanged, this, &DesignWindow::FieldsChanged);
    if (box != nullptr) {
        NameUnitBox(*box, DecodeBytes(name) + " unit");
        connect(box, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
    }
    return {label, field, box, unit, problem};
}

void DesignWindow::ShowCodeFields() {
    // With no code chosen the index is -1, and the fields of the first code are shown.
    const auto code = static_cast<DesignCode>(std::max(CodeBox->currentIndex(), 0));
    const CheckInputs& inputs = InputsOf(CheckKind::Pressure);
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const bool shown = AppliesTo(static_cast<DesignInput>(i), code);
        inputRows_[i].label->setVisible(shown);
        inputRows_[i].unit->setVisible(shown);
        inputs.fields[i]->setVisible(shown);
        // A row that comes back does not bring its message with it: ShowPressureProblems decides
        // which messages show.
        if (!shown) {
            inputs.problems[i]->hide();
        }
        // Each code's word for its stress, read aloud too.
        const auto input = static_cast<DesignInput>(i);
        // BuildFields named these rows by their general name. The label, the field and the unit
        // box are renamed together, so that what is read aloud matches what is seen.
        if (shown && (input == DesignInput::Stress || input == DesignInput::Smys)) {
            const QString name = DecodeBytes(NameOf(input, code));
            inputRows_[i].label->setText(name + ":");
            inputs.fields[i]->setAccessibleName(name);
            if (inputs.units[i] != nullptr) {
                NameUnitBox(*inputs.units[i], name + " unit");
            }
        }
        // What an emptied field stands for.
        if (TakesDefaultWhenEmpty(input)) {
            // This default depends on the code, so it is written again at each call, where the
            // supports' defaults are set once in BuildLoadFields.
            inputs.fields[i]->setPlaceholderText(
                DecodeBytes(DefaultText(input, code, cases_.DecimalSeparator())));
        }
    }
}

// Setting the index emits the code box's signal. Unless `showing_` is set, its handler would take
// that for a user's switch and run ChooseCode.
void DesignWindow::ShowPressure() {
    const DesignEntry& entry = cases_.Fields<CheckKind::Pressure>();
    // A code the settings file named and the program does not know: none is chosen yet.
    CodeBox->setCurrentIndex(
        cases_.ChoiceProblem(CheckKind::Pressure).empty() ? static_cast<int>(entry.code) : -1);
    ShowTexts(entry, InputsOf(CheckKind::Pressure));
}

void DesignWindow::ShowPressureProblems() {
    // Taken from the store and not from the box, as ShowCodeFields does, so the two agree only
    // once TakePressure has run.
    const auto code = cases_.Fields<CheckKind::Pressure>().code;
    ShowProblemTexts(cases_.Read<CheckKind::Pressure>().problems, InputsOf(CheckKind::Pressure),
                     [&](std::size_t i) { return AppliesTo(static_cast<DesignInput>(i), code); });
    CodeProblem->setText(DecodeBytes(cases_.ChoiceProblem(CheckKind::Pressure)));
    CodeProblem->setVisible(!CodeProblem->text().isEmpty());
}

void DesignWindow::TakePressure() {
    // Starts from the stored entry and overwrites what the widgets hold, so anything they do not
    // hold is kept.
    DesignEntry entry = cases_.Fields<CheckKind::Pressure>();
    entry.code = static_cast<DesignCode>(std::max(CodeBox->currentIndex(), 0));
    TakeTexts(InputsOf(CheckKind::Pressure), entry);
    cases_.SetFields<CheckKind::Pressure>(entry, CodeBox->currentIndex() >= 0);
}

void DesignWindow::ShowSupports() {
    const LoadEntry& load = cases_.Fields<CheckKind::Span>();
    // A model the settings file named and the program does not know: none is chosen yet.
    ModelBox->setCurrentIndex(
        cases_.ChoiceProblem(CheckKind::Span).empty() ? static_cast<int>(load.model) : -1);
    ShowTexts(load, InputsOf(CheckKind::Span));
}

void DesignWindow::ShowSupportsProblems() {
    ModelProblem->setText(DecodeBytes(cases_.ChoiceProblem(CheckKind::Span)));
    ModelProblem->setVisible(!ModelProblem->text().isEmpty());
    // The contents refused for a liquid flow alone: an empty pipe spans, but carries no
    // liquid.
    auto problems = cases_.Read<CheckKind::Span>().problems;
    // `problems` is a copy, so the change through this reference stays out of the stored reading.
    // The supports' own message comes first, and the flow's fills the place only when that is
    // empty and the fluid is a liquid. Contents of 0, for example, are good for the span but
    // refused for a liquid's flow, and with a gas they bring no message.
    if (std::string& contents = problems[static_cast<std::size_t>(LoadInput::Contents)];
        contents.empty() && !cases_.FlowIsGas()) {
        contents = cases_.Read<CheckKind::Flow>().densityProblem;
    }
    // Each support input applies to every model, so no message is held back.
    ShowProblemTexts(problems, InputsOf(CheckKind::Span), [](std::size_t) { return true; });
}

void DesignWindow::TakeSupports() {
    LoadEntry load = cases_.Fields<CheckKind::Span>();
    load.model = static_cast<SpanModel>(std::max(ModelBox->currentIndex(), 0));
    TakeTexts(InputsOf(CheckKind::Span), load);
    // As for the code: without a chosen model the entry carries the first one, and false says that
    // it was not chosen.
    cases_.SetFields<CheckKind::Span>(load, ModelBox->currentIndex() >= 0);
}

// Works from `entries` alone, so the text follows the case it is given even if the fields have
// changed since.
void DesignWindow::CopyPressure(const CaseEntries& entries, std::string& text) {
    const DesignEntry& entry = entries.Get<CheckKind::Pressure>();
    text += "Code\t" + std::string(CodeRow(entry.code).shortName) + "\n";
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const auto input = static_cast<DesignInput>(i);
        // An input the code does not use may still hold text from another code; it is hidden in
        // the window and left out here too.
        if (!AppliesTo(input, entry.code)) {
            continue;
        }
        AppendFieldLine(text, NameOf(input, entry.code), entry.texts[i], entry.units[i]);
    }
}

void DesignWindow::CopySupports(const CaseEntries& entries, std::string& text) {
    const LoadEntry& load = entries.Get<CheckKind::Span>();
    text += "Support model\t" + std::string(RowOf(load.model).name) + "\n";
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        // The text is written as typed: an emptied field gives its name, an empty column and its
        // unit, not the default it stands for.
        AppendFieldLine(text, InfoOf(static_cast<LoadInput>(i)).name, load.texts[i], load.units[i]);
    }
}

}  // namespace ferrolin
