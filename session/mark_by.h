// What the table's marks answer: any set of the three checks, a wall marked where it passes
// every one chosen; and the words the window, the legend and a screen reader say of it,
// made from the set so that each reads as one sentence.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "properties/selection/check_table.h"

namespace ferrolin {

struct MarkBy {
    bool pressure = true;  // holds the design pressure
    bool span = false;     // reaches the support spacing
    bool flow = false;     // keeps within the flow's limits

    bool operator==(const MarkBy&) const = default;
    bool Any() const { return pressure || span || flow; }
    // Whether the marks answer the check `kind`, and making them.
    bool Of(CheckKind kind) const { return this->*FieldOf(kind); }
    void Set(CheckKind kind, bool chosen) { this->*FieldOf(kind) = chosen; }
    static bool MarkBy::*FieldOf(CheckKind kind);
};

inline constexpr MarkBy kByPressure{true, false, false};
inline constexpr MarkBy kBySpan{false, true, false};
inline constexpr MarkBy kByPressureAndSpan{true, true, false};
inline constexpr MarkBy kByFlow{false, false, true};

// [Design] Mark's value: "pressure", "span" and "both" for the sets those names have always
// meant, else the checks listed, "pressure,flow" or "pressure,span,flow"; and back, none
// for a value that is neither.
std::string MarkByValue(MarkBy by);
std::optional<MarkBy> MarkByOfValue(std::string_view value);

// What a marked wall does: "holds the design pressure and reaches the support spacing".
std::string MarkDoes(MarkBy by);
// What a wall checked that is not marked does not: "does not hold the design pressure".
std::string MarkDoesNot(MarkBy by);
// The legend's two lines: the wall that does, and the lightest of its size that does.
std::string LegendOfMarked(MarkBy by);
std::string LegendOfLightest(MarkBy by);
// The row's lightest in a verdict: "Lightest that holds and spans".
std::string LightestThat(MarkBy by);
// "No wall of this size holds the design pressure."
std::string NoWallOfSize(MarkBy by);
// What to enter before the table is marked: "Enter the design pressure and the allowable
// stress."
std::string EnterForMarks(MarkBy by);

}  // namespace ferrolin
