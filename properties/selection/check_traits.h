// What each check is to the code that runs every check: its case, its results and its check,
// how it runs on a wall, when it decides and when it fails, the quantities it shows. With
// PerCheck, one value of a check-given type for each row of the check table, the set cases, a
// wall's results and the table's columns are one loop over the checks, not one line each.
#pragma once

#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

#include "flow_results.h"
#include "gas_results.h"
#include "pressure_results.h"
#include "span_results.h"

namespace ferrolin {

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
using EntryOf = typename CheckTraits<K>::Entry;
template <CheckKind K>
using ReadingOf = typename CheckTraits<K>::Reading;
template <CheckKind K>
using InputOf = typename CheckTraits<K>::Input;

// Each check's fields as the user typed them, and what they read as.
using CaseEntries = PerCheck<EntryOf>;
using CaseReadings = PerCheck<ReadingOf>;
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
