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

#include "clipboard_text.h"
#include "design_colours.h"
#include "properties/selection/quantity_texts.h"
#include "properties/selection/summaries.h"
#include "qt/text_codec.h"
#include "session/session.h"

namespace ferrolin {
namespace {

constexpr const char* kCodeNames[] = {
    "B31.3 (process piping)",
    "EN 13480-3 (European industrial piping)",
    "Barlow (pipelines: B31.4, B31.8, 49 CFR 192, 195)",
};

constexpr const char* kStressHint =
    "B31.3: the allowable stress at the design temperature; EN 13480-3: the design stress f; "
    "Barlow: the specified minimum yield strength (SMYS). Ferrolin ships no table of "
    "stresses: take S from your code book.";
constexpr const char* kYHint =
    "B31.3's Table 304.1.1 gives 0.4 for ferritic and austenitic steels below 482 \u00B0C, "
    "and higher values above.";
constexpr const char* kNoCase = "Enter the design pressure and the allowable stress.";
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
    setWindowTitle("Pressure design");
    setAccessibleName("Pressure design");

    auto* fields = new QGroupBox("Pressure", this);
    auto* grid = new QGridLayout(fields);
    grid->setVerticalSpacing(2);
    BuildFields(*grid);

    MarkTable = new QCheckBox("&Mark the table", this);
    connect(MarkTable, &QCheckBox::toggled, this, &DesignWindow::FieldsChanged);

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
    layout->addWidget(fields);
    layout->addWidget(MarkTable);
    layout->addWidget(BuildLegend());
    layout->addWidget(BuildResults());
    layout->addStretch(1);
    layout->addLayout(buttons);

    ShowEntry();
    ShowNotAvailable();
}

void DesignWindow::BuildFields(QGridLayout& grid) {
    CodeBox = new QComboBox(this);
    CodeBox->setAccessibleName("Code");
    for (const char* name : kCodeNames) {
        CodeBox->addItem(name);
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
        {CellMark::Holds, "The wall holds the design pressure"},
        {CellMark::Lightest, "The lightest wall of its size that holds (bold)"},
        {CellMark::Beyond, "The design pressure lies beyond the code's formula (hatched)"},
    };
    int row = 0;
    for (const auto& [mark, text] : entries) {
        grid->addWidget(Sample(mark, legend), row, 0);
        grid->addWidget(PlainLabel(text, legend), row, 1);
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
    const QuantityList design = OfGroup(kSheetQuantities, QuantityGroup::Pressure);
    for (std::size_t row = 0; row < results_.size(); ++row) {
        const int r = static_cast<int>(row) + 1;
        grid->addWidget(PlainLabel(DecodeBytes(QuantityName(design[row])), box), r, 0);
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
    ShowCodeFields();
    ShowProblems();
    emit CaseChanged();
}

void DesignWindow::ShowResults(const std::vector<SheetRow>& rows, const QString& verdict) {
    rows_ = rows;
    for (std::size_t row = 0; row < results_.size(); ++row) {
        const SheetRow* r = row < rows.size() ? &rows[row] : nullptr;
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
    if (!design) {
        ShowNotAvailable();
        return;
    }
    // Both made before anything changes: a fault leaves the window as it was.
    std::vector<SheetRow> rows =
        DesignSheetRows(session.Properties(), *design, session.DecimalSeparator());
    const QString verdict = DecodeBytes(session.LastRowVerdict());
    const QString pipe = DecodeBytes(
        SheetTitle(session.Properties(), Material(session.CalculatedMaterial()).Name()));
    ShowResults(rows, verdict);
    resultsBox_->setTitle(QString(kLastCalculation) + ": " + pipe);
}

void DesignWindow::ShowNotAvailable() {
    resultsBox_->setTitle(kLastCalculation);
    ShowResults({}, session_.DesignRead().design ? DecodeBytes(kNotAvailable) : kNoCase);
}

void DesignWindow::CopyClick() {
    // The user's own texts are UTF-8, as every text the window hands the core.
    PutOnClipboard(DecodeBytes(
        DesignSheetText(session_.DesignFields(), rows_, Verdict->text().toStdString())));
}

}  // namespace ferrolin
