// What the table's marks answer: any set of the mark boxes, each a part's checks (the
// liquid's flow and the gas's share "&Flow"), a wall marked where it passes every one chosen;
// and the words the window, the legend and a screen reader say of it, made from the set so
// that each reads as one sentence.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "properties/selection/check_table.h"

namespace ferrolin {

// The mark boxes chosen, each by the check that owns it (`OwnsBox`): a wall is marked where
// it passes every check of them (`ChecksOfBoxes`).
using MarkBy = CheckSet;

inline constexpr MarkBy kByPressure{CheckKind::Pressure};
inline constexpr MarkBy kBySpan{CheckKind::Span};
inline constexpr MarkBy kByPressureAndSpan{CheckKind::Pressure, CheckKind::Span};
inline constexpr MarkBy kByFlow{CheckKind::Flow};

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
// The same with the flow's words in place of its own: with the gas chosen, the gas inputs
// still missing ("the molar mass"), since a gas asks for no limit.
std::string EnterForMarks(MarkBy by, const std::vector<std::string>& flowWords);

}  // namespace ferrolin
