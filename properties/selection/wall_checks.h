// The set checks of one wall, run by one function in one order, and the one rule for the
// wall's standing on their results: the window's marks, the screen reader's words, the
// row's and the table's lightest, ferrolin-table's records and --lightest, the last
// calculation and the sheet all take both from here.
#pragma once

#include <optional>

#include "check_traits.h"

namespace ferrolin {

// The cases set, each none where it is not: `Of<CheckKind::Span>()`, the supports' case.
struct SetCases {
    PerCheck<CasePointerOf> cases;
    ShownUnits units;

    template <CheckKind K>
    const CaseOf<K>* Of() const {
        return cases.Get<K>();
    }
    template <CheckKind K>
    void Set(const CaseOf<K>* set) {
        cases.Get<K>() = set;
    }
    // These cases with every check not in `checks` left out.
    SetCases Only(CheckSet checks) const;
    // The checks whose case is set.
    CheckSet Checks() const;
    // Whether any case is set.
    bool Any() const { return Checks().Any(); }
};

// The cases set, held by value, each none where it is not: what a run over the table (the
// table program's, the lightest's on its own thread) keeps while the user types on.
struct CheckCases {
    PerCheck<HeldCaseOf> cases;
    DesignUnit gasPressureUnit = DesignUnit::AbsoluteBar;

    template <CheckKind K>
    const HeldCaseOf<K>& Of() const {
        return cases.Get<K>();
    }
    template <CheckKind K>
    HeldCaseOf<K>& Of() {
        return cases.Get<K>();
    }
    // The cases as the checks take them, the pressures shown in `si` and `us`.
    SetCases Set(DesignUnit si, DesignUnit us) const;
    // The groups of quantities the cases show.
    CaseGroups Groups() const;
};

// The cases of `set`, held.
CheckCases HeldOf(const SetCases& set);

// The checks that take part in a wall's standing: those that can pass or fail. A check
// given without a limit (supports without a spacing, a liquid flow without a limit) shows
// its results but decides nothing; a gas flow always decides, since a bore may choke.
using DecidingChecks = CheckSet;

// Each check of `cases` that can decide: the pressure case, the supports with a spacing,
// the liquid flow with a limit, the gas flow.
DecidingChecks DecidingOf(const SetCases& cases);

// Every result, or its fault, of the checks run on one wall; none for a check not run.
struct WallChecks {
    PerCheck<HeldResultsOf> results;

    template <CheckKind K>
    const ResultsOf<K>* Of() const {
        const HeldResultsOf<K>& held = results.Get<K>();
        return held ? &*held : nullptr;
    }
    template <CheckKind K>
    HeldResultsOf<K>& Held() {
        return results.Get<K>();
    }
    // The checks run.
    CheckSet Checks() const;
    bool Ran(CheckKind kind) const { return Checks().Of(kind); }
    bool Any() const { return Checks().Any(); }
};

// The quantities of a calculation: its section, its chart's, and each check's results.
CalculationResults QuantitiesOf(const SectionProperties& p, const ChartQuantities& c,
                                const WallChecks& checks);
// The groups of quantities of every check run on a wall, shown whole.
CaseGroups GroupsOf(const WallChecks& checks);

// The first of the checks' reasons that is one, in the checks' order; none.
const CheckFault* FirstFault(const WallChecks& checks);

// Whether a flow (a liquid's or a gas's) is beyond the friction formulas: one that fails, not one
// without a result.
bool BeyondFriction(const WallChecks& checks);

// What a cell's Error says: the first check's fault, else that the flow (a liquid's or a
// gas's) is beyond the friction formulas (a flow that fails, not one without a result);
// empty for neither. A choked gas is the check's state, not a fault.
std::string_view CellError(const WallChecks& checks);

// Runs the checks of `cases` on `wall` in the check table's order: the pressure, the
// supports, the liquid's flow or the gas's. With `decidedBy`, a check that decides and fails
// ends the run: a wall that fails one is known not to pass, and the later checks need not be
// computed. Never throws: a fault is its check's result.
WallChecks CheckWall(const SetCases& cases, const CheckedWall& wall,
                     std::optional<DecidingChecks> decidedBy = std::nullopt);

// The checks of a calculated cell as the windows that follow it and the calculation sheet
// show them: every check set, and with the pressure its hydrostatic test pressure.
WallChecks CheckCalculation(const SetCases& cases, const SectionProperties& properties);

// The wall's standing on `checks` as the deciding checks `by` judge it: no design result
// where the wall cannot be; it fails where one of them computed and fails (the pressure's
// "beyond the code's formula" among them); it is not calculated where none fails and one
// faults (its first fault is the message); else it passes. The wall's own fields (its
// wall, mass, outside diameter, preference) are the caller's.
void JudgeWall(const WallChecks& checks, DecidingChecks by, WallCandidate& wall);

}  // namespace ferrolin
