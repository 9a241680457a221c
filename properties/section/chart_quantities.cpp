#include "chart_quantities.h"

namespace ferrolin {
namespace {

using namespace checked;

// The exact definitions of the US units, each as the nearest extended number.
constexpr Extended kMillimetresPerInch = 25.4L;
constexpr Extended kMetresPerFoot = 0.3048L;
constexpr Extended kKilogramsPerPound = 0.45359237L;
constexpr Extended kSquareMillimetresPerSquareInch = 645.16L;
constexpr Extended kCubicMillimetresPerCubicInch = 16387.064L;
constexpr Extended kQuarticMillimetresPerQuarticInch = 416231.4256L;
constexpr Extended kSquareMetresPerSquareFoot = 0.09290304L;
constexpr Extended kLitresPerGallon = 3.785411784L;

float Inches(Extended millimetres) { return ToSingle(Div(millimetres, kMillimetresPerInch)); }

// A quantity per metre as the same quantity per foot, in `perUnit` of its SI unit.
float PerFoot(Extended perMetre, Extended perUnit) {
    return ToSingle(Div(Mul(perMetre, kMetresPerFoot), perUnit));
}

}  // namespace

ChartQuantities CalculateChartQuantities(const SectionProperties& p, float waterDensity) {
    ChartQuantities c;
    // The water in one metre of pipe: the inside area times 1000 mm, times its density.
    c.WaterFilledMass = ToSingle(
        Add(p.MassPerMetre, Mul(Mul(static_cast<Extended>(p.InsideArea), 1000), waterDensity)));
    c.OutsideSurface = ToSingle(Div(Mul(kPi, static_cast<Extended>(p.OutsideDiameter)), 1000));
    c.InsideVolume = ToSingle(Div(static_cast<Extended>(p.InsideArea), 1000));

    c.WallInches = Inches(p.WallThickness);
    c.OutsideDiameterInches = Inches(p.OutsideDiameter);
    c.InsideDiameterInches = Inches(p.InsideDiameter);
    c.RadiusInches = Inches(Radius(p));
    c.MassPoundsPerFoot = PerFoot(p.MassPerMetre, kKilogramsPerPound);
    c.CrossSectionSquareInches =
        ToSingle(Div(static_cast<Extended>(p.CrossSectionArea), kSquareMillimetresPerSquareInch));
    c.OutsideAreaSquareInches =
        ToSingle(Div(static_cast<Extended>(p.OutsideArea), kSquareMillimetresPerSquareInch));
    c.InsideAreaSquareInches =
        ToSingle(Div(static_cast<Extended>(p.InsideArea), kSquareMillimetresPerSquareInch));
    c.SectionModulusCubicInches =
        ToSingle(Div(static_cast<Extended>(p.SectionModulus), kCubicMillimetresPerCubicInch));
    c.MomentOfInertiaQuarticInches =
        ToSingle(Div(static_cast<Extended>(p.MomentOfInertia), kQuarticMillimetresPerQuarticInch));
    c.RadiusOfGyrationInches = Inches(p.RadiusOfGyration);
    c.WaterFilledPoundsPerFoot = PerFoot(c.WaterFilledMass, kKilogramsPerPound);
    c.OutsideSurfaceSquareFeetPerFoot = PerFoot(c.OutsideSurface, kSquareMetresPerSquareFoot);
    c.InsideVolumeGallonsPerFoot = PerFoot(c.InsideVolume, kLitresPerGallon);
    return c;
}

}  // namespace ferrolin
