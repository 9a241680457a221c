// The span check of the supports of a calculated wall: its results as the program shows them, how
// the run of every check runs it (its traits), and its rows of the table of quantities.
#pragma once

#include <optional>
#include <span>

#include "check_run.h"
#include "properties/design/input_keys.h"
#include "properties/design/load_entry.h"
#include "properties/design/span_check.h"
#include "quantity_row.h"

namespace ferrolin {

// The span check of a calculation; none where it has no result (see `why`).
struct SpanResults {
    std::optional<SpanCheck> check;
    CheckFault why;
};

// The span check of a cell's section, as CheckDesignOf.
SpanResults CheckSpanOf(const LoadCase& load, const SpanSection& section);

template <>
struct CheckTraits<CheckKind::Span> : CheckTraitsBase {
    using Case = LoadCase;
    using Results = SpanResults;
    using Check = SpanCheck;
    static constexpr QuantityGroup kGroups[] = {QuantityGroup::Span, QuantityGroup::Spacing};
    // Its rows of the table of quantities (below).
    static constexpr std::span<const QuantityRow> QuantityRows();

    static Results Run(const Case& load, const CheckedWall& wall, const ShownUnits&) {
        return CheckSpanOf(load, wall.section);
    }
    // Without a spacing the spans are shown and decide nothing.
    static bool Decides(const Case& load) { return load.spacing.has_value(); }
    static bool Fails(const Check& check) { return !check.reaches.value_or(false); }
    static bool Shows(const Case& load, QuantityGroup group) {
        return group != QuantityGroup::Spacing || load.spacing.has_value();
    }

    // The user's case: its fields as typed and what they read as, kept in the settings
    // file's [Design] keys.
    using Input = LoadInput;
    static constexpr auto& kInputs = kLoadInputs;
    using Entry = LoadEntry;
    using Reading = LoadReading;
    static constexpr std::string_view kChoiceKey = "SpanModel";

    static Entry Default(float water, char separator) { return DefaultLoadEntry(water, separator); }
    template <typename Entries>
    static Reading Read(const Entries& entries, const Entries& defaults, char separator) {
        return ReadLoadEntry(entries.template Get<CheckKind::Span>(),
                             defaults.template Get<CheckKind::Span>(), separator);
    }
    static const std::optional<Case>& CaseIn(const Reading& reading) { return reading.load; }
    static std::optional<Case>& CaseIn(Reading& reading) { return reading.load; }
    static std::string FirstProblem(const Entry& entry, const Reading& reading);
    static void ReadKeys(const KeyReader& read, Entry& entry, std::string& choiceProblem,
                         char separator);
    // The model's key stands before the bending stress's, where files have it.
    static void AppendKeys(const Entry& entry, SettingsKeys& keys);
};

namespace quantity_rows {

inline const SpanCheck* SpanCheckOf(const R& r) {
    return r.span != nullptr && r.span->check ? &*r.span->check : nullptr;
}
inline V LoadOf(const R& r, Units units) {
    const SpanCheck* check = SpanCheckOf(r);
    if (check == nullptr) {
        return V{};
    }
    return V::Of(units == Units::Us ? PoundsPerFoot(check->load) : check->load);
}
// A span in m or ft; nothing where there is none.
inline V SpanOf(const R& r, std::optional<float> SpanCheck::*span, Units units) {
    const SpanCheck* check = SpanCheckOf(r);
    if (check == nullptr || !(check->*span)) {
        return V{};
    }
    return V::Of(units == Units::Us ? Feet(*(check->*span)) : *(check->*span));
}
inline V ReachesOf(const R& r) {
    const SpanCheck* check = SpanCheckOf(r);
    return check == nullptr || !check->reaches ? V{} : V::Saying(*check->reaches ? "yes" : "no");
}

inline constexpr QuantityRow kSpanRows[] = {
    {Quantity::Load, kSpan, "Load", "Load", "", "kg/m", "lb/ft", F::Length, F::Length,
     [](const R& r) { return LoadOf(r, Units::Si); },
     [](const R& r) { return LoadOf(r, Units::Us); }},
    {Quantity::SpanByStress, kSpan, "Span by stress", "Span by stress", "", "m", "ft", F::Length,
     F::Length, [](const R& r) { return SpanOf(r, &SpanCheck::spanByStress, Units::Si); },
     [](const R& r) { return SpanOf(r, &SpanCheck::spanByStress, Units::Us); }},
    {Quantity::SpanBySag, kSpan, "Span by sag", "Span by sag", "", "m", "ft", F::Length, F::Length,
     [](const R& r) { return SpanOf(r, &SpanCheck::spanBySag, Units::Si); },
     [](const R& r) { return SpanOf(r, &SpanCheck::spanBySag, Units::Us); }},
    {Quantity::Span, kSpan, "Span", "Span", "", "m", "ft", F::Length, F::Length,
     [](const R& r) { return SpanOf(r, &SpanCheck::span, Units::Si); },
     [](const R& r) { return SpanOf(r, &SpanCheck::span, Units::Us); }},
    {Quantity::Reaches, kSpacing, "Reaches", "Reaches", "", "", "", F::Length, F::Length, ReachesOf,
     ReachesOf},
};

}  // namespace quantity_rows

constexpr std::span<const QuantityRow> CheckTraits<CheckKind::Span>::QuantityRows() {
    return quantity_rows::kSpanRows;
}

}  // namespace ferrolin
