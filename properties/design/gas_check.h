// What a gas flow does in a bore of a line: the outlet pressure of the complete isothermal
// flow equation, the velocities at both ends, the isothermal Mach number, the erosional
// velocity, and whether the bore chokes before the line's end. Along an isothermal line the
// Reynolds number and so the friction factor stay the same; the density falls with the
// pressure and the velocity rises.
//
// Sources, in SI: pressures absolute in Pa, G the mass flux in kg/(m2·s), K = Z·R·T/M in
// m2/s2, C = f·L/d (dimensionless).
// - The complete isothermal flow equation of a gas of constant Z in a bore of constant area:
//   P1² − P2² = G²·K·(C + 2·ln(P1/P2)); A. H. Shapiro, The Dynamics and Thermodynamics of
//   Compressible Fluid Flow, vol. 1, Ronald Press, 1953, chapter 6. The flow chokes where the
//   outlet's isothermal Mach number v2/√K reaches 1, at r = P2/P1 with r²·(C + 1 − ln r²) =
//   1, where Gmax² = (P1² − (r·P1)²)/(K·(C − 2·ln r)).
// - The erosional velocity of API RP 14E, 5th edition (1991), 2.5: Ve = C/√ρ, Ve in ft/s, ρ
//   the gas's density in lb/ft3, C 100 for continuous service.
// - Standard volumes at 101.325 kPa: Nm3 at 0 °C, Sm3 at 15 °C (ISO 13443), scf at 60 °F.
#pragma once

#include <optional>

#include "flow_case.h"
#include "flow_check.h"
#include "properties/numbers/unit_definitions.h"

namespace ferrolin {

// The gas constant, J/(mol·K), and the pressure of the standard volumes, Pa.
inline constexpr CheckedNumber kGasConstant{8.31446261815324L};
inline constexpr CheckedNumber kStandardPressure{101325};
// The temperatures of the standard volumes, K: 0 °C (Nm3), 15 °C (Sm3); 60 °F (scf) is
// 519.67 ÷ 1.8.
inline constexpr CheckedNumber kNormalTemperature = kZeroCelsius;
inline constexpr CheckedNumber kStandardTemperature{288.15L};
inline constexpr CheckedNumber kRankineOf60Fahrenheit{519.67L};

// The mass flow, kg/s, of a standard volume flow `volume` (m3/s at 101 325 Pa and
// `temperature` K) of a gas of molar mass `molarMass` (kg/mol): Qs × 101325 × M ÷ (R × Ts).
CheckedNumber MassFlowOfStandardVolume(CheckedNumber volume, CheckedNumber temperature,
                                       CheckedNumber molarMass);

// The case as the check takes it, every input a single after its conversion: the mass flow
// in kg/s, pressures absolute in Pa, the temperature in K, the molar mass in kg/mol, the
// viscosity in Pa·s, the length in m, the roughness in mm, velocities in m/s.
struct GasCase {
    float massFlow = 0;         // ṁ
    float inletPressure = 0;    // P1
    float temperature = 0;      // T
    float molarMass = 0;        // M
    float compressibility = 1;  // Z
    float viscosity = 0;        // μ
    float length = 0;           // L
    float roughness = 0;        // ε
    FrictionFormula friction = FrictionFormula::Colebrook;
    std::optional<float> minOutletPressure;  // Pa
    std::optional<float> maxDropPercent;     // % of P1
    std::optional<float> maxDropPerLength;   // Pa/m
    std::optional<float> maxVelocity;        // at the outlet
    std::optional<float> erosionalC;         // API RP 14E's C: 100 for continuous service
    // The flow rate's unit as it was given, in which the sheet gives the largest flow.
    DesignUnit flowUnit = DesignUnit::KilogramPerHour;

    // A limit or C given: the table shows whether the bore keeps within them.
    bool HasLimit() const {
        return minOutletPressure || maxDropPercent || maxDropPerLength || maxVelocity || erosionalC;
    }

    bool operator==(const GasCase&) const = default;
};

// The square u = r² of the outlet pressure ratio r at which a line of C = f × L ÷ d chokes
// (the outlet's isothermal Mach number reaches 1): the root in 0 < u < 1 of
// u × (C + 1 − ln u) = 1, which rises with u.
CheckedNumber ChokeRatioSquared(CheckedNumber C);

// The outlet pressure P2 in [r·P1, P1] of a mass flux `G` (kg/(m2·s)) with K = Z·R·T ÷ M
// (m2/s2) over a line of `C`, from `P1`, where F(P2) = P1² − P2² − G²·K·(C + 2 ln(P1 ÷ P2))
// is 0; `u` is ChokeRatioSquared(C). None where the bore chokes: G above the most it passes,
// Gmax² = (P1² − (r·P1)²) ÷ (K × (C − 2 ln r)), or F(r·P1) < 0 by rounding.
std::optional<CheckedNumber> OutletPressure(CheckedNumber G, CheckedNumber K, CheckedNumber C,
                                            CheckedNumber P1, CheckedNumber u);

// The steps a gas check carries, as the sheet shows them: the bore in m, its area in m2,
// the mass flux, K = Z·R·T ÷ M and the bore's relative roughness.
struct GasSteps {
    CheckedNumber d;
    CheckedNumber area;
    CheckedNumber G;
    CheckedNumber K;
    CheckedNumber relative;
};
GasSteps GasStepsOf(const GasCase& gas, float insideDiameter);

// A gas line's outlet, every figure a stored single.
struct GasOutlet {
    float pressure = 0;                      // P2, Pa
    float drop = 0;                          // P1 − P2, Pa
    float dropPercent = 0;                   // (P1 − P2) ÷ P1 × 100
    float dropPerLength = 0;                 // (P1 − P2) ÷ L, Pa/m
    float velocity = 0;                      // v2 = G·K ÷ P2
    float mach = 0;                          // v2 ÷ √K
    std::optional<float> erosionalVelocity;  // with C: C ÷ √(ρ2 in lb/ft3) ft/s, in m/s
};

// What the window and the sheet say of a bore the gas chokes in.
inline constexpr const char* kChokedWords =
    "Choked: the flow cannot pass this bore over this length";

// The largest mass flow, kg/s, that a bore of stored inside diameter `insideDiameter` (mm)
// passes over the line: the flow at which it just chokes, Gmax² = (P1² − u·P1²) ÷ (K·(C −
// ln u)) × A², its friction factor taken at that flow's own Reynolds number (a smaller flow
// has a larger f), found by the fixed point of that rule to a relative 1e-9; none where the
// search does not settle. A fault of the arithmetic throws its Error.
std::optional<CheckedNumber> LargestMassFlow(const GasCase& gas, float insideDiameter);

// The check of one bore, every output a stored single.
struct GasCheck {
    float reynolds = 0;
    float friction = 0;  // 0 beyond the friction formulas
    FlowRegime regime = FlowRegime::Turbulent;
    bool beyondFriction = false;
    float chokePressure = 0;  // r·P1, Pa: the outlet pressure at which the bore chokes
    bool choked = false;
    // v1 = G·K ÷ P1, m/s, which no outlet bears on: a bore that chokes has it too; none
    // beyond the friction formulas.
    std::optional<float> inletVelocity;
    // The outlet's, none where the bore chokes or is beyond the friction formulas.
    std::optional<GasOutlet> outlet;
    // Whether the bore passes: it does not choke and keeps within every limit given.
    bool fits = false;
};

// The gas flow through a bore of stored inside diameter `insideDiameter` (mm): each step one
// checked extended operation in the order the formulas are written, each result rounded
// once and used on as stored; a fault throws Error.
GasCheck CheckGas(const GasCase& gas, float insideDiameter);

}  // namespace ferrolin
