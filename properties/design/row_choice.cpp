/*
 * Turns the outcome of each wall's checks into the one wall a row names, or the reason it names
 * none, and then compares the rows' picks across a table. Class names and the material give a
 * standing that can drop a wall or favour it on a tie. ChooseLightest works in one pass over
 * finished candidates, and LightestOfTable takes the walls picked for the rows. Both answer with
 * indexes into the caller's span, so these hold only while its order stays the same.
 */
#include "row_choice.h"

#include <algorithm>

namespace ferrolin {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<std::string_view> WhyNoDesignResult(float outside, float wall) {
    // Written as a negation so that a NaN is refused too, since every ordered comparison with NaN
    // is false.
    if (!(outside > 0)) {
        return "The outside diameter must be greater than 0";
    }
    if (!(wall > 0)) {
        return "The wall must be greater than 0";
    }
    // In double, so that twice the largest single is still a number.
    if (2 * static_cast<double>(wall) >= static_cast<double>(outside)) {
        return "The wall is not less than half the outside diameter";
    }
    return std::nullopt;
}

StainlessClasses::StainlessClasses(std::optional<std::string_view> listed) {
    if (!listed) {
        return;
    }
    // An empty list still counts as a list: from "" or "," no class is stainless-only, and the
    // rule of the name's ending stays off.
    listed_.emplace();
    std::string_view rest = *listed;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = Trimmed(rest.substr(0, comma));
        if (!name.empty()) {
            listed_->emplace_back(name);
        }
        // Tested after the name is stored, so the piece behind the last comma is kept: "10S, ,40S"
        // gives two names.
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
}

bool StainlessClasses::Contains(std::string_view className) const {
    if (listed_) {
        return std::find(listed_->begin(), listed_->end(), className) != listed_->end();
    }
    const std::size_t n = className.size();
    // The length test comes first and guards both indexes. "Sch 40S" passes by its '0' and 'S',
    // while "XS" does not.
    return n >= 2 && className[n - 1] == 'S' && className[n - 2] >= '0' && className[n - 2] <= '9';
}

StainlessClasses::Standing StainlessClasses::StandingOf(std::string_view className,
                                                        bool stainless) const {
    if (!Contains(className)) {
        return Standing::Named;
    }
    return stainless ? Standing::Preferred : Standing::LeftOut;
}

RowChoice ChooseLightest(std::span<const WallCandidate> walls) {
    using Result = WallCandidate::Result;
    RowChoice choice;
    bool allBeyond = true;
    bool allChoke = true;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const WallCandidate& w = walls[i];
        switch (w.result) {
            case Result::Failed:
                if (++choice.failed == 1) {
                    choice.firstFault = w.message;
                }
                // A failed wall also offers its message as the row's, in case no wall gets
                // checked.
                [[fallthrough]];
            case Result::NoDesign:
                if (choice.message.empty()) {
                    choice.message = w.message;
                }
                continue;
            case Result::LeftOut:
                continue;
            case Result::Checked:
                break;
        }
        choice.anyChecked = true;
        allBeyond = allBeyond && w.holds == Holds::Beyond;
        allChoke = allChoke && w.choked;
        if (!w.does) {
            // Walls that first fail at places 0, 2 and 1 leave 2 here.
            choice.noneDoes = std::max(choice.noneDoes, w.firstFails.value_or(0));
            continue;
        }
        // Strict comparisons keep the earlier of equals: of walls 5 (plain), 5 (preferred), 5
        // (preferred), index 1 is chosen.
        if (!choice.lightest || w.wall < walls[*choice.lightest].wall ||
            (w.wall == walls[*choice.lightest].wall && w.preferred &&
             !walls[*choice.lightest].preferred)) {
            choice.lightest = i;
        }
    }
    if (choice.lightest) {
        choice.reason = RowReason::Named;
    } else if (!choice.anyChecked) {
        // Must precede the next two tests, whose flags are still true when nothing was checked.
        choice.reason = RowReason::NoResult;
    } else if (allBeyond) {
        choice.reason = RowReason::Beyond;
    } else if (allChoke) {
        choice.reason = RowReason::EachChokes;
    } else {
        choice.reason = RowReason::NoneDoes;
    }
    // A wall without a result may have left its message although others were checked; the failure
    // count and first fault stay.
    if (choice.reason != RowReason::NoResult) {
        choice.message.clear();
    }
    if (choice.reason != RowReason::NoneDoes) {
        choice.noneDoes = 0;
    }
    return choice;
}

std::optional<std::size_t> LightestOfTable(std::span<const RowLightest> rows) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowLightest& row = rows[i];
        if (!row.wall) {
            continue;
        }
        if (!best) {
            best = i;
            continue;
        }
        // The wall is present here, because best is only ever set to a row that has one.
        const RowLightest& held = rows[*best];
        if (row.wall->mass < held.wall->mass ||
            (row.wall->mass == held.wall->mass && row.wall->outside < held.wall->outside)) {
            best = i;
        }
    }
    return best;
}

namespace {

std::string Uncalculated(int failed, std::string_view of) {
    if (failed == 0) {
        return {};
    }
    return std::to_string(failed) + (failed == 1 ? " wall" : " walls") + " of " + std::string(of) +
           " could not be calculated";
}

}  // namespace

std::string UncalculatedWalls(int failed) { return Uncalculated(failed, "this size"); }

std::string UncalculatedInTable(int failed) { return Uncalculated(failed, "the table"); }

}  // namespace ferrolin
