/*
 * Finds the load a pipe carries per length and the distances at which its bending stress and its
 * sag reach the case's limits. SpanStepsOf prepares the load and the section that bends; CheckSpan
 * combines them with the beam's factors and takes the shorter span. Where no span can be given,
 * the load is still returned.
 */
#include "span_check.h"

#include <algorithm>

#include "properties/numbers/checked_number.h"
#include "properties/section/calculate_properties.h"

namespace ferrolin {
SpanBeam BeamOf(SpanModel model) {
    // Both sag formulas share the 384, so under the same load a fixed span sags a fifth as much as
    // a simple one.
    return model == SpanModel::Fixed ? SpanBeam{12, 1} : SpanBeam{8, 5};
}

SpanSection SpanSectionOf(const SectionProperties& p) {
    return {p.OutsideDiameter, p.WallThickness,  p.MassPerMetre,
            p.InsideArea,      p.SectionModulus, p.MomentOfInertia};
}

SpanSteps SpanStepsOf(const LoadCase& load, const SpanSection& cell) {
    const CheckedNumber D = Stored(cell.outsideDiameter);
    const CheckedNumber pi = kPiNumber;

    // The contents as the water-filled mass takes its water, so that the default case's load
    // is that mass to the bit.
    SpanSteps steps;
    // The 1000 is the millimetres in a metre: mm2 times kg/mm3 becomes kg per metre.
    steps.contents = Stored(cell.insideArea) * 1000 * Stored(load.contents);
    const CheckedNumber Do = D + 2 * Stored(load.insulation);
    steps.insulation = ((Do * Do) - (D * D)) * pi / 4 * 1000 * Stored(load.insulationDensity);
    steps.load = Single(Stored(cell.massPerMetre) + steps.contents + steps.insulation +
                        Stored(load.otherLoad));
    // Starts from the rounded load, so the spans follow from the very figure that is reported.
    steps.q = Stored(steps.load) * kStandardGravity / 1000;  // N/mm

    // The section for the spans, Z and I: the wall less the allowance, by the section's own
    // steps.
    steps.sectionModulus = cell.sectionModulus;
    steps.momentOfInertia = cell.momentOfInertia;
    steps.wall = cell.wall;
    if (load.sectionAllowance != 0) {
        steps.wall = Single(Stored(cell.wall) - Stored(load.sectionAllowance));
        // When the allowance takes the whole wall, the modulus and inertia stay those of the full
        // section; check `wall` before using them, as CheckSpan does.
        if (steps.wall > 0) {
            const BendingSection section = BendingSectionOf(cell.outsideDiameter, steps.wall);
            steps.sectionModulus = section.sectionModulus;
            steps.momentOfInertia = section.momentOfInertia;
        }
    }
    return steps;
}

SpanCheck CheckSpan(const LoadCase& load, const SpanSection& cell) {
    const SpanSteps steps = SpanStepsOf(load, cell);
    SpanCheck check;
    check.load = steps.load;
    const CheckedNumber q = steps.q;
    const float Z = steps.sectionModulus;
    const float I = steps.momentOfInertia;
    // This also keeps a zero `q` from becoming the divisor below.
    if (!(q > CheckedNumber(0)) || !(steps.wall > 0)) {
        return check;
    }
    const SpanBeam beam = BeamOf(load.model);
    const CheckedNumber k(beam.momentDivisor);
    const CheckedNumber c(beam.sagFactor);
    const CheckedNumber Sb = Stored(load.bendingStress);
    const CheckedNumber E = Stored(load.elasticModulus);
    const CheckedNumber δ = Stored(load.sag);
    // L from M = wL²/k reaching Sb·Z, and from the sag c·wL⁴/384EI reaching δ.
    const CheckedNumber stressRadicand = k * Stored(Z) * Sb / q;
    const CheckedNumber sagRadicand = δ * 384 * E * Stored(I) / (c * q);
    if (stressRadicand < CheckedNumber(0) || sagRadicand < CheckedNumber(0)) {
        return check;
    }
    check.spanByStress = Single(Sqrt(stressRadicand) / 1000);
    // Sag grows with the fourth power of the span, hence two square roots: a radicand of 1e16
    // gives 10000 mm, or 10 m.
    check.spanBySag = Single(Sqrt(Sqrt(sagRadicand)) / 1000);
    check.span = std::min(*check.spanByStress, *check.spanBySag);
    if (load.spacing) {
        check.reaches = *check.span >= *load.spacing;
    }
    return check;
}

}  // namespace ferrolin
