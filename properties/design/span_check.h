// What a pipe carries between its supports, and how far apart they may stand: the load
// per length and the spans that keep the bending stress and the sag within the case's limits.
#pragma once

#include <optional>

#include "load_case.h"
#include "properties/numbers/checked_number.h"
#include "properties/section/section_properties.h"

namespace ferrolin {

// What the span check reads of a cell: its stored section singles.
struct SpanSection {
    float outsideDiameter;
    float wall;
    float massPerMetre;
    float insideArea;
    float sectionModulus;
    float momentOfInertia;
};

// The section singles of a calculated cell.
SpanSection SpanSectionOf(const SectionProperties& p);

// The check of one cell, every output a stored single.
struct SpanCheck {
    float load = 0;  // kg/m: the pipe, its contents, its insulation and the other load
    // In m; none where the pipe weighs nothing, no wall is left after the section
    // allowance, or a radicand is negative (a wall thicker than half the diameter).
    std::optional<float> spanByStress;
    std::optional<float> spanBySag;
    std::optional<float> span;  // the smaller of the two
    // With a spacing: whether the span reaches it; none without a spacing or a span.
    std::optional<bool> reaches;
};

// The beam of a support model: M = wL² / k, δ = c·wL⁴ / 384EI.
struct SpanBeam {
    int momentDivisor;  // k
    int sagFactor;      // c
};
SpanBeam BeamOf(SpanModel model);

inline constexpr CheckedNumber kStandardGravity{9.80665L};  // m/s2

// The steps before the spans, as CheckSpan takes them and the sheet shows them: the load's
// parts in kg/m, the load per length in N/mm, and the section the spans bend (the wall
// less the section allowance, and its Z and I).
struct SpanSteps {
    CheckedNumber contents;    // the contents' mass per length
    CheckedNumber insulation;  // the insulation's
    float load = 0;            // the stored load, kg/m
    CheckedNumber q;           // N/mm
    float wall = 0;
    float sectionModulus = 0;
    float momentOfInertia = 0;
};
SpanSteps SpanStepsOf(const LoadCase& load, const SpanSection& section);

// Every operation one checked extended operation in the order the formulas are written,
// intermediates extended, each output rounded once; a fault throws Error with the section
// calculation's messages.
SpanCheck CheckSpan(const LoadCase& load, const SpanSection& section);

}  // namespace ferrolin
