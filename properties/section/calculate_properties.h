// The section properties of a hollow circular section.
#pragma once

#include <cstdint>

#include "cell_source.h"
#include "material.h"
#include "section_properties.h"

namespace ferrolin {

// Computes the properties of the pipe whose wall thickness is cell (column, row) and whose
// outside diameter is cell (2, row), for the material at materialIndex (0 carbon steel, 1
// stainless steel, anything else carbon steel). Each field of `properties` is stored at its
// own step; on a conversion error or a floating-point fault an Error is thrown, and the
// fields from the failing step on keep their previous values.
void CalculateProperties(const CellSource& table, std::int32_t column, std::int32_t row,
                         int materialIndex, const MaterialDensities& densities,
                         char decimalSeparator, SectionProperties& properties);

// The calculation's own steps for the bending section of a wall `wall` of a pipe of outside
// diameter `outside` (stored singles), each result stored: the inside diameter, then Z and I
// from it. A floating-point fault throws Error.
struct BendingSection {
    float insideDiameter;
    float sectionModulus;
    float momentOfInertia;
};
BendingSection BendingSectionOf(float outside, float wall);

}  // namespace ferrolin
