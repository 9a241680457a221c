#include "chart_quantities.h"

#include "properties/numbers/checked_number.h"
#include "properties/numbers/unit_definitions.h"

namespace ferrolin {
namespace {

// The exact definitions of the US units, each as the nearest extended number; the
// others are in properties/numbers/unit_definitions.h.
constexpr CheckedNumber kCubicMillimetresPerCubicInch{16387.064L};
constexpr CheckedNumber kQuarticMillimetresPerQuarticInch{416231.4256L};
constexpr CheckedNumber kSquareMetresPerSquareFoot{0.09290304L};
constexpr CheckedNumber kLitresPerGallon{3.785411784L};

float Inches(CheckedNumber millimetres) { return Single(millimetres / kMillimetresPerInch); }

// A quantity per metre as the same quantity per foot, in `perUnit` of its SI unit.
float PerFoot(float perMetre, CheckedNumber perUnit) {
    return Single(Stored(perMetre) * kMetresPerFoot / perUnit);
}

}  // namespace

ChartQuantities CalculateChartQuantities(const SectionProperties& p, float waterDensity) {
    ChartQuantities c;
    // The water in one metre of pipe: the inside area times 1000 mm, times its density.
    c.WaterFilledMass =
        Single(Stored(p.MassPerMetre) + Stored(p.InsideArea) * 1000 * Stored(waterDensity));
    c.OutsideSurface = Single(kPiNumber * Stored(p.OutsideDiameter) / 1000);
    c.InsideVolume = Single(Stored(p.InsideArea) / 1000);

    c.WallInches = Inches(Stored(p.WallThickness));
    c.OutsideDiameterInches = Inches(Stored(p.OutsideDiameter));
    c.InsideDiameterInches = Inches(Stored(p.InsideDiameter));
    c.RadiusInches = Inches(CheckedNumber(Radius(p)));
    c.MassPoundsPerFoot = PerFoot(p.MassPerMetre, kKilogramsPerPound);
    c.CrossSectionSquareInches =
        Single(Stored(p.CrossSectionArea) / kSquareMillimetresPerSquareInch);
    c.OutsideAreaSquareInches = Single(Stored(p.OutsideArea) / kSquareMillimetresPerSquareInch);
    c.InsideAreaSquareInches = Single(Stored(p.InsideArea) / kSquareMillimetresPerSquareInch);
    c.SectionModulusCubicInches = Single(Stored(p.SectionModulus) / kCubicMillimetresPerCubicInch);
    c.MomentOfInertiaQuarticInches =
        Single(Stored(p.MomentOfInertia) / kQuarticMillimetresPerQuarticInch);
    c.RadiusOfGyrationInches = Inches(Stored(p.RadiusOfGyration));
    c.WaterFilledPoundsPerFoot = PerFoot(c.WaterFilledMass, kKilogramsPerPound);
    c.OutsideSurfaceSquareFeetPerFoot = PerFoot(c.OutsideSurface, kSquareMetresPerSquareFoot);
    c.InsideVolumeGallonsPerFoot = PerFoot(c.InsideVolume, kLitresPerGallon);
    return c;
}

}  // namespace ferrolin
