/*
 * Writes the gas check's part of the calculation sheet: GasSummary gives one line with a verdict,
 * GasDetail the inputs and the working from mass flux to outlet velocity. Both take the finished
 * results from the SheetContext and dereference them directly, so they may be called only when the
 * gas check ran. The working can end early, at a fault, beyond the friction formulas or at a
 * choked bore, and the outlet is read only after those cases are ruled out. For a choked bore
 * LargestFlowLine adds the flow that would just pass.
 */
#include <array>
#include <charconv>
#include <exception>

#include "errors/error_message.h"
#include "properties/design/gas_case.h"
#include "properties/design/gas_check.h"
#include "properties/numbers/number_formats.h"
#include "properties/numbers/unit_definitions.h"
#include "sheet_parts.h"

// The gas check on the sheet: the complete isothermal flow equation, its inputs, the mass
// flux, Reynolds, the friction factor, the choke, the outlet pressure, the velocities, the
// isothermal Mach number, the erosional velocity and the limits.
namespace ferrolin {
namespace {

// The largest flow a choked bore passes over the line, in the unit the flow was given in;
// where the search does not settle or faults, the sheet says so in its place.
void LargestFlowLine(SheetWriter& out, const SheetContext& s, const GasCase& gas,
                     float insideDiameter) {
    constexpr const char* kLargest = "  The largest flow the bore passes over this length: ";
    // This wording stands when LargestMassFlow returns nothing; an exception replaces it with its
    // own message. Either way the last line of the function is reached and the sheet is still
    // completed.
    std::string why = "the search for it does not settle";
    try {
        if (const std::optional<CheckedNumber> largest = LargestMassFlow(gas, insideDiameter)) {
            // The search works in mass flow. The molar mass is passed along because turning a mass
            // into a standard volume depends on the gas.
            const CheckedNumber rate = FlowRateIn(*largest, gas.flowUnit, gas.molarMass);
            out.Wrapped(kLargest + s.Ratio(rate, 1) + " " + std::string(UnitText(gas.flowUnit)) +
                            ", where it just chokes, its f taken at that flow's Reynolds number",
                        4);
            return;
        }
    } catch (const std::exception& error) {
        why = MessageOf(error);
    }
    out.Wrapped(kLargest + std::string("not worked out: ") + WithFullStop(why), 4);
}

// R as the check takes it, all its fourteen decimals, in the sheet's separator.
std::string GasConstantText(char separator) {
    // R needs 16 characters here: one digit, the point and fourteen decimals, so 32 leaves room.
    // to_chars adds no terminating zero, which is why the string is built from result.ptr. It also
    // writes a point in every locale, so the separator is put in afterwards.
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), kGasConstant.Value(),
                                      std::chars_format::fixed, 14);
    return WithDecimalSeparator(std::string(text.data(), result.ptr), separator);
}

struct GasInputText {
    GasInput input;
    std::string_view symbol;
    std::string_view unit;  // the stored value's
};

// Inputs are printed in this order, in the units of the stored values. Z and the erosional C have
// an empty unit text. The pressure drop limit has no row, because its unit depends on which of two
// fields holds it.
constexpr GasInputText kGasTexts[] = {
    {GasInput::FlowRate, "ṁ", "kg/s"},      {GasInput::InletPressure, "P1", "Pa"},
    {GasInput::Temperature, "T", "K"},      {GasInput::MolarMass, "M", "kg/mol"},
    {GasInput::Compressibility, "Z", ""},   {GasInput::Viscosity, "μ", "Pa·s"},
    {GasInput::Length, "L", "m"},           {GasInput::MinOutletPressure, "P2min", "Pa"},
    {GasInput::MaxVelocity, "vmax", "m/s"}, {GasInput::ErosionalC, "C", ""},
};

// An optional input that was not given comes back empty, and GasDetail then skips its line.
std::optional<float> StoredValue(const GasCase& gas, GasInput input) {
    switch (input) {
        case GasInput::FlowRate:
            return gas.massFlow;
        case GasInput::InletPressure:
            return gas.inletPressure;
        case GasInput::Temperature:
            return gas.temperature;
        case GasInput::MolarMass:
            return gas.molarMass;
        case GasInput::Compressibility:
            return gas.compressibility;
        case GasInput::Viscosity:
            return gas.viscosity;
        case GasInput::Length:
            return gas.length;
        case GasInput::MinOutletPressure:
            return gas.minOutletPressure;
        case GasInput::MaxVelocity:
            return gas.maxVelocity;
        case GasInput::ErosionalC:
            return gas.erosionalC;
        case GasInput::MaxDrop:
            break;  // its field is its unit's: written apart
    }
    return std::nullopt;
}

}  // namespace

Verdict GasSummary(SheetWriter& out, const SheetContext& s) {
    const GasResults& results = *s.cases.results.Of<CheckKind::Gas>();
    if (!results.check) {
        return FaultSummary(out, "Gas", results.why);
    }
    const GasCheck& check = *results.check;
    std::string figures;
    // The order of these tests guards the dereference of check.outlet: beyond the friction
    // formulas or with a choked bore there is no outlet state to quote.
    if (check.beyondFriction) {
        figures = "beyond the friction formulas, no outlet pressure";
    } else if (check.choked) {
        figures = std::string(kChokedWords);
    } else {
        figures = "outlet " + s.Result("Outlet pressure") + ", drop " + s.Result("Drop") +
                  "; outlet velocity " + s.Result("Outlet velocity") + ", isothermal Mach " +
                  s.Result("Isothermal Mach");
        if (check.outlet->erosionalVelocity) {
            figures += ", erosional velocity " + s.Result("Erosional velocity");
        }
    }
    // fits is a plain yes or no here, unlike the flow check's, so this summary returns Pass or
    // Fail whenever the check has a result, and never None.
    const Verdict verdict = check.fits ? Verdict::Pass : Verdict::Fail;
    SummaryLine(out, "Gas", figures, verdict);
    return verdict;
}

void GasDetail(SheetWriter& out, const SheetContext& s) {
    const GasCase& gas = *s.cases.set.Of<CheckKind::Gas>();
    out.Heading("GAS FLOW: the complete isothermal flow equation, friction factor by " +
                std::string(RowOf(gas.friction).name));
    out.Wrapped("  P1² − P2² = G²·K·(C + 2·ln(P1/P2)), K = Z·R·T/M, C = f·L/d", 4);
    for (const GasInputText& input : kGasTexts) {
        if (const std::optional<float> value = StoredValue(gas, input.input)) {
            InputLine(out, input.symbol, InfoOf(input.input).name, s.Input(*value), input.unit,
                      SourceOf(s.cases.sources, input.input));
        }
    }
    // The drop limit lives in two separate fields, a percentage of the inlet pressure and a value
    // per metre. Each has its own line under the same symbol, told apart by the unit.
    if (gas.maxDropPercent) {
        InputLine(out, "Δpmax", InfoOf(GasInput::MaxDrop).name, s.Input(*gas.maxDropPercent),
                  "% of P1", SourceOf(s.cases.sources, GasInput::MaxDrop));
    }
    if (gas.maxDropPerLength) {
        InputLine(out, "Δpmax", InfoOf(GasInput::MaxDrop).name, s.Input(*gas.maxDropPerLength),
                  "Pa/m", SourceOf(s.cases.sources, GasInput::MaxDrop));
    }
    // The roughness is described by FlowInput, not GasInput, so its name and source are looked up
    // there and it cannot be a row of kGasTexts.
    InputLine(out, "ε", InfoOf(FlowInput::Roughness).name, s.Input(gas.roughness), "mm",
              SourceOf(s.cases.sources, FlowInput::Roughness));
    const SectionProperties& p = s.subject.section;
    InputLine(out, "ID", "Inside diameter", s.Length(Stored(p.InsideDiameter)), "mm",
              "the section");
    if (!s.cases.results.Of<CheckKind::Gas>()->check) {
        out.Wrapped("  No result: " + s.cases.results.Of<CheckKind::Gas>()->why.message, 4);
        return;
    }
    GasSteps steps;
    try {
        steps = GasStepsOf(gas, p.InsideDiameter);
    } catch (const std::exception& error) {
        // The steps are the check's own operations and fault where it did; were they to
        // fault alone, the sheet says their fault, not the check's empty one.
        out.Wrapped("  No result: " + WithFullStop(MessageOf(error)), 4);
        return;
    }
    const GasCheck& check = *s.cases.results.Of<CheckKind::Gas>()->check;
    const std::string d = s.Ratio(steps.d, 5);
    StepLine(out, "d = ID/1000", s.Length(Stored(p.InsideDiameter)) + " / 1000", d + " m");
    const std::string area = s.Scientific(steps.area);
    StepLine(out, "A = π·d²/4", "π × " + d + "² / 4", area + " m2");
    const std::string G = s.Ratio(steps.G, 4);
    // A mass flow of 2 kg/s through 0.01 m2 gives G = 200 kg/(m2·s). G stays the same along a
    // constant bore while the velocity rises, so the later steps are written with G.
    StepLine(out, "G = ṁ/A", s.Input(gas.massFlow) + " / " + area, G + " kg/(m2·s)");
    StepLine(out, "Re = G·d/μ", G + " × " + d + " / " + s.Input(gas.viscosity),
             s.SiResult("Reynolds"), "Reynolds");
    StepLine(out, "ε/d", s.Input(gas.roughness) + " / 1000 / " + d, s.Scientific(steps.relative));
    if (check.beyondFriction) {
        out.Wrapped(
            "  " + BeyondFrictionWhy(gas.friction) + ": no friction factor, no outlet pressure", 4);
        // K, the choke and the outlet steps are skipped, as are the regime and limits lines at the
        // end.
        return;
    }
    FrictionStep(out, s, gas.friction, check.regime);
    const std::string K = s.Ratio(steps.K, 1);
    // For Z = 1, T = 300 K and M = 0.016 kg/mol, K is 8.31446 × 300 / 0.016, about 155896 m2/s2.
    StepLine(out, "K = Z·R·T/M",
             s.Input(gas.compressibility) + " × " + GasConstantText(s.separator) + " × " +
                 s.Input(gas.temperature) + " / " + s.Input(gas.molarMass),
             K + " m2/s2");
    // This C is the friction term of the flow equation, not the erosional constant that the inputs
    // also label C. It is worked out here from the check's friction factor: f = 0.02 over 1000 m
    // of 0.1 m bore gives 200.
    const CheckedNumber C = Stored(check.friction) * Stored(gas.length) / steps.d;
    StepLine(out, "C = f·L/d", s.Input(check.friction) + " × " + s.Input(gas.length) + " / " + d,
             s.Ratio(C, 4));
    // The choke pressure is written before the choked test, so it appears in both outcomes: as the
    // floor of the range searched for P2, or as the reason there is no P2.
    StepLine(out, "r·P1 (the choke, where r²·(C + 1 − ln r²) = 1)", {},
             s.Input(check.chokePressure) + " Pa");
    if (check.choked) {
        out.Wrapped("  " + std::string(kChokedWords) +
                        ": the mass flux is more than the most the bore passes, Gmax² = (P1² − "
                        "(r·P1)²) / (K·(C − 2·ln r)).",
                    4);
        LargestFlowLine(out, s, gas, p.InsideDiameter);
        // Leaving here keeps the dereference of check.outlet below from being reached without an
        // outlet.
        return;
    }
    const GasOutlet& outlet = *check.outlet;
    StepLine(out, "P2", "the root of P1² − P2² − G²·K·(C + 2·ln(P1/P2)) on [r·P1, P1]",
             s.Input(outlet.pressure) + " Pa = " + s.SiResult("Outlet pressure"),
             "Outlet pressure");
    // The drop is taken relative to the inlet: from 1000000 Pa to 900000 Pa it is 10 %.
    StepLine(out, "(P1 − P2)/P1 × 100",
             "(" + s.Input(gas.inletPressure) + " − " + s.Input(outlet.pressure) + ") / " +
                 s.Input(gas.inletPressure) + " × 100",
             s.SiResult("Drop"), "Drop");
    StepLine(out, "(P1 − P2)/L", {},
             DecimalsFormat(outlet.dropPerLength, 2, s.separator) +
                 " Pa/m = " + s.SiResult("Pressure drop"),
             "Pressure drop");
    // Dividing G by the density P/K gives G·K/P. With G = 200 and K = 155896, P1 = 1000000 Pa
    // gives about 31.2 m/s and P2 = 900000 Pa about 34.6 m/s: the gas speeds up as its pressure
    // falls.
    StepLine(out, "v1 = G·K/P1", G + " × " + K + " / " + s.Input(gas.inletPressure),
             s.SiResult("Inlet velocity"), "Inlet velocity");
    StepLine(out, "v2 = G·K/P2", G + " × " + K + " / " + s.Input(outlet.pressure),
             s.SiResult("Outlet velocity"), "Outlet velocity");
    // √K is the isothermal speed of sound. For K = 155896 it is about 394.8 m/s, so an outlet
    // velocity of 34.6 m/s is a Mach number of about 0.088.
    StepLine(out, "v2/√K", {}, s.SiResult("Isothermal Mach"), "Isothermal Mach");
    if (outlet.erosionalVelocity) {
        // Each figure as the check works it, for a checker to follow by hand.
        const CheckedNumber rho2 = Stored(outlet.pressure) / steps.K;
        const CheckedNumber poundsPerCubicFoot =
            rho2 * kCubicMetresPerCubicFoot / kKilogramsPerPound;
        const std::string lbft3 = s.Ratio(poundsPerCubicFoot, 4);
        StepLine(out, "ρ2 = P2/K", s.Input(outlet.pressure) + " / " + K,
                 s.Ratio(rho2, 4) + " kg/m3 = " + lbft3 + " lb/ft3");
        // C belongs to US units, so the density must be in lb/ft3 and the result is in ft/s. At P2
        // = 900000 Pa and K = 155896 the density is 5.77 kg/m3 or 0.3604 lb/ft3, and C = 100 gives
        // 100 / √0.3604, about 166.6 ft/s.
        StepLine(out, "Ve = C/√ρ2", s.Input(*gas.erosionalC) + " / √" + lbft3,
                 s.Ratio(Stored(*gas.erosionalC) / Sqrt(poundsPerCubicFoot), 2) +
                     " ft/s = " + s.SiResult("Erosional velocity"),
                 "Erosional velocity");
    }
    out.Wrapped("  Regime: " + s.SiResult("Regime") + " (" + RegimeBounds() + ")", 4);
    // fits holds a value even when no limit was given, so HasLimit decides whether the sentence
    // about limits is written at all.
    if (gas.HasLimit()) {
        out.Wrapped(std::string("  Within the limits given: ") + (check.fits ? "yes" : "no"), 4);
    }
}

}  // namespace ferrolin
