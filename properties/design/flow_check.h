// What a flow does in a bore: its velocity, its Reynolds number, the Darcy friction factor,
// the pressure drop per length, its regime, and whether it keeps within the case's limits.
//
// Sources, in SI: v in m/s, d in m, ρ in kg/m3, μ in Pa·s, Re = ρ·v·d/μ, f Darcy's
// (dimensionless), ε/d the relative roughness.
// - Darcy-Weisbach: Δp/L = f·ρ·v²/(2·d), Pa/m.
// - Laminar flow (Hagen-Poiseuille): f = 64/Re, taken below Re 2000.
// - C. F. Colebrook, "Turbulent flow in pipes, with particular reference to the transition
//   region between the smooth and rough pipe laws", Journal of the Institution of Civil
//   Engineers 11 (4), 1939, 133-156: 1/√f = −2·log10(ε/(3.7·d) + 2.51/(Re·√f)), implicit,
//   for turbulent flow.
// - P. K. Swamee and A. K. Jain, "Explicit equations for pipe-flow problems", Journal of the
//   Hydraulics Division (ASCE) 102 (HY5), 1976, 657-664: f = 0.25/log10(ε/(3.7·d) +
//   5.74/Re^0.9)², fitted for 5000 ≤ Re ≤ 1E8 and 1E-6 ≤ ε/d ≤ 1E-2.
// - S. W. Churchill, "Friction-factor equation spans all fluid-flow regimes", Chemical
//   Engineering 84 (24), 7 November 1977, 91-92: one formula for every Re.
// The Moody chart these formulas were fitted to ends at ε/d 0.05: past it no factor is
// given (kMostRelativeRoughness).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flow_case.h"

namespace ferrolin {

// The Reynolds numbers where the regimes meet, as the checks take them and the texts say
// them: laminar below the first, turbulent from the second.
inline constexpr int kLaminarBelowRe = 2000;
inline constexpr int kTurbulentFromRe = 4000;

// "laminar below Re 2000, transitional from 2000 below 4000, turbulent from 4000".
std::string RegimeBounds();

enum class FlowRegime : unsigned char {
    Laminar,       // below Re 2000
    Transitional,  // from 2000 below 4000: no formula is reliable there
    Turbulent,     // from 4000
};

// The regime of a flow at a stored Reynolds number.
FlowRegime RegimeAt(float reynolds);

// "laminar", "transitional", "turbulent".
std::string_view RegimeWord(FlowRegime regime);

// The friction formulas were fitted to relative roughness ε ÷ d up to 0.05, the Moody
// chart's range: past it their logarithm changes sign, and a square hides that.
inline constexpr long double kMostRelativeRoughness = 0.05L;
inline constexpr const char* kBeyondFriction =
    "The roughness is more than 5 % of the bore: beyond the friction formulas";
// kBeyondFriction with the range `formula` was fitted to: "... (Swamee-Jain was fitted to ε/d
// up to 0.05)".
std::string BeyondFrictionWhy(FrictionFormula formula);
// What a transitional flow is to the friction formulas, in a sentence of the sheet's or the
// window's: "no friction formula is reliable there".
inline constexpr const char* kTransitionalWords = "no friction formula is reliable there";

// The check of one bore, every output a stored single.
struct FlowCheck {
    float velocity = 0;  // v, m/s
    float reynolds = 0;  // Re
    float friction = 0;  // f, Darcy's; 0 beyond the friction formulas
    float drop = 0;      // Δp/L, Pa/m; 0 beyond the friction formulas
    FlowRegime regime = FlowRegime::Turbulent;
    // The factor would use a relative roughness past kMostRelativeRoughness: no factor and
    // no drop, and the flow fails its limits (kBeyondFriction says why).
    bool beyondFriction = false;
    // With a limit: whether every limit given holds; none without one.
    std::optional<bool> fits;
};

// Whether `formula`'s factor at `reynolds` uses the roughness (every Re for Churchill's,
// from Re 2000 for the others, below which 64 ÷ Re stands) and it is past the formulas'
// range.
bool BeyondFrictionFormulas(FrictionFormula formula, CheckedNumber reynolds,
                            CheckedNumber relativeRoughness);

// The Darcy friction factor at `reynolds` of a bore of `relativeRoughness` ε ÷ d by
// `formula`, in extended precision: below Re 2000 64 ÷ Re for Colebrook-White and
// Swamee-Jain, Churchill's at every Re. Colebrook-White's iteration that does not settle
// throws Error(kFrictionUnsettled); a fault of the arithmetic throws its Error.
CheckedNumber FrictionFactor(FrictionFormula formula, CheckedNumber reynolds,
                             CheckedNumber relativeRoughness);

inline constexpr const char* kFrictionUnsettled = "The friction factor does not settle";

// The steps before the velocity, as CheckFlow takes them and the sheet shows them: the
// bore in m, the density in kg/m3, the bore's area in m2 and its relative roughness ε ÷ d.
struct FlowSteps {
    CheckedNumber d;
    CheckedNumber rho;
    CheckedNumber area;
    CheckedNumber relative;
};
FlowSteps FlowStepsOf(const FlowCase& flow, float insideDiameter);

// The flow through a bore of stored inside diameter `insideDiameter` (mm): each step one
// checked extended operation in the order the formulas are written, each result rounded
// once and used on as stored; a fault throws Error.
FlowCheck CheckFlow(const FlowCase& flow, float insideDiameter);

}  // namespace ferrolin
