// The checks a wall is put to, a row each, in the order they run: what the user and the
// programs call each, the words of its marks, its options on ferrolin-table's line and
// its part of the design window. The marks, the design window and the command line walk this
// list; docs/ARCHITECTURE.md's recipe for a check names the other places one is added.
// A liquid's flow and a gas's are two checks of one part, "Flow": the fluid chosen tells
// which runs, and both answer the one mark box.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

#include "properties/design/design_case.h"
#include "properties/design/flow_case.h"
#include "properties/design/gas_case.h"
#include "properties/design/load_case.h"

namespace ferrolin {

enum class CheckKind : unsigned char { Pressure, Span, Flow, Gas };

// What the marks say of a check, each part joined with the other chosen checks' into one
// sentence.
struct CheckMarkWords {
    std::string_view does;      // "holds the design pressure"
    std::string_view doesNot;   // "hold the design pressure", after "does not"
    std::string_view legend;    // "holds the pressure", of the wall in a legend of several
    std::string_view lightest;  // "holds", of the lightest in a legend of this check alone
    std::string_view verdict;   // "holds", of the lightest
    std::string_view none;      // "holds the design pressure", after "No wall of this size"
    std::array<std::string_view, 2> enter;  // what the check waits for
};

// Why a row, and a whole table, names no pipe where no wall passes the check: the words
// ferrolin-table's records and its manual page give.
struct CheckReasonWords {
    std::string_view row;    // "No wall holds the design pressure"
    std::string_view table;  // "No pipe of the table holds the design pressure"
};

struct CheckRow {
    CheckKind kind;
    std::string_view part;       // its part of the design window: "Supports"
    std::string_view markBox;    // its box in the window's "Mark the table by": "&Supports"
    std::string_view markValue;  // its name in [Design] Mark's list: "span"
    CheckMarkWords words;
    CheckReasonWords none;
    // Where the gas chokes in every wall's bore: the gas's words, empty for the other checks.
    CheckReasonWords chokes;
    // ferrolin-table's, in its help's order; a gas's are the flow's, with --gas.
    std::span<const CaseOption> options;
    // The option that sets its case, which its others require: "span".
    std::string_view caseOption;
};

// A fluid's flow, a liquid's or a gas's, keeps within the same limits and is said alike.
inline constexpr CheckMarkWords kFluidMarkWords{
    "keeps within the flow's limits",
    "keep within the flow's limits",
    "keeps within the flow's limits",
    "keeps within them",
    "fits the flow",
    "keeps within the flow's limits",
    {"the flow rate", "a velocity or pressure drop limit"}};
inline constexpr CheckReasonWords kFluidNone{"No wall keeps within the flow's limits",
                                             "No pipe of the table keeps within the flow's limits"};

// clang-format off
inline constexpr CheckRow kChecks[] = {
    {CheckKind::Pressure, "Pressure", "&Pressure", "pressure",
     {"holds the design pressure", "hold the design pressure", "holds the pressure", "holds",
      "holds", "holds the design pressure", {"the design pressure", "the allowable stress"}},
     {"No wall holds the design pressure", "No pipe of the table holds the design pressure"},
     {}, kDesignOptions, "pressure"},
    {CheckKind::Span, "Supports", "&Supports", "span",
     {"reaches the support spacing", "reach the support spacing", "reaches the spacing",
      "reaches it", "spans", "spans the support spacing",
      {"the allowable bending stress", "the support spacing"}},
     {"No wall spans the support spacing", "No pipe of the table spans the support spacing"},
     {}, kLoadOptions, "span"},
    {CheckKind::Flow, "Flow", "&Flow", "flow", kFluidMarkWords, kFluidNone, {}, kFlowOptions, "flow"},
    {CheckKind::Gas, "Flow", "&Flow", "flow", kFluidMarkWords, kFluidNone,
     {"No wall of this size passes the gas: each chokes",
      "No pipe of the table passes the gas: each chokes"},
     {}, "gas"},
};
// clang-format on

inline constexpr std::size_t kCheckCount = std::size(kChecks);

constexpr const CheckRow& RowOf(CheckKind kind) { return kChecks[static_cast<std::size_t>(kind)]; }

// The check whose mark box and part of the design window `kind` shares: the first row with its
// mark value, the flow's for a gas.
constexpr CheckKind BoxOf(CheckKind kind) {
    constexpr auto kBoxes = [] {
        std::array<CheckKind, std::size(kChecks)> boxes{};
        for (const CheckRow& check : kChecks) {
            const auto* first =
                std::find_if(std::begin(kChecks), std::end(kChecks),
                             [&](const CheckRow& row) { return row.markValue == check.markValue; });
            boxes[static_cast<std::size_t>(check.kind)] = first->kind;
        }
        return boxes;
    }();
    return kBoxes[static_cast<std::size_t>(kind)];
}
constexpr bool OwnsBox(CheckKind kind) { return BoxOf(kind) == kind; }

// The check each case's inputs belong to.
constexpr CheckKind CheckOf(DesignInput) { return CheckKind::Pressure; }
constexpr CheckKind CheckOf(LoadInput) { return CheckKind::Span; }
constexpr CheckKind CheckOf(FlowInput) { return CheckKind::Flow; }
constexpr CheckKind CheckOf(GasInput) { return CheckKind::Gas; }

// Any input of the checks' cases, as the calculation sheet asks where one came from.
using CaseInput = std::variant<DesignInput, LoadInput, FlowInput, GasInput>;

// Some of the checks, a flag each: what the marks answer, or which checks decide a wall's
// standing.
class CheckSet {
public:
    constexpr CheckSet() = default;
    constexpr CheckSet(std::initializer_list<CheckKind> kinds) {
        for (const CheckKind kind : kinds) {
            Set(kind, true);
        }
    }

    constexpr bool Of(CheckKind kind) const { return (bits_ & BitOf(kind)) != 0; }
    constexpr void Set(CheckKind kind, bool in) {
        bits_ = in ? bits_ | BitOf(kind) : bits_ & ~BitOf(kind);
    }
    constexpr bool Any() const { return bits_ != 0; }
    constexpr std::size_t Count() const {
        std::size_t count = 0;
        for (const CheckRow& check : kChecks) {
            count += Of(check.kind) ? 1 : 0;
        }
        return count;
    }
    // Whether every check of this set is one of `other`'s.
    constexpr bool Within(CheckSet other) const { return (bits_ & ~other.bits_) == 0; }
    // The checks of both.
    constexpr CheckSet And(CheckSet other) const { return FromBits(bits_ & other.bits_); }
    constexpr bool operator==(const CheckSet&) const = default;

    // The checks of these mark boxes: each that shares a box of this set.
    constexpr CheckSet ChecksOfBoxes() const {
        CheckSet checks;
        for (const CheckRow& check : kChecks) {
            checks.Set(check.kind, Of(BoxOf(check.kind)));
        }
        return checks;
    }
    // The mark boxes of these checks.
    constexpr CheckSet Boxes() const {
        CheckSet boxes;
        for (const CheckRow& check : kChecks) {
            if (Of(check.kind)) {
                boxes.Set(BoxOf(check.kind), true);
            }
        }
        return boxes;
    }

private:
    static constexpr unsigned BitOf(CheckKind kind) { return 1U << static_cast<unsigned>(kind); }
    static constexpr CheckSet FromBits(unsigned bits) {
        CheckSet set;
        set.bits_ = bits;
        return set;
    }
    unsigned bits_ = 0;
};

static_assert(
    [] {
        for (std::size_t i = 0; i < kCheckCount; ++i) {
            if (static_cast<std::size_t>(kChecks[i].kind) != i) {
                return false;
            }
        }
        return true;
    }(),
    "the check table is in CheckKind's order");

}  // namespace ferrolin
