// The set checks of one wall, run by one function in one order, and the one rule for the
// wall's standing on their results: the window's marks, the screen reader's words, the
// row's and the table's lightest, ferrolin-table's records and --lightest, the last
// calculation and the sheet all take both from here.
#pragma once

#include <optional>

#include "case_results.h"
#include "check_table.h"
#include "properties/design/row_choice.h"

namespace ferrolin {

// The cases set, each none where it is not.
struct SetCases {
    const DesignCase* design = nullptr;
    const LoadCase* load = nullptr;
    // The flow's fluid: a liquid or a gas, one at a time.
    const FlowCase* flow = nullptr;
    const GasCase* gas = nullptr;
    DesignUnit gasPressureUnit = DesignUnit::AbsoluteBar;  // the inlet's
    // The units the pressure check's pressures are shown in.
    DesignUnit siPressureUnit = DesignUnit::MPa;
    DesignUnit usPressureUnit = DesignUnit::Psi;

    // These cases with every check not in `checks` left out.
    SetCases Only(CheckSet checks) const;
    // Whether any case is set.
    bool Any() const { return design || load || flow || gas; }
};

// The cases set, held by value, each none where it is not: what a run over the table (the
// table program's, the lightest's on its own thread) keeps while the user types on.
struct CheckCases {
    std::optional<DesignCase> design;
    std::optional<LoadCase> load;
    std::optional<FlowCase> flow;
    std::optional<GasCase> gas;
    DesignUnit gasPressureUnit = DesignUnit::AbsoluteBar;

    // The cases as the checks take them, the pressures shown in `si` and `us`.
    SetCases Set(DesignUnit si, DesignUnit us) const {
        return {.design = design ? &*design : nullptr,
                .load = load ? &*load : nullptr,
                .flow = flow ? &*flow : nullptr,
                .gas = gas ? &*gas : nullptr,
                .gasPressureUnit = gasPressureUnit,
                .siPressureUnit = si,
                .usPressureUnit = us};
    }
    // The groups of quantities the cases show.
    CaseGroups Groups() const {
        return {design.has_value(),     load.has_value(),         load && load->spacing,
                flow.has_value(),       flow && flow->HasLimit(), gas.has_value(),
                gas && gas->erosionalC, gas && gas->HasLimit()};
    }
};

// The cases of `set`, held.
inline CheckCases HeldOf(const SetCases& set) {
    return {.design = set.design ? std::optional(*set.design) : std::nullopt,
            .load = set.load ? std::optional(*set.load) : std::nullopt,
            .flow = set.flow ? std::optional(*set.flow) : std::nullopt,
            .gas = set.gas ? std::optional(*set.gas) : std::nullopt,
            .gasPressureUnit = set.gasPressureUnit};
}

// The checks that take part in a wall's standing: those that can pass or fail. A check
// given without a limit (supports without a spacing, a liquid flow without a limit) shows
// its results but decides nothing; a gas flow always decides, since a bore may choke.
using DecidingChecks = CheckSet;

// Each check of `cases` that can decide: the pressure case, the supports with a spacing,
// the liquid flow with a limit, the gas flow.
DecidingChecks DecidingOf(const SetCases& cases);

// Every result, or its fault, of the checks run on one wall; none for a check not run.
struct WallChecks {
    std::optional<DesignResults> design;
    std::optional<SpanResults> span;
    std::optional<FlowResults> flow;
    std::optional<GasResults> gas;

    const DesignResults* Design() const { return design ? &*design : nullptr; }
    const SpanResults* Span() const { return span ? &*span : nullptr; }
    const FlowResults* Flow() const { return flow ? &*flow : nullptr; }
    const GasResults* Gas() const { return gas ? &*gas : nullptr; }
    bool Any() const { return design || span || flow || gas; }
};

// The first of the checks' reasons that is one, in the checks' order; none.
const CheckFault* FirstFault(const WallChecks& checks);

// What a cell's Error says: the first check's fault, else that the flow (a liquid's or a
// gas's) is beyond the friction formulas (a flow that fails, not one without a result);
// empty for neither. A choked gas is the check's state, not a fault.
std::string_view CellError(const WallChecks& checks);

// The wall of a section and its bore, as the checks take them.
struct CheckedWall {
    const SpanSection& section;
    float insideDiameter = 0;
};

// Runs the checks of `cases` on `wall` in one order: the pressure (with its test pressure),
// the supports, the flow (a liquid's or a gas's). With `decidedBy`, a check that decides and fails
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
