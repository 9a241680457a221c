#include "wall_checks.h"

namespace ferrolin {
namespace {

// Whether a run ends at this check: the wall cannot be, or the check decides and fails.
template <typename Results, typename Fails>
bool Ends(const std::optional<Results>& results, bool deciding, Fails fails) {
    if (!results) {
        return false;
    }
    if (results->why.kind == CheckFault::Kind::NoDesign) {
        return true;
    }
    return deciding && results->check && fails(*results->check);
}

bool HoldsNot(const PressureCheck& check) { return check.holds != Holds::Yes; }
bool SpansNot(const SpanCheck& check) { return !check.reaches.value_or(false); }
bool FitsNot(const FlowCheck& check) { return !check.fits.value_or(false); }
bool GasFitsNot(const GasCheck& check) { return !check.fits; }

}  // namespace

const CheckFault* FirstFault(const WallChecks& checks) {
    for (const CheckFault* why :
         {checks.design ? &checks.design->why : nullptr, checks.span ? &checks.span->why : nullptr,
          checks.flow ? &checks.flow->why : nullptr, checks.gas ? &checks.gas->why : nullptr}) {
        if (why != nullptr && why->kind != CheckFault::Kind::None) {
            return why;
        }
    }
    return nullptr;
}

std::string_view CellError(const WallChecks& checks) {
    if (const CheckFault* fault = FirstFault(checks)) {
        return fault->message;
    }
    if ((checks.flow && checks.flow->check && checks.flow->check->beyondFriction) ||
        (checks.gas && checks.gas->check && checks.gas->check->beyondFriction)) {
        return kBeyondFriction;
    }
    return {};
}

SetCases SetCases::Only(CheckSet checks) const {
    SetCases only = *this;
    only.design = checks.Of(CheckKind::Pressure) ? design : nullptr;
    only.load = checks.Of(CheckKind::Span) ? load : nullptr;
    only.flow = checks.Of(CheckKind::Flow) ? flow : nullptr;
    only.gas = checks.Of(CheckKind::Flow) ? gas : nullptr;
    return only;
}

DecidingChecks DecidingOf(const SetCases& cases) {
    DecidingChecks deciding;
    deciding.Set(CheckKind::Pressure, cases.design != nullptr);
    deciding.Set(CheckKind::Span, cases.load != nullptr && cases.load->spacing.has_value());
    deciding.Set(CheckKind::Flow,
                 (cases.flow != nullptr && cases.flow->HasLimit()) || cases.gas != nullptr);
    return deciding;
}

WallChecks CheckWall(const SetCases& cases, const CheckedWall& wall,
                     std::optional<DecidingChecks> decidedBy) {
    const SpanSection& s = wall.section;
    WallChecks checks;
    const bool lazy = decidedBy.has_value();
    const DecidingChecks by = decidedBy.value_or(DecidingChecks{});
    if (cases.design != nullptr) {
        checks.design = CheckDesignOf(*cases.design, s.outsideDiameter, s.wall,
                                      cases.siPressureUnit, cases.usPressureUnit);
        if (lazy && Ends(checks.design, by.Of(CheckKind::Pressure), HoldsNot)) {
            return checks;
        }
    }
    if (cases.load != nullptr) {
        checks.span = CheckSpanOf(*cases.load, s);
        if (lazy && Ends(checks.span, by.Of(CheckKind::Span), SpansNot)) {
            return checks;
        }
    }
    if (cases.flow != nullptr) {
        checks.flow = CheckFlowOf(*cases.flow, s.outsideDiameter, s.wall, wall.insideDiameter);
    }
    if (cases.gas != nullptr) {
        checks.gas = CheckGasOf(*cases.gas, cases.gasPressureUnit, s.outsideDiameter, s.wall,
                                wall.insideDiameter);
    }
    return checks;
}

WallChecks CheckCalculation(const SetCases& cases, const SectionProperties& properties) {
    const SpanSection section = SpanSectionOf(properties);
    WallChecks checks = CheckWall(cases, {section, properties.InsideDiameter});
    if (checks.design) {
        AddHydrotest(*checks.design, *cases.design);
    }
    return checks;
}

void JudgeWall(const WallChecks& checks, DecidingChecks by, WallCandidate& wall) {
    using Result = WallCandidate::Result;
    // The rule of a pipe's standing is every check's: one that says it tells for all.
    for (const CheckFault* why :
         {checks.design ? &checks.design->why : nullptr, checks.span ? &checks.span->why : nullptr,
          checks.flow ? &checks.flow->why : nullptr, checks.gas ? &checks.gas->why : nullptr}) {
        if (why != nullptr && why->kind == CheckFault::Kind::NoDesign) {
            wall.result = Result::NoDesign;
            wall.message = why->message;
            return;
        }
    }
    bool fails = false;
    const CheckFault* fault = nullptr;
    // Taken in the checks' order, so that the first a wall fails is the first named.
    const auto take = [&](const auto& results, CheckKind kind, auto judge) {
        if (!by.Of(kind) || !results) {
            return;
        }
        if (!results->check) {
            fault = fault != nullptr ? fault : &results->why;
        } else if (judge(*results->check)) {
            fails = true;
            wall.firstFails = wall.firstFails.value_or(static_cast<std::size_t>(kind));
        }
    };
    take(checks.design, CheckKind::Pressure, [&](const PressureCheck& check) {
        wall.holds = check.holds;
        return HoldsNot(check);
    });
    take(checks.span, CheckKind::Span, SpansNot);
    take(checks.flow, CheckKind::Flow, FitsNot);
    take(checks.gas, CheckKind::Flow, [&](const GasCheck& check) {
        wall.choked = check.choked;
        return GasFitsNot(check);
    });
    if (!fails && fault != nullptr) {
        wall.result = Result::Failed;
        wall.message = fault->message;
        return;
    }
    wall.result = Result::Checked;
    wall.does = !fails;
}

}  // namespace ferrolin
