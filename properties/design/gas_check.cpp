#include "gas_check.h"

#include <cmath>
#include <optional>

#include "properties/numbers/unit_definitions.h"

namespace ferrolin {
namespace {

// Enough for a root kept in its bracket to settle, even the double one next to the choke,
// where Newton's steps only halve the distance: halving alone takes the bracket to a
// millionth of a millionth in some 40 steps.
constexpr int kMostSteps = 70;
// A step this small of the value it leaves ends the solve: where Newton's steps converge
// as they do at a simple root, the next is past the extended number's last bit; next to the
// choke, where they only halve the distance, the root is as near as the step, well within a
// single's precision and the 1e-6 the root is held to.
constexpr CheckedNumber kSettled{1.0e-12L};
// A double step this small of its value: the next is as near the root as a double holds it
// (a Newton step squares the distance), while smaller steps only chase the rounding of the
// function's value.
constexpr double kRoughlySettled = 1e-11;

CheckedNumber Magnitude(CheckedNumber x) { return x < CheckedNumber(0) ? CheckedNumber(0) - x : x; }

// The root in (lo, hi) of a function of one sign change, `value` giving its value and its
// derivative at a point: Newton's steps from `start` where they stay inside the bracket,
// else halving it; the bracket follows each value's sign. `rising`: negative at lo.
template <typename Value>
CheckedNumber BracketedRoot(Value value, CheckedNumber lo, CheckedNumber hi, CheckedNumber start,
                            bool rising) {
    CheckedNumber x = start;
    for (int step = 0; step < kMostSteps; ++step) {
        const auto [f, slope] = value(x);
        if (f == CheckedNumber(0)) {
            return x;
        }
        if ((f < CheckedNumber(0)) == rising) {
            lo = x;
        } else {
            hi = x;
        }
        CheckedNumber next = slope == CheckedNumber(0) ? lo : x - f / slope;
        if (!(lo < next && next < hi)) {
            next = lo + (hi - lo) / 2;
        }
        if (!(lo < next && next < hi) || Magnitude(next - x) <= Magnitude(x) * kSettled) {
            return next;
        }
        x = next;
    }
    return x;
}

// The same root in double first, from `start`, by the same rule: its steps cost a fraction
// of the extended ones, and from a few parts in 10^15 the extended solve settles in one.
// None where double arithmetic does not reach, or the root is not inside the bracket.
template <typename Value>
std::optional<Extended> RoughRoot(Value value, CheckedNumber low, CheckedNumber high,
                                  CheckedNumber start, bool rising) {
    double lo = static_cast<double>(low.Value());
    double hi = static_cast<double>(high.Value());
    double x = static_cast<double>(start.Value());
    for (int step = 0; step < kMostSteps; ++step) {
        const auto [f, slope] = value(x);
        if (!std::isfinite(f) || !std::isfinite(slope)) {
            return std::nullopt;
        }
        if ((f < 0) == rising) {
            lo = x;
        } else {
            hi = x;
        }
        double next = slope == 0 ? lo : x - f / slope;
        // Settled before the bracket is asked: a step below a double's last bit leaves x
        // on the bracket's end it has just become.
        const bool settled = f == 0 || std::fabs(next - x) <= std::fabs(x) * kRoughlySettled;
        if (!settled && !(lo < next && next < hi)) {
            next = lo + (hi - lo) / 2;
        }
        if (settled || !(lo < next && next < hi)) {
            const CheckedNumber root(static_cast<Extended>(f == 0 ? x : next));
            return low < root && root < high ? std::optional(root.Value()) : std::nullopt;
        }
        x = next;
    }
    return std::nullopt;
}

// `rough`, where there is one, else `start`: where the extended solve begins.
CheckedNumber StartOf(std::optional<Extended> rough, CheckedNumber start) {
    return rough ? CheckedNumber(*rough) : start;
}

}  // namespace

CheckedNumber MassFlowOfStandardVolume(CheckedNumber volume, CheckedNumber temperature,
                                       CheckedNumber molarMass) {
    return volume * kStandardPressure * molarMass / (kGasConstant * temperature);
}

CheckedNumber ChokeRatioSquared(CheckedNumber C) {
    // u × (C + 1 − ln u) − 1 rises from −1 at 0 to C at 1; at 1 ÷ (C + 1) it is already
    // above 0, since ln u < 0 there. One step of u = 1 ÷ (C + 1 − ln u) from there starts
    // Newton's steps next to the root: in double for the steps in double, in extended where
    // those do not reach.
    const CheckedNumber hi = CheckedNumber(1) / (C + 1);
    const auto value = [&](CheckedNumber u) {
        const CheckedNumber lnU = Ln(u);
        return std::pair{u * (C + 1 - lnU) - 1, C - lnU};
    };
    const double c = static_cast<double>(C.Value());
    const auto roughValue = [c](double u) {
        const double lnU = std::log(u);
        return std::pair{u * (c + 1 - lnU) - 1, c - lnU};
    };
    const double roughHi = 1 / (c + 1);
    const double roughStart = 1 / (c + 1 - std::log(roughHi));
    const std::optional<Extended> rough = RoughRoot(
        roughValue, CheckedNumber(0), hi,
        CheckedNumber(static_cast<Extended>(roughStart < roughHi ? roughStart : roughHi / 2)),
        true);
    if (rough) {
        return BracketedRoot(value, CheckedNumber(0), hi, CheckedNumber(*rough), true);
    }
    const CheckedNumber start = CheckedNumber(1) / (C + 1 - Ln(hi));
    return BracketedRoot(value, CheckedNumber(0), hi, start < hi ? start : hi / 2, true);
}

std::optional<CheckedNumber> OutletPressure(CheckedNumber G, CheckedNumber K, CheckedNumber C,
                                            CheckedNumber P1, CheckedNumber u) {
    const CheckedNumber P1Squared = P1 * P1;
    const CheckedNumber GGK = G * G * K;
    const auto F = [&](CheckedNumber P2) {
        return P1Squared - P2 * P2 - GGK * (C + 2 * Ln(P1 / P2));
    };
    // The most the bore passes, Gmax² = (P1² − (r·P1)²) ÷ (K × (C − 2 ln r)), and F at the
    // choke, both with 2 ln r = ln u: past the one, or where rounding leaves the other below
    // 0, the bore chokes.
    const CheckedNumber r = Sqrt(u);
    const CheckedNumber choke = r * P1;
    const CheckedNumber twoLnR = Ln(u);
    const CheckedNumber mostSquared = (P1Squared - choke * choke) / (K * (C - twoLnR));
    if (G > Sqrt(mostSquared) ||
        P1Squared - choke * choke - GGK * (C - twoLnR) < CheckedNumber(0)) {
        return std::nullopt;
    }
    // Without the logarithm's term the outlet would be √(P1² − G²·K·C): above the root,
    // from where Newton's steps fall to it on a curve that bends down.
    const CheckedNumber withoutLog = P1Squared - GGK * C;
    CheckedNumber start = choke + (P1 - choke) / 2;
    if (withoutLog > CheckedNumber(0)) {
        if (const CheckedNumber above = Sqrt(withoutLog); choke < above && above < P1) {
            start = above;
        }
    }
    const auto value = [&](CheckedNumber P2) {
        return std::pair{F(P2), CheckedNumber(0) - 2 * P2 + 2 * GGK / P2};
    };
    const double p1 = static_cast<double>(P1.Value());
    const double ggk = static_cast<double>(GGK.Value());
    const double c = static_cast<double>(C.Value());
    const auto roughValue = [=](double P2) {
        return std::pair{p1 * p1 - P2 * P2 - ggk * (c + 2 * std::log(p1 / P2)),
                         -2 * P2 + 2 * ggk / P2};
    };
    return BracketedRoot(value, choke, P1,
                         StartOf(RoughRoot(roughValue, choke, P1, start, false), start), false);
}

GasSteps GasStepsOf(const GasCase& gas, float insideDiameter) {
    GasSteps steps;
    steps.d = Stored(insideDiameter) / 1000;  // m
    steps.area = kPiNumber * steps.d * steps.d / 4;
    steps.G = Stored(gas.massFlow) / steps.area;
    steps.K = Stored(gas.compressibility) * kGasConstant * Stored(gas.temperature) /
              Stored(gas.molarMass);
    steps.relative = Stored(gas.roughness) / 1000 / steps.d;
    return steps;
}

std::optional<CheckedNumber> LargestMassFlow(const GasCase& gas, float insideDiameter) {
    const GasSteps steps = GasStepsOf(gas, insideDiameter);
    const CheckedNumber P1 = Stored(gas.inletPressure);
    // The most a bore passes at the factor of mass flux G's own Reynolds number. It rises
    // with G, far more slowly than G: from the given flux down, the steps settle on the flux
    // that is its own largest.
    const auto largest = [&](CheckedNumber G) {
        const CheckedNumber Re = G * steps.d / Stored(gas.viscosity);
        const CheckedNumber C =
            FrictionFactor(gas.friction, Re, steps.relative) * Stored(gas.length) / steps.d;
        const CheckedNumber u = ChokeRatioSquared(C);
        return Sqrt((P1 * P1 - u * P1 * P1) / (steps.K * (C - Ln(u))));
    };
    // Each step moves the flux by a small share of the last one's move: where it moves by a
    // billionth, it is well within the 1e-6 the flow is given to.
    constexpr CheckedNumber kFluxSettled{1e-9L};
    CheckedNumber G = steps.G;
    for (int step = 0; step < 200; ++step) {
        const CheckedNumber next = largest(G);
        const CheckedNumber change = Magnitude(next - G);
        G = next;
        if (change <= G * kFluxSettled) {
            return G * steps.area;
        }
    }
    return std::nullopt;
}

GasCheck CheckGas(const GasCase& gas, float insideDiameter) {
    const GasSteps steps = GasStepsOf(gas, insideDiameter);
    const CheckedNumber d = steps.d;
    const CheckedNumber G = steps.G;
    const CheckedNumber K = steps.K;
    const CheckedNumber P1 = Stored(gas.inletPressure);

    GasCheck check;
    check.reynolds = Single(G * d / Stored(gas.viscosity));
    const CheckedNumber Re = Stored(check.reynolds);
    check.regime = RegimeAt(check.reynolds);
    check.beyondFriction = BeyondFrictionFormulas(gas.friction, Re, steps.relative);
    if (check.beyondFriction) {
        return check;  // no factor, so no outlet: the bore fails
    }
    check.friction = Single(FrictionFactor(gas.friction, Re, steps.relative));
    check.inletVelocity = Single(G * K / P1);
    const CheckedNumber C = Stored(check.friction) * Stored(gas.length) / d;

    const CheckedNumber u = ChokeRatioSquared(C);
    check.chokePressure = Single(Sqrt(u) * P1);
    const std::optional<CheckedNumber> P2 = OutletPressure(G, K, C, P1, u);
    if (!P2) {
        check.choked = true;
        return check;
    }

    GasOutlet& outlet = check.outlet.emplace();
    outlet.pressure = Single(*P2);
    const CheckedNumber P2s = Stored(outlet.pressure);
    outlet.drop = Single(P1 - P2s);
    outlet.dropPercent = Single((P1 - P2s) / P1 * 100);
    outlet.dropPerLength = Single((P1 - P2s) / Stored(gas.length));
    outlet.velocity = Single(G * K / P2s);
    outlet.mach = Single(Stored(outlet.velocity) / Sqrt(K));
    if (gas.erosionalC) {
        const CheckedNumber rho2 = P2s / K;  // kg/m3
        const CheckedNumber poundsPerCubicFoot =
            rho2 * kCubicMetresPerCubicFoot / kKilogramsPerPound;
        outlet.erosionalVelocity =
            Single(Stored(*gas.erosionalC) / Sqrt(poundsPerCubicFoot) * kMetresPerFoot);
    }
    check.fits = (!gas.minOutletPressure || outlet.pressure >= *gas.minOutletPressure) &&
                 (!gas.maxDropPercent || outlet.dropPercent <= *gas.maxDropPercent) &&
                 (!gas.maxDropPerLength || outlet.dropPerLength <= *gas.maxDropPerLength) &&
                 (!gas.maxVelocity || outlet.velocity <= *gas.maxVelocity) &&
                 (!outlet.erosionalVelocity || outlet.velocity <= *outlet.erosionalVelocity);
    return check;
}

}  // namespace ferrolin
