// What a pipe carries between its supports, and how far apart they may stand: the load
// per length and the spans that keep the bending stress and the sag within the case's limits.
#pragma once

#include <optional>

#include "load_case.h"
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

// Every operation one checked extended operation in the order the formulas are written,
// intermediates extended, each output rounded once; a fault throws Error with the section
// calculation's messages.
SpanCheck CheckSpan(const LoadCase& load, const SpanSection& section);

}  // namespace ferrolin
