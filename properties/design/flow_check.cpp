#include "flow_check.h"

#include <cmath>
#include <optional>

#include "errors/error.h"
#include "properties/numbers/number_formats.h"
#include "properties/numbers/unit_definitions.h"

namespace ferrolin {
namespace {

constexpr CheckedNumber kLaminarLimit{kLaminarBelowRe};
constexpr CheckedNumber kTurbulentFrom{kTurbulentFromRe};
// ln 10, for the derivative of log10.
constexpr CheckedNumber kLnTen{2.302585092994045684L};

// Newton's steps on x = 1/√f settle in a handful from Swamee-Jain's value; many more
// mean they never will.
constexpr int kMostSteps = 60;
constexpr double kLnTenDouble = 2.302585092994045684;
// A double step this small of its value: the next is as near the root as a double holds it,
// and the extended steps settle from there in two.
constexpr double kRoughlySettled = 1e-11;

CheckedNumber Squared(CheckedNumber x) { return x * x; }

CheckedNumber SwameeJain(CheckedNumber Re, CheckedNumber relative) {
    return CheckedNumber(0.25L) /
           Squared(Log10(relative / CheckedNumber(3.7L) +
                         CheckedNumber(5.74L) / Pow(Re, CheckedNumber(0.9L))));
}

// Colebrook-White's x = 1/√f as near as a double holds it: Newton's steps in double from
// Swamee-Jain's value, a fraction of the cost of the extended steps that then settle from it
// in two. None where double arithmetic does not reach (a value beyond its range).
std::optional<double> RoughColebrook(double Re, double relative) {
    const double a = relative / 3.7;
    const double b = 2.51 / Re;
    double x = -2 * std::log10(a + 5.74 / std::pow(Re, 0.9));
    for (int step = 0; step < kMostSteps && std::isfinite(x) && x > 0; ++step) {
        const double inner = a + b * x;
        const double next = x - (x + 2 * std::log10(inner)) / (1 + 2 * b / (inner * kLnTenDouble));
        if (std::fabs(next - x) <= std::fabs(next) * kRoughlySettled) {
            return std::isfinite(next) && next > 0 ? std::optional(next) : std::nullopt;
        }
        x = next;
    }
    return std::nullopt;
}

// 1/√f = −2 log10(ε/(3.7 d) + 2.51/(Re √f)), as g(x) = x + 2 log10(a + b·x) = 0 with
// x = 1/√f, a = ε/(3.7 d), b = 2.51/Re.
CheckedNumber Colebrook(CheckedNumber Re, CheckedNumber relative) {
    const CheckedNumber a = relative / CheckedNumber(3.7L);
    const CheckedNumber b = CheckedNumber(2.51L) / Re;
    const std::optional<double> rough =
        RoughColebrook(static_cast<double>(Re.Value()), static_cast<double>(relative.Value()));
    CheckedNumber x = rough ? CheckedNumber(static_cast<Extended>(*rough))
                            : CheckedNumber(1) / Sqrt(SwameeJain(Re, relative));
    for (int step = 0; step < kMostSteps; ++step) {
        const CheckedNumber inner = a + b * x;
        const CheckedNumber g = x + 2 * Log10(inner);
        const CheckedNumber slope = 1 + 2 * b / (inner * kLnTen);
        const CheckedNumber next = x - g / slope;
        // Settled when a step no longer moves x by more than its last bits.
        const Extended moved = std::fabs(next.Value() - x.Value());
        x = next;
        if (moved <= std::fabs(x.Value()) * 0x1p-61L) {
            return CheckedNumber(1) / (x * x);
        }
    }
    throw Error(kFrictionUnsettled);
}

// x^16 as four squares: an even power, so of a negative x too.
CheckedNumber Sixteenth(CheckedNumber x) { return Squared(Squared(Squared(Squared(x)))); }

// f = 8 ((8/Re)^12 + (A + B)^-1.5)^(1/12), A = (2.457 ln(1/((7/Re)^0.9 + 0.27 ε/d)))^16,
// B = (37530/Re)^16. Below Re about 7 the logarithm is negative: A is its even power all
// the same, and the formula holds down to creeping flow.
CheckedNumber Churchill(CheckedNumber Re, CheckedNumber relative) {
    const CheckedNumber A =
        Sixteenth(CheckedNumber(2.457L) *
                  Ln(CheckedNumber(1) / (Pow(CheckedNumber(7) / Re, CheckedNumber(0.9L)) +
                                         CheckedNumber(0.27L) * relative)));
    const CheckedNumber B = Pow(CheckedNumber(37530) / Re, CheckedNumber(16));
    return 8 * Pow(Pow(CheckedNumber(8) / Re, CheckedNumber(12)) + Pow(A + B, CheckedNumber(-1.5L)),
                   CheckedNumber(1) / CheckedNumber(12));
}

}  // namespace

std::string RegimeBounds() {
    const std::string laminar = std::to_string(kLaminarBelowRe);
    const std::string turbulent = std::to_string(kTurbulentFromRe);
    return "laminar below Re " + laminar + ", transitional from " + laminar + " below " +
           turbulent + ", turbulent from " + turbulent;
}

FlowRegime RegimeAt(float reynolds) {
    const CheckedNumber Re = Stored(reynolds);
    return Re < kLaminarLimit    ? FlowRegime::Laminar
           : Re < kTurbulentFrom ? FlowRegime::Transitional
                                 : FlowRegime::Turbulent;
}

std::string_view RegimeWord(FlowRegime regime) {
    switch (regime) {
        case FlowRegime::Laminar:
            return "laminar";
        case FlowRegime::Transitional:
            return "transitional";
        case FlowRegime::Turbulent:
            break;
    }
    return "turbulent";
}

bool BeyondFrictionFormulas(FrictionFormula formula, CheckedNumber Re, CheckedNumber relative) {
    const bool usesRoughness = formula == FrictionFormula::Churchill || !(Re < kLaminarLimit);
    return usesRoughness && relative > CheckedNumber(kMostRelativeRoughness);
}

CheckedNumber FrictionFactor(FrictionFormula formula, CheckedNumber Re, CheckedNumber relative) {
    if (formula == FrictionFormula::Churchill) {
        return Churchill(Re, relative);
    }
    if (Re < kLaminarLimit) {
        return CheckedNumber(64) / Re;
    }
    return formula == FrictionFormula::Colebrook ? Colebrook(Re, relative)
                                                 : SwameeJain(Re, relative);
}

FlowSteps FlowStepsOf(const FlowCase& flow, float insideDiameter) {
    FlowSteps steps;
    steps.d = Stored(insideDiameter) / 1000;                            // m
    steps.rho = Stored(flow.density) * kCubicMillimetresPerCubicMetre;  // kg/m3
    steps.area = kPiNumber * steps.d * steps.d / 4;
    steps.relative = Stored(flow.roughness) / 1000 / steps.d;
    return steps;
}

FlowCheck CheckFlow(const FlowCase& flow, float insideDiameter) {
    const FlowSteps steps = FlowStepsOf(flow, insideDiameter);
    const CheckedNumber d = steps.d;
    const CheckedNumber Q = Stored(flow.flowRate);
    const CheckedNumber rho = steps.rho;
    const CheckedNumber mu = Stored(flow.viscosity);

    FlowCheck check;
    check.velocity = Single(Q / steps.area);
    const CheckedNumber v = Stored(check.velocity);
    check.reynolds = Single(rho * v * d / mu);
    const CheckedNumber Re = Stored(check.reynolds);
    const CheckedNumber relative = steps.relative;
    check.regime = RegimeAt(check.reynolds);
    check.beyondFriction = BeyondFrictionFormulas(flow.friction, Re, relative);
    if (!check.beyondFriction) {
        check.friction = Single(FrictionFactor(flow.friction, Re, relative));
        check.drop = Single(Stored(check.friction) * rho * (v * v) / (2 * d));
    }

    if (flow.HasLimit()) {
        check.fits = !check.beyondFriction &&
                     (!flow.maxVelocity || check.velocity <= *flow.maxVelocity) &&
                     (!flow.minVelocity || check.velocity >= *flow.minVelocity) &&
                     (!flow.maxDrop || check.drop <= *flow.maxDrop);
    }
    return check;
}

std::string BeyondFrictionWhy(FrictionFormula formula) {
    return std::string(kBeyondFriction) + " (" + std::string(RowOf(formula).name) +
           " was fitted to ε/d up to " +
           ShortestSingle(static_cast<float>(kMostRelativeRoughness)) + ")";
}

}  // namespace ferrolin
