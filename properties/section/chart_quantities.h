// What a pipe chart shows beyond the section properties: the water-filled mass, the outside
// surface and the inside volume per length, and every figure in US customary units.
#pragma once

#include "section_properties.h"

namespace ferrolin {

// The density of water in kg/mm3 where the settings file names none.
inline constexpr float kDefaultWaterDensity = 0.000001f;

// Each a single, from the stored singles of a calculation: kg/m, m2/m and L/m, then in,
// lb/ft, in2, in3, in4, ft2/ft and US gallons per foot.
struct ChartQuantities {
    float WaterFilledMass = 0;
    float OutsideSurface = 0;
    float InsideVolume = 0;

    float WallInches = 0;
    float OutsideDiameterInches = 0;
    float InsideDiameterInches = 0;
    float RadiusInches = 0;
    float MassPoundsPerFoot = 0;
    float CrossSectionSquareInches = 0;
    float OutsideAreaSquareInches = 0;
    float InsideAreaSquareInches = 0;
    float SectionModulusCubicInches = 0;
    float MomentOfInertiaQuarticInches = 0;
    float RadiusOfGyrationInches = 0;
    float WaterFilledPoundsPerFoot = 0;
    float OutsideSurfaceSquareFeetPerFoot = 0;
    float InsideVolumeGallonsPerFoot = 0;

    bool operator==(const ChartQuantities&) const = default;
};

// The chart's quantities of the calculation `p`, with water of `waterDensity` kg/mm3.
// Every operation is done in extended precision and each result rounded once to a single;
// a floating-point fault throws Error.
ChartQuantities CalculateChartQuantities(const SectionProperties& p, float waterDensity);

}  // namespace ferrolin
