// What each check is to the code that runs every check: its case, its results and its check,
// how it runs on a wall, when it decides and when it fails, the quantities it shows. With
// PerCheck, one value of a check-given type for each row of the check table, the set cases, a
// wall's results and the table's columns are one loop over the checks, not one line each.
#pragma once

#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

#include "case_results.h"
#include "check_table.h"
#include "properties/design/row_choice.h"
#include "quantity_texts.h"

namespace ferrolin {

// The wall of a section and its bore, as the checks take them.
struct CheckedWall {
    const SpanSection& section;
    float insideDiameter = 0;
};

// The units the checks' pressures are shown in, which the user chooses beside the cases.
struct ShownUnits {
    DesignUnit gasPressure = DesignUnit::AbsoluteBar;  // a gas's inlet's, SI and US alike
    DesignUnit siPressure = DesignUnit::MPa;           // the pressure check's
    DesignUnit usPressure = DesignUnit::Psi;
};

template <CheckKind>
struct CheckTraits;

// The traits' defaults: a check that shows nothing beyond its results and has no friction.
struct CheckTraitsBase {
    template <typename Check>
    static void Note(const Check&, WallCandidate&) {}
    template <typename Check>
    static bool BeyondFriction(const Check&) {
        return false;
    }
};

template <>
struct CheckTraits<CheckKind::Pressure> : CheckTraitsBase {
    using Case = DesignCase;
    using Results = DesignResults;
    using Check = PressureCheck;
    static constexpr QuantityGroup kGroups[] = {QuantityGroup::Pressure};

    static Results Run(const Case& design, const CheckedWall& wall, const ShownUnits& units) {
        return CheckDesignOf(design, wall.section.outsideDiameter, wall.section.wall,
                             units.siPressure, units.usPressure);
    }
    static bool Decides(const Case&) { return true; }
    static bool Fails(const Check& check) { return check.holds != Holds::Yes; }
    static bool Shows(const Case&, QuantityGroup) { return true; }
    static void Note(const Check& check, WallCandidate& wall) { wall.holds = check.holds; }
};

template <>
struct CheckTraits<CheckKind::Span> : CheckTraitsBase {
    using Case = LoadCase;
    using Results = SpanResults;
    using Check = SpanCheck;
    static constexpr QuantityGroup kGroups[] = {QuantityGroup::Span, QuantityGroup::Spacing};

    static Results Run(const Case& load, const CheckedWall& wall, const ShownUnits&) {
        return CheckSpanOf(load, wall.section);
    }
    // Without a spacing the spans are shown and decide nothing.
    static bool Decides(const Case& load) { return load.spacing.has_value(); }
    static bool Fails(const Check& check) { return !check.reaches.value_or(false); }
    static bool Shows(const Case& load, QuantityGroup group) {
        return group != QuantityGroup::Spacing || load.spacing.has_value();
    }
};

template <>
struct CheckTraits<CheckKind::Flow> : CheckTraitsBase {
    using Case = FlowCase;
    using Results = FlowResults;
    using Check = FlowCheck;
    static constexpr QuantityGroup kGroups[] = {QuantityGroup::Flow, QuantityGroup::FlowLimit};

    static Results Run(const Case& flow, const CheckedWall& wall, const ShownUnits&) {
        return CheckFlowOf(flow, wall.section.outsideDiameter, wall.section.wall,
                           wall.insideDiameter);
    }
    // Without a limit the flow's figures are shown and decide nothing.
    static bool Decides(const Case& flow) { return flow.HasLimit(); }
    static bool Fails(const Check& check) { return !check.fits.value_or(false); }
    static bool Shows(const Case& flow, QuantityGroup group) {
        return group != QuantityGroup::FlowLimit || flow.HasLimit();
    }
    static bool BeyondFriction(const Check& check) { return check.beyondFriction; }
};

template <>
struct CheckTraits<CheckKind::Gas> : CheckTraitsBase {
    using Case = GasCase;
    using Results = GasResults;
    using Check = GasCheck;
    static constexpr QuantityGroup kGroups[] = {QuantityGroup::Gas, QuantityGroup::GasErosional,
                                                QuantityGroup::GasState, QuantityGroup::GasLimit};

    static Results Run(const Case& gas, const CheckedWall& wall, const ShownUnits& units) {
        return CheckGasOf(gas, units.gasPressure, wall.section.outsideDiameter, wall.section.wall,
                          wall.insideDiameter);
    }
    // A gas always decides: a bore may choke.
    static bool Decides(const Case&) { return true; }
    static bool Fails(const Check& check) { return !check.fits; }
    static bool Shows(const Case& gas, QuantityGroup group) {
        switch (group) {
            case QuantityGroup::GasErosional:
                return gas.erosionalC.has_value();
            case QuantityGroup::GasLimit:
                return gas.HasLimit();
            default:
                return true;
        }
    }
    static void Note(const Check& check, WallCandidate& wall) { wall.choked = check.choked; }
    static bool BeyondFriction(const Check& check) { return check.beyondFriction; }
};

template <CheckKind K>
using CaseOf = typename CheckTraits<K>::Case;
template <CheckKind K>
using ResultsOf = typename CheckTraits<K>::Results;

// Calls `f.template operator()<K>()` for each check K in the table's order.
template <typename F>
constexpr void ForEachCheck(F&& f) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (f.template operator()<static_cast<CheckKind>(I)>(), ...);
    }
    (std::make_index_sequence<kCheckCount>{});
}

// The same while `f` answers true: whether it did for every check.
template <typename F>
constexpr bool EachCheckWhile(F&& f) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (f.template operator()<static_cast<CheckKind>(I)>() && ...);
    }
    (std::make_index_sequence<kCheckCount>{});
}

// One value for each check, of the type `Of<K>` gives it.
template <template <CheckKind> class Of, typename = std::make_index_sequence<kCheckCount>>
class PerCheck;

template <template <CheckKind> class Of, std::size_t... I>
class PerCheck<Of, std::index_sequence<I...>> {
public:
    template <CheckKind K>
    Of<K>& Get() {
        return std::get<static_cast<std::size_t>(K)>(values_);
    }
    template <CheckKind K>
    const Of<K>& Get() const {
        return std::get<static_cast<std::size_t>(K)>(values_);
    }

private:
    std::tuple<Of<static_cast<CheckKind>(I)>...> values_;
};

template <CheckKind K>
using CasePointerOf = const CaseOf<K>*;
template <CheckKind K>
using HeldCaseOf = std::optional<CaseOf<K>>;
template <CheckKind K>
using HeldResultsOf = std::optional<ResultsOf<K>>;

// Every group of quantities of the checks `checks`.
constexpr CaseGroups AllGroupsOf(CheckSet checks) {
    CaseGroups groups;
    ForEachCheck([&]<CheckKind K>() {
        if (checks.Of(K)) {
            for (const QuantityGroup group : CheckTraits<K>::kGroups) {
                groups.Show(group);
            }
        }
    });
    return groups;
}

}  // namespace ferrolin
