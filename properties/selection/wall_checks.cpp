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
    const auto take = [&](const auto& results, bool deciding, auto judge) {
        if (!deciding || !results) {
            return;
        }
        if (results->check) {
            fails = judge(*results->check) || fails;
        } else if (fault == nullptr) {
            fault = &results->why;
        }
    };
    take(checks.design, by.Of(CheckKind::Pressure), [&](const PressureCheck& check) {
        wall.holds = check.holds;
        return HoldsNot(check);
    });
    take(checks.span, by.Of(CheckKind::Span), [&](const SpanCheck& check) {
        wall.spans = !SpansNot(check);
        return !wall.spans;
    });
    take(checks.flow, by.Of(CheckKind::Flow), [&](const FlowCheck& check) {
        wall.fits = !FitsNot(check);
        return !wall.fits;
    });
    take(checks.gas, by.Of(CheckKind::Flow), [&](const GasCheck& check) {
        wall.fits = !GasFitsNot(check);
        wall.choked = check.choked;
        return !wall.fits;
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
