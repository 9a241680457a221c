#include "design_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "clipboard_text.h"
#include "design_labels.h"
#include "errors/error_message.h"
#include "properties/selection/case_results.h"
#include "properties/selection/summaries.h"
#include "qt/text_codec.h"

// The last calculation's checks: each case quantity in SI and US units, the row's verdict,
// and Copy.
namespace ferrolin {
namespace {

constexpr const char* kNoValue = "\u2014";
constexpr const char* kLastCalculation = "The last calculation";
// "The flow is transitional (Re 2000 to 4000): no friction formula is reliable there."
QString TransitionalWarning() {
    return QString("The flow is transitional (Re %1 to %2): no friction formula is reliable there.")
        .arg(kLaminarBelowRe)
        .arg(kTurbulentFromRe);
}

}  // namespace

QWidget* DesignWindow::BuildResults() {
    auto* box = new QGroupBox(kLastCalculation, this);
    resultsBox_ = box;
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);  // as the fields': the window keeps within a 1024-pixel screen
    // The checks' rows: every quantity but those without a case; the flow's beside the
    // others, so that the window keeps within a screen's height.
    const QuantityList all = Shown(kSheetQuantities, kLiquidCaseGroups);
    const std::size_t first = Shown(kSheetQuantities, {}).size();
    constexpr int kBlockColumns = 6;  // name, SI and unit, US and unit, and a gap
    std::array<int, 2> rowsOfBlock{};
    // Only the headings that say something: an empty label reads as the group's title.
    for (int block = 0; block < 2; ++block) {
        grid->addWidget(PlainLabel("SI", box), 0, block * kBlockColumns + 1);
        grid->addWidget(PlainLabel("US", box), 0, block * kBlockColumns + 3);
    }
    std::vector<std::pair<std::string_view, int>> names;  // and their blocks
    for (std::size_t q = first; q < all.size(); ++q) {
        const QuantityGroup group = RowOf(all[q]).group;
        names.emplace_back(QuantityName(all[q]),
                           group == QuantityGroup::Flow || group == QuantityGroup::FlowLimit);
    }
    // The hydrostatic test pressure, the case's and not the wall's, a row apart under the
    // flow's: the pressure's and the span's rows are the taller block.
    names.emplace_back(kHydrotestName, 1);
    for (std::size_t row = 0; row < results_.size(); ++row) {
        const auto [name, block] = names[row];
        if (name == kHydrotestName) {
            ++rowsOfBlock[1];
        }
        const int r = ++rowsOfBlock[static_cast<std::size_t>(block)];
        const int left = block * kBlockColumns;
        resultNames_[row] = name;
        grid->addWidget(PlainLabel(DecodeBytes(name), box), r, left);
        for (std::size_t column = 0; column < 4; ++column) {
            auto* label = PlainLabel({}, box);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            if (column % 2 == 0) {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            results_[row][column] = label;
            grid->addWidget(label, r, left + static_cast<int>(column) + 1);
        }
    }
    const int below = std::max(rowsOfBlock[0], rowsOfBlock[1]) + 1;
    const int width = 2 * kBlockColumns - 1;
    Verdict = PlainLabel({}, box);
    Verdict->setWordWrap(true);
    grid->addWidget(Verdict, below, 0, 1, width);
    TableLightestLine = PlainLabel({}, box);
    TableLightestLine->setWordWrap(true);
    // Its line is kept while it waits for the table's weighing, so that the window placed on
    // the screen does not grow past it when the line comes.
    QSizePolicy policy = TableLightestLine->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    TableLightestLine->setSizePolicy(policy);
    TableLightestLine->hide();
    grid->addWidget(TableLightestLine, below + 1, 0, 1, width);
    grid->setColumnMinimumWidth(kBlockColumns - 1, 24);
    grid->setColumnStretch(width - 1, 1);
    return box;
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
        // A unit is shown where there is one; an empty label would be read as the group's
        // title.
        results_[row][1]->setText(r != nullptr ? DecodeBytes(r->siUnit) : QString());
        results_[row][1]->setVisible(!results_[row][1]->text().isEmpty());
        results_[row][2]->setText(r != nullptr ? DecodeBytes(r->us) : kNoValue);
        results_[row][3]->setText(r != nullptr ? DecodeBytes(r->usUnit) : QString());
        results_[row][3]->setVisible(!results_[row][3]->text().isEmpty());
    }
    Verdict->setText(verdict);
    CopyButton->setEnabled(true);
}

void DesignWindow::ShowCalculation(const LastCalculation& calculation, const Cases&) {
    const WallChecks& checks = calculation.checks;
    if (!checks.Any()) {
        ShowNotAvailable();
        return;
    }
    // All made before anything changes: a fault leaves the window as it was.
    std::vector<SheetRow> rows =
        DesignSheetRows(calculation.properties, checks, calculation.decimalSeparator);
    QString verdict = DecodeBytes(calculation.rowVerdict);
    // A wall without a check says why in place of its numbers, before the row's verdict.
    if (const CheckFault* fault = FirstFault(checks)) {
        const QString why =
            fault->kind == CheckFault::Kind::Arithmetic
                ? QStringLiteral("This wall's check faults: ") + DecodeBytes(fault->message)
                : QStringLiteral("No design check: ") + DecodeBytes(WithFullStop(fault->message));
        verdict = verdict.isEmpty() ? why : why + QStringLiteral(" ") + verdict;
    }
    // Its numbers are shown, but none of the formulas holds there.
    const FlowResults* flow = checks.Flow();
    if (flow != nullptr && flow->check && flow->check->regime == FlowRegime::Transitional) {
        const QString warning = TransitionalWarning();
        verdict = verdict.isEmpty() ? warning : verdict + QStringLiteral(" ") + warning;
    }
    // Its velocity and Reynolds number are shown, its factor and drop are not; a line of its
    // own, so that the window keeps its width.
    if (flow != nullptr && flow->check && flow->check->beyondFriction) {
        const QString beyond = DecodeBytes(WithFullStop(kBeyondFriction));
        verdict = verdict.isEmpty() ? beyond : verdict + QStringLiteral("\n") + beyond;
    }
    const QString pipe =
        DecodeBytes(SheetTitle(calculation.properties, Material(calculation.material).Name()));
    pipe_ = {calculation.properties.SizeText + " " + calculation.properties.ClassText,
             std::string(Material(calculation.material).Name())};
    ShowResults(rows, verdict.isEmpty() ? NoCaseText() : verdict);
    resultsBox_->setTitle(QString(kLastCalculation) + ": " + pipe);
    EnableSheet(true);
}

QString DesignWindow::NoCaseText() const {
    // A refused field is named: the case waits for it, not for the pressure and the stress.
    if (const std::string problem = cases_.FirstProblem(); !problem.empty()) {
        return QStringLiteral("The case is not set: ") + DecodeBytes(WithFullStop(problem));
    }
    return QString::fromStdString(EnterForMarks(cases_.Marking().by));
}

void DesignWindow::ShowNotAvailable() {
    resultsBox_->setTitle(kLastCalculation);
    pipe_ = {};
    const bool set = cases_.DesignRead().design || cases_.LoadRead().load || cases_.FlowRead().flow;
    ShowResults({}, set ? DecodeBytes(kNotAvailable) : NoCaseText());
    EnableSheet(false);
}

void DesignWindow::CopyClick() {
    // The user's own texts are UTF-8, as every text the window hands the core.
    PutOnClipboard(
        DecodeBytes(DesignSheetText(pipe_, cases_.DesignFields(), cases_.LoadFields(),
                                    cases_.FlowFields(), rows_, Verdict->text().toStdString())));
}

}  // namespace ferrolin
