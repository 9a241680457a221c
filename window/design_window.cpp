#include "design_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "clipboard_text.h"
#include "design_colours.h"
#include "errors/error_message.h"
#include "properties/selection/case_results.h"
#include "properties/selection/quantity_texts.h"
#include "properties/selection/summaries.h"
#include "qt/text_codec.h"
#include "session/session.h"

namespace ferrolin {
namespace {

constexpr const char* kStressHint =
    "B31.3: the allowable stress at the design temperature; EN 13480-3: the design stress f; "
    "Barlow: the specified minimum yield strength (SMYS). Ferrolin ships no table of "
    "stresses: take S from your code book.";
constexpr const char* kYHint =
    "B31.3's Table 304.1.1 gives 0.4 for ferritic and austenitic steels below 482 \u00B0C, "
    "and higher values above.";
constexpr const char* kNoCase[] = {
    "Enter the design pressure and the allowable stress.",
    "Enter the allowable bending stress and the support spacing.",
    "Enter the design pressure, the allowable stress, the allowable bending stress and the "
    "support spacing.",
};
constexpr const char* kMarkChoices[] = {"the pressure", "the span", "both"};
constexpr const char* kModelNames[] = {"simply supported", "fixed at both ends"};
constexpr const char* kSagHint =
    "5wL\u2074/384EI simply supported, wL\u2074/384EI fixed at both ends";
constexpr const char* kAllowanceHint =
    "B31.3 works out sustained stresses on the wall less its allowances: the pressure case's "
    "allowance is a good value.";
constexpr const char* kBendingHint =
    "What the code leaves for sustained loads after the longitudinal pressure stress.";
constexpr const char* kModulusHint =
    "203 GPa is carbon steel at room temperature; austenitic stainless steel is about 195 GPa.";
// The legend by what the marks answer: a wall that does, and the lightest.
constexpr const char* kLegend[][2] = {
    {"The wall holds the design pressure", "The lightest wall of its size that holds (bold)"},
    {"The wall reaches the support spacing",
     "The lightest wall of its size that reaches it (bold)"},
    {"The wall holds the pressure and reaches the spacing",
     "The lightest wall of its size that does both (bold)"},
};
constexpr const char* kNoValue = "\u2014";
constexpr const char* kLastCalculation = "The last calculation";

// A message under a field: a dark red that reads at 8:1 on the window's grey.
QLabel* ProblemLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x9B, 0x00, 0x00));
    label->setPalette(palette);
    label->hide();
    return label;
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A legend's sample: a cell of the table drawn as the marking draws it.
QLabel* Sample(CellMark mark, QWidget* parent) {
    QPixmap pixmap(40, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    PaintMark(painter, pixmap.rect(), mark);
    QFont font = painter.font();
    font.setBold(mark == CellMark::Lightest);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect().adjusted(3, 0, 0, 0), Qt::AlignVCenter, "7.11");
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.end();
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

DesignWindow::DesignWindow(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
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
    auto* cases = new QHBoxLayout;
    cases->addWidget(fields, 0, Qt::AlignTop);
    cases->addWidget(supports, 0, Qt::AlignTop);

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
    layout->addLayout(cases);
    layout->addLayout(marking);
    layout->addWidget(BuildLegend());
    layout->addWidget(BuildResults());
    layout->addStretch(1);
    layout->addLayout(buttons);

    ShowEntry();
    ShowNotAvailable();
}

void DesignWindow::BuildLoadFields(QGridLayout& grid) {
    ModelBox = new QComboBox(this);
    ModelBox->setAccessibleName("Support model");
    for (const char* name : kModelNames) {
        ModelBox->addItem(name);
    }
    auto* modelLabel = PlainLabel("Support &model:", this);
    modelLabel->setTextFormat(Qt::AutoText);  // for its mnemonic
    modelLabel->setBuddy(ModelBox);
    ModelProblem = ProblemLabel(this);
    grid.addWidget(modelLabel, 0, 0);
    grid.addWidget(ModelBox, 0, 1, 1, 2);
    grid.addWidget(ModelProblem, 1, 1, 1, 2);
    connect(ModelBox, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        const LoadInputInfo& info = InfoOf(static_cast<LoadInput>(i));
        const int row = 2 + 2 * static_cast<int>(i);
        auto* label = PlainLabel(DecodeBytes(info.name) + ":", this);
        auto* field = new QLineEdit(this);
        field->setAccessibleName(DecodeBytes(info.name));
        label->setBuddy(field);
        auto* units = new QComboBox(this);
        units->setAccessibleName(DecodeBytes(info.name) + " unit");
        for (const DesignUnit u : info.units) {
            units->addItem(DecodeBytes(UnitText(u)), static_cast<int>(u));
        }
        LoadFields[i] = field;
        LoadUnits[i] = units;
        LoadProblems[i] = ProblemLabel(this);
        grid.addWidget(label, row, 0);
        grid.addWidget(field, row, 1);
        grid.addWidget(units, row, 2);
        grid.addWidget(LoadProblems[i], row + 1, 1, 1, 2);
        connect(field, &QLineEdit::textChanged, this, &DesignWindow::FieldsChanged);
        connect(units, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
    }
    LoadFields[static_cast<std::size_t>(LoadInput::SectionAllowance)]->setToolTip(kAllowanceHint);
    LoadFields[static_cast<std::size_t>(LoadInput::BendingStress)]->setToolTip(kBendingHint);
    LoadFields[static_cast<std::size_t>(LoadInput::Modulus)]->setToolTip(kModulusHint);
    LoadFields[static_cast<std::size_t>(LoadInput::Sag)]->setToolTip(kSagHint);
}

void DesignWindow::BuildFields(QGridLayout& grid) {
    CodeBox = new QComboBox(this);
    CodeBox->setAccessibleName("Code");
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
    connect(CodeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (showing_ || index < 0) {
            return;
        }
        DesignEntry entry = session_.DesignFields();
        ChooseCode(entry, static_cast<DesignCode>(index), session_.DecimalSeparator());
        // The tolerance may follow the code's default: show it before the fields are read.
        showing_ = true;
        Fields[static_cast<std::size_t>(DesignInput::Tolerance)]->setText(
            DecodeBytes(entry.Text(DesignInput::Tolerance)));
        showing_ = false;
        FieldsChanged();
    });

    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const auto input = static_cast<DesignInput>(i);
        const DesignInputInfo& info = InfoOf(input);
        const int row = 2 + 2 * static_cast<int>(i);
        auto* label = PlainLabel(DecodeBytes(info.name) + ":", this);
        auto* field = new QLineEdit(this);
        field->setAccessibleName(DecodeBytes(info.name));
        label->setBuddy(field);
        Fields[i] = field;
        QWidget* unit = nullptr;
        if (info.units.size() > 1) {
            auto* units = new QComboBox(this);
            units->setAccessibleName(DecodeBytes(info.name) + " unit");
            for (const DesignUnit u : info.units) {
                units->addItem(DecodeBytes(UnitText(u)), static_cast<int>(u));
            }
            Units[i] = units;
            unit = units;
            connect(units, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
        } else {
            unit = PlainLabel(info.units.empty() ? QString() : DecodeBytes(UnitText(info.units[0])),
                              this);
        }
        Problems[i] = ProblemLabel(this);
        inputRows_[i] = {label, unit};
        grid.addWidget(label, row, 0);
        grid.addWidget(field, row, 1);
        grid.addWidget(unit, row, 2);
        grid.addWidget(Problems[i], row + 1, 1, 1, 2);
        connect(field, &QLineEdit::textChanged, this, &DesignWindow::FieldsChanged);
    }
    Fields[static_cast<std::size_t>(DesignInput::Stress)]->setToolTip(kStressHint);
    Fields[static_cast<std::size_t>(DesignInput::YCoefficient)]->setToolTip(kYHint);
}

QWidget* DesignWindow::BuildLegend() {
    auto* legend = new QGroupBox("The table's marks", this);
    auto* grid = new QGridLayout(legend);
    const std::pair<CellMark, const char*> entries[] = {
        {CellMark::Holds, kLegend[0][0]},
        {CellMark::Lightest, kLegend[0][1]},
        {CellMark::Beyond, "The design pressure lies beyond the code's formula (hatched)"},
    };
    int row = 0;
    for (const auto& [mark, text] : entries) {
        grid->addWidget(Sample(mark, legend), row, 0);
        auto* label = PlainLabel(text, legend);
        if (row < 2) {
            legend_[static_cast<std::size_t>(row)] = label;
        }
        grid->addWidget(label, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return legend;
}

QWidget* DesignWindow::BuildResults() {
    auto* box = new QGroupBox(kLastCalculation, this);
    resultsBox_ = box;
    auto* grid = new QGridLayout(box);
    for (int column = 0; column < 5; ++column) {
        grid->addWidget(PlainLabel(QStringList{"", "SI", "", "US", ""}[column], box), 0, column);
    }
    // The checks' rows: every quantity but those without a case.
    const QuantityList all = Shown(kSheetQuantities, {true, true, true});
    const std::size_t first = Shown(kSheetQuantities, {}).size();
    for (std::size_t row = 0; row < results_.size(); ++row) {
        const int r = static_cast<int>(row) + 1;
        resultNames_[row] = QuantityName(all[first + row]);
        grid->addWidget(PlainLabel(DecodeBytes(resultNames_[row]), box), r, 0);
        for (std::size_t column = 0; column < 4; ++column) {
            auto* label = PlainLabel({}, box);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            if (column % 2 == 0) {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            results_[row][column] = label;
            grid->addWidget(label, r, static_cast<int>(column) + 1);
        }
    }
    Verdict = PlainLabel({}, box);
    Verdict->setWordWrap(true);
    grid->addWidget(Verdict, static_cast<int>(results_.size()) + 1, 0, 1, 5);
    grid->setColumnStretch(4, 1);
    return box;
}

void DesignWindow::ShowEntry() {
    showing_ = true;
    const DesignEntry& entry = session_.DesignFields();
    // A code the settings file named and the program does not know: none is chosen yet.
    CodeBox->setCurrentIndex(session_.DesignCodeProblem().empty() ? static_cast<int>(entry.code)
                                                                  : -1);
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        Fields[i]->setText(DecodeBytes(entry.texts[i]));
        if (Units[i] != nullptr) {
            // A unit the input does not take selects none, and the field says so.
            Units[i]->setCurrentIndex(Units[i]->findData(static_cast<int>(entry.units[i])));
        }
    }
    MarkTable->setChecked(entry.markTable);
    const LoadEntry& load = session_.LoadFields();
    // A model the settings file named and the program does not know: none is chosen yet.
    ModelBox->setCurrentIndex(session_.LoadModelProblem().empty() ? static_cast<int>(load.model)
                                                                  : -1);
    MarkByBox->setCurrentIndex(static_cast<int>(load.markBy));
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        LoadFields[i]->setText(DecodeBytes(load.texts[i]));
        LoadUnits[i]->setCurrentIndex(LoadUnits[i]->findData(static_cast<int>(load.units[i])));
    }
    showing_ = false;
    ShowCodeFields();
    ShowProblems();
}

void DesignWindow::ShowCodeFields() {
    const auto code = static_cast<DesignCode>(std::max(CodeBox->currentIndex(), 0));
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const bool shown = AppliesTo(static_cast<DesignInput>(i), code);
        inputRows_[i].label->setVisible(shown);
        inputRows_[i].unit->setVisible(shown);
        Fields[i]->setVisible(shown);
        if (!shown) {
            Problems[i]->hide();
        }
    }
}

void DesignWindow::ShowProblems() {
    const DesignReading& reading = session_.DesignRead();
    const auto code = session_.DesignFields().code;
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const QString problem = DecodeBytes(reading.problems[i]);
        Problems[i]->setText(problem);
        Problems[i]->setVisible(!problem.isEmpty() && AppliesTo(static_cast<DesignInput>(i), code));
    }
    CodeProblem->setText(DecodeBytes(session_.DesignCodeProblem()));
    CodeProblem->setVisible(!CodeProblem->text().isEmpty());
    ModelProblem->setText(DecodeBytes(session_.LoadModelProblem()));
    ModelProblem->setVisible(!ModelProblem->text().isEmpty());
    const LoadReading& load = session_.LoadRead();
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        const QString problem = DecodeBytes(load.problems[i]);
        LoadProblems[i]->setText(problem);
        LoadProblems[i]->setVisible(!problem.isEmpty());
    }
    const auto by = static_cast<std::size_t>(session_.LoadFields().markBy);
    legend_[0]->setText(kLegend[by][0]);
    legend_[1]->setText(kLegend[by][1]);
}

void DesignWindow::FieldsChanged() {
    if (showing_) {
        return;
    }
    DesignEntry entry = session_.DesignFields();
    entry.code = static_cast<DesignCode>(std::max(CodeBox->currentIndex(), 0));
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        entry.texts[i] = Fields[i]->text().toStdString();  // UTF-8
        if (Units[i] != nullptr) {
            entry.units[i] = Units[i]->currentIndex() < 0
                                 ? DesignUnit::None
                                 : static_cast<DesignUnit>(Units[i]->currentData().toInt());
        }
    }
    entry.markTable = MarkTable->isChecked();
    session_.SetDesignFields(entry, CodeBox->currentIndex() >= 0);
    LoadEntry load = session_.LoadFields();
    load.model = static_cast<SpanModel>(std::max(ModelBox->currentIndex(), 0));
    load.markBy = static_cast<MarkBy>(std::max(MarkByBox->currentIndex(), 0));
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        load.texts[i] = LoadFields[i]->text().toStdString();  // UTF-8
        load.units[i] = LoadUnits[i]->currentIndex() < 0
                            ? DesignUnit::None
                            : static_cast<DesignUnit>(LoadUnits[i]->currentData().toInt());
    }
    session_.SetLoadFields(load, ModelBox->currentIndex() >= 0);
    ShowCodeFields();
    ShowProblems();
    emit CaseChanged();
}

void DesignWindow::ShowResults(const std::vector<SheetRow>& rows, const QString& verdict) {
    rows_ = rows;
    for (std::size_t row = 0; row < results_.size(); ++row) {
        // A case that is not set has no rows: its quantities show none.
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const SheetRow& r) {
            return r.quantity == resultNames_[row];
        });
        const SheetRow* r = found != rows.end() ? &*found : nullptr;
        results_[row][0]->setText(r != nullptr ? DecodeBytes(r->si) : kNoValue);
        results_[row][1]->setText(r != nullptr ? DecodeBytes(r->siUnit) : QString());
        results_[row][2]->setText(r != nullptr ? DecodeBytes(r->us) : kNoValue);
        results_[row][3]->setText(r != nullptr ? DecodeBytes(r->usUnit) : QString());
    }
    Verdict->setText(verdict);
    CopyButton->setEnabled(true);
}

void DesignWindow::ShowCalculation(const Session& session) {
    const std::optional<DesignResults> design = session.LastDesign();
    const std::optional<SpanResults> span = session.LastSpan();
    if (!design && !span) {
        ShowNotAvailable();
        return;
    }
    // All made before anything changes: a fault leaves the window as it was.
    std::vector<SheetRow> rows =
        DesignSheetRows(session.Properties(), design ? &*design : nullptr, span ? &*span : nullptr,
                        session.DecimalSeparator());
    QString verdict = DecodeBytes(session.LastRowVerdict());
    // A wall without a check says why in place of its numbers, before the row's verdict.
    if (const CheckFault* fault =
            FirstFault(design ? &*design : nullptr, span ? &*span : nullptr)) {
        const QString why =
            fault->kind == CheckFault::Kind::Arithmetic
                ? QStringLiteral("This wall's check faults: ") + DecodeBytes(fault->message)
                : QStringLiteral("No design check: ") + DecodeBytes(WithFullStop(fault->message));
        verdict = verdict.isEmpty() ? why : why + QStringLiteral(" ") + verdict;
    }
    const QString pipe = DecodeBytes(
        SheetTitle(session.Properties(), Material(session.CalculatedMaterial()).Name()));
    ShowResults(rows, verdict.isEmpty() ? NoCaseText() : verdict);
    resultsBox_->setTitle(QString(kLastCalculation) + ": " + pipe);
}

QString DesignWindow::NoCaseText() const {
    return kNoCase[static_cast<std::size_t>(session_.LoadFields().markBy)];
}

void DesignWindow::ShowNotAvailable() {
    resultsBox_->setTitle(kLastCalculation);
    const bool set = session_.DesignRead().design || session_.LoadRead().load;
    ShowResults({}, set ? DecodeBytes(kNotAvailable) : NoCaseText());
}

void DesignWindow::CopyClick() {
    // The user's own texts are UTF-8, as every text the window hands the core.
    PutOnClipboard(DecodeBytes(DesignSheetText(session_.DesignFields(), session_.LoadFields(),
                                               rows_, Verdict->text().toStdString())));
}

}  // namespace ferrolin
