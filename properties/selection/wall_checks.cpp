/*
 * Takes the set cases through their checks for one wall and reduces the results to a standing, a
 * message or the quantities to show. CheckCases owns the case values; SetCases only points at them
 * for CheckWall, which fills the WallChecks that JudgeWall, CellError and QuantitiesOf read. What
 * differs between checks comes from CheckTraits, so the loops are written once over CheckKind, a
 * lambda returning false where EachCheckWhile should stop. An empty slot in WallChecks means a
 * check not run, which is different from one that ran and holds a fault.
 */
#include "wall_checks.h"

namespace ferrolin {
namespace {

// Whether a run ends at this check: the wall cannot be, or the check decides and fails.
template <CheckKind K>
bool Ends(const ResultsOf<K>& results, bool deciding) {
    // A wall that cannot be ends the run even when this check decides nothing, since JudgeWall
    // takes that reason from any check that ran.
    if (results.why.kind == CheckFault::Kind::NoDesign) {
        return true;
    }
    return deciding && results.check && CheckTraits<K>::Fails(*results.check);
}

// Each check's reason, none for a check not run, in the checks' order.
template <typename Take>
void EachReason(const WallChecks& checks, Take take) {
    EachCheckWhile([&]<CheckKind K>() {
        const ResultsOf<K>* results = checks.Of<K>();
        // A check not run has no reason to give and is passed over; take returns false to stop at
        // the reason it wants.
        return results == nullptr || take(results->why);
    });
}

}  // namespace

SetCases SetCases::Only(CheckSet checks) const {
    // Copies the pointers and the units, not the cases, so the result is good only as long as the
    // cases this set points at.
    SetCases only = *this;
    ForEachCheck([&]<CheckKind K>() {
        if (!checks.Of(K)) {
            only.Set<K>(nullptr);
        }
    });
    return only;
}

CheckSet SetCases::Checks() const {
    CheckSet set;
    ForEachCheck([&]<CheckKind K>() { set.Set(K, Of<K>() != nullptr); });
    return set;
}

SetCases CheckCases::Set(DesignUnit si, DesignUnit us) const {
    SetCases set;
    ForEachCheck([&]<CheckKind K>() {
        const HeldCaseOf<K>& held = Of<K>();
        // The pointer is to the value held in this object, so the CheckCases must outlive the set
        // and stay unchanged while it is used.
        set.Set<K>(held ? &*held : nullptr);
    });
    set.units = {.gasPressure = gasPressureUnit, .siPressure = si, .usPressure = us};
    return set;
}

CaseGroups CheckCases::Groups() const {
    CaseGroups groups;
    ForEachCheck([&]<CheckKind K>() {
        if (const HeldCaseOf<K>& held = Of<K>()) {
            for (const QuantityGroup group : CheckTraits<K>::kGroups) {
                if (CheckTraits<K>::Shows(*held, group)) {
                    groups.Show(group);
                }
            }
        }
    });
    return groups;
}

CheckCases HeldOf(const SetCases& set) {
    CheckCases held;
    ForEachCheck([&]<CheckKind K>() {
        if (const CaseOf<K>* one = set.Of<K>()) {
            held.Of<K>() = *one;
        }
    });
    held.gasPressureUnit = set.units.gasPressure;
    return held;
}

DecidingChecks DecidingOf(const SetCases& cases) {
    DecidingChecks deciding;
    ForEachCheck([&]<CheckKind K>() {
        const CaseOf<K>* one = cases.Of<K>();
        deciding.Set(K, one != nullptr && CheckTraits<K>::Decides(*one));
    });
    return deciding;
}

CheckSet WallChecks::Checks() const {
    CheckSet run;
    ForEachCheck([&]<CheckKind K>() { run.Set(K, Of<K>() != nullptr); });
    return run;
}

CalculationResults QuantitiesOf(const SectionProperties& p, const ChartQuantities& c,
                                const WallChecks& checks) {
    return {p,
            c,
            checks.Of<CheckKind::Pressure>(),
            checks.Of<CheckKind::Span>(),
            checks.Of<CheckKind::Flow>(),
            checks.Of<CheckKind::Gas>()};
}

CaseGroups GroupsOf(const WallChecks& checks) { return AllGroupsOf(checks.Checks()); }

const CheckFault* FirstFault(const WallChecks& checks) {
    const CheckFault* first = nullptr;
    EachReason(checks, [&](const CheckFault& why) {
        // A reason of kind None leaves first null and the search goes on, so null comes back only
        // when no check that ran has a fault.
        first = why.kind != CheckFault::Kind::None ? &why : nullptr;
        return first == nullptr;
    });
    return first;
}

std::string_view CellError(const WallChecks& checks) {
    if (const CheckFault* fault = FirstFault(checks)) {
        return fault->message;
    }
    return BeyondFriction(checks) ? std::string_view(kBeyondFriction) : std::string_view();
}

bool BeyondFriction(const WallChecks& checks) {
    bool beyond = false;
    ForEachCheck([&]<CheckKind K>() {
        const ResultsOf<K>* results = checks.Of<K>();
        beyond = beyond || (results != nullptr && results->check &&
                            CheckTraits<K>::BeyondFriction(*results->check));
    });
    return beyond;
}

WallChecks CheckWall(const SetCases& cases, const CheckedWall& wall,
                     std::optional<DecidingChecks> decidedBy) {
    WallChecks checks;
    const bool lazy = decidedBy.has_value();
    const DecidingChecks by = decidedBy.value_or(DecidingChecks{});
    EachCheckWhile([&]<CheckKind K>() {
        const CaseOf<K>* one = cases.Of<K>();
        if (one == nullptr) {
            return true;
        }
        const ResultsOf<K>& results =
            checks.Held<K>().emplace(CheckTraits<K>::Run(*one, wall, cases.units));
        // Without decidedBy the run never ends early. With it, a wall that fails a deciding
        // pressure check leaves the later slots empty, and JudgeWall skips those.
        return !(lazy && Ends<K>(results, by.Of(K)));
    });
    return checks;
}

WallChecks CheckCalculation(const SetCases& cases, const SectionProperties& properties) {
    const SpanSection section = SpanSectionOf(properties);
    WallChecks checks = CheckWall(cases, {section, properties.InsideDiameter});
    // A pressure result exists only if CheckWall found a pressure case, so the case pointer
    // dereferenced below is not null.
    if (HeldResultsOf<CheckKind::Pressure>& design = checks.Held<CheckKind::Pressure>()) {
        AddHydrotest(*design, *cases.Of<CheckKind::Pressure>());
    }
    return checks;
}

void JudgeWall(const WallChecks& checks, DecidingChecks by, WallCandidate& wall) {
    using Result = WallCandidate::Result;
    // The rule of a pipe's standing is every check's: one that says it tells for all.
    const CheckFault* noDesign = nullptr;
    EachReason(checks, [&](const CheckFault& why) {
        noDesign = why.kind == CheckFault::Kind::NoDesign ? &why : nullptr;
        return noDesign == nullptr;
    });
    if (noDesign != nullptr) {
        wall.result = Result::NoDesign;
        wall.message = noDesign->message;
        return;
    }
    bool fails = false;
    const CheckFault* fault = nullptr;
    // Taken in the checks' order, so that the first a wall fails is the first named.
    ForEachCheck([&]<CheckKind K>() {
        const ResultsOf<K>* results = checks.Of<K>();
        if (!by.Of(K) || results == nullptr) {
            return;
        }
        if (!results->check) {
            // Keeps the first fault but does not settle the wall yet, since a later check may
            // still compute and fail, which outranks it.
            fault = fault != nullptr ? fault : &results->why;
            return;
        }
        CheckTraits<K>::Note(*results->check, wall);
        if (CheckTraits<K>::Fails(*results->check)) {
            fails = true;
            // value_or keeps an index already noted: if the supports and the flow both fail, the
            // supports' stays.
            wall.firstFails = wall.firstFails.value_or(static_cast<std::size_t>(K));
        }
    });
    // With a faulted pressure check and failing supports, fails is true, so the wall ends as
    // Checked with does false, not as Failed.
    if (!fails && fault != nullptr) {
        wall.result = Result::Failed;
        wall.message = fault->message;
        return;
    }
    wall.result = Result::Checked;
    wall.does = !fails;
}

}  // namespace ferrolin
