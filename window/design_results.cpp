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
    return QString("The flow is transitional (Re %1 to %2): %3.")
        .arg(kLaminarBelowRe)
        .arg(kTurbulentFromRe)
        .arg(QString::fromUtf8(kTransitionalWords));
}

}  // namespace

QWidget* DesignWindow::BuildResults() {
    auto* box = new QGroupBox(kLastCalculation, this);
    resultsBox_ = box;
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);  // as the fields': the window keeps within a 1024-pixel screen
    // The checks' rows: every quantity but those without a case; the flow's beside the
    // others, so that the window keeps within a screen's height.
    const std::size_t first = Shown(kSheetQuantities, {}).size();
    const QuantityList liquid = Shown(
        kSheetQuantities, AllGroupsOf({CheckKind::Pressure, CheckKind::Span, CheckKind::Flow}));
    const QuantityList gas = Shown(kSheetQuantities, AllGroupsOf({CheckKind::Gas}));
    constexpr int kBlockColumns = 6;  // name, SI and unit, US and unit, and a gap
    // Only the headings that say something: an empty label reads as the group's title.
    for (int block = 0; block < 2; ++block) {
        grid->addWidget(PlainLabel("SI", box), 0, block * kBlockColumns + 1);
        grid->addWidget(PlainLabel("US", box), 0, block * kBlockColumns + 3);
    }
    const auto add = [&](std::string_view name, int row, int block, std::optional<Fluid> only) {
        const int left = block * kBlockColumns;
        ResultRow result{name, {}, only};
        result.labels[0] = PlainLabel(DecodeBytes(name), box);
        grid->addWidget(result.labels[0], row, left);
        for (std::size_t column = 1; column < result.labels.size(); ++column) {
            auto* label = PlainLabel({}, box);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            if (column % 2 == 1) {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            result.labels[column] = label;
            grid->addWidget(label, row, left + static_cast<int>(column));
        }
        results_.push_back(result);
    };
    // The pressure's and the span's rows, then the flow's beside them: the liquid's, or in
    // the same places the gas's.
    std::array<int, 2> rowsOfBlock{};
    int gasRows = 0;
    for (std::size_t q = first; q < liquid.size(); ++q) {
        const QuantityGroup group = RowOf(liquid[q]).group;
        const int block = group == QuantityGroup::Flow || group == QuantityGroup::FlowLimit;
        add(QuantityName(liquid[q]), ++rowsOfBlock[static_cast<std::size_t>(block)], block,
            block == 1 ? std::optional(Fluid::Liquid) : std::nullopt);
    }
    for (std::size_t q = first; q < gas.size(); ++q) {
        add(QuantityName(gas[q]), ++gasRows, 1, Fluid::Gas);
    }
    // The hydrostatic test pressure, the case's and not the wall's, a row apart under the
    // liquid's rows, where the pressure's and the span's are the taller block; under those
    // beside the gas's longer list.
    add(kHydrotestName, rowsOfBlock[1] + 2, 1, Fluid::Liquid);
    add(kHydrotestName, rowsOfBlock[0] + 2, 0, Fluid::Gas);
    const int below = std::max({rowsOfBlock[0] + 2, rowsOfBlock[1] + 2, gasRows}) + 1;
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
    for (ResultRow& result : results_) {
        // A case that is not set has no rows: its quantities show none.
        const auto found = std::find_if(
            rows.begin(), rows.end(), [&](const SheetRow& r) { return r.quantity == result.name; });
        const SheetRow* r = found != rows.end() ? &*found : nullptr;
        result.labels[1]->setText(r != nullptr ? DecodeBytes(r->si) : kNoValue);
        result.labels[2]->setText(r != nullptr ? DecodeBytes(r->siUnit) : QString());
        result.labels[3]->setText(r != nullptr ? DecodeBytes(r->us) : kNoValue);
        result.labels[4]->setText(r != nullptr ? DecodeBytes(r->usUnit) : QString());
    }
    ShowResultRows();
    Verdict->setText(verdict);
    CopyButton->setEnabled(true);
}

void DesignWindow::ShowResultRows() {
    const Fluid fluid = cases_.Fields<CheckKind::Flow>().fluid;
    for (const ResultRow& result : results_) {
        const bool shown = !result.only || *result.only == fluid;
        for (std::size_t column = 0; column < result.labels.size(); ++column) {
            // A unit is shown where there is one; an empty label would be read as the
            // group's title.
            const bool unit = column == 2 || column == 4;
            result.labels[column]->setVisible(shown &&
                                              (!unit || !result.labels[column]->text().isEmpty()));
        }
    }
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
    const auto* flow = checks.Of<CheckKind::Flow>();
    if (flow != nullptr && flow->check && flow->check->regime == FlowRegime::Transitional) {
        const QString warning = TransitionalWarning();
        verdict = verdict.isEmpty() ? warning : verdict + QStringLiteral(" ") + warning;
    }
    // Its velocity and Reynolds number are shown, its factor and drop are not; a line of its
    // own, so that the window keeps its width. A gas that chokes has no outlet: why, on a
    // line of its own too.
    const auto* gasResults = checks.Of<CheckKind::Gas>();
    const auto* gas = gasResults != nullptr && gasResults->check ? &*gasResults->check : nullptr;
    const auto line = [&](const QString& text) {
        verdict = verdict.isEmpty() ? text : verdict + QStringLiteral("\n") + text;
    };
    if (BeyondFriction(checks)) {
        line(DecodeBytes(WithFullStop(kBeyondFriction)));
    } else if (gas != nullptr && gas->choked) {
        line(DecodeBytes(WithFullStop(kChokedWords)));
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
    const MarkBy by = cases_.Marking().by;
    if (cases_.FlowIsGas()) {
        return QString::fromStdString(
            EnterForMarks(by, MissingGasWords(cases_.Fields<CheckKind::Gas>())));
    }
    return QString::fromStdString(EnterForMarks(by));
}

void DesignWindow::ShowNotAvailable() {
    resultsBox_->setTitle(kLastCalculation);
    pipe_ = {};
    ShowResults({}, cases_.CasesSet().Any() ? DecodeBytes(kNotAvailable) : NoCaseText());
    EnableSheet(false);
}

void DesignWindow::CopyClick() {
    // The user's own texts are UTF-8, as every text the window hands the core.
    PutOnClipboard(DecodeBytes(
        DesignSheetText(pipe_, cases_.Entries(), rows_, Verdict->text().toStdString())));
}

}  // namespace ferrolin
