// Every quantity of a calculation as the program writes it, in SI and in US customary
// units: the property sheet's rows and ferrolin-table's columns are made from this one list.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "properties/numbers/extended.h"
#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"

namespace ferrolin {

enum class Units { Si, Us };

enum class Quantity {
    Wall,
    OutsideDiameter,
    InsideDiameter,
    Radius,
    Mass,
    WaterFilledMass,
    CrossSectionArea,
    OutsideArea,
    InsideArea,
    SectionModulus,
    MomentOfInertia,
    RadiusOfGyration,
    OutsideSurface,
    InsideVolume,
};

// The property sheet's order.
inline constexpr std::array<Quantity, 14> kSheetQuantities = {
    Quantity::Wall,
    Quantity::OutsideDiameter,
    Quantity::InsideDiameter,
    Quantity::Radius,
    Quantity::Mass,
    Quantity::WaterFilledMass,
    Quantity::CrossSectionArea,
    Quantity::OutsideArea,
    Quantity::InsideArea,
    Quantity::SectionModulus,
    Quantity::MomentOfInertia,
    Quantity::RadiusOfGyration,
    Quantity::OutsideSurface,
    Quantity::InsideVolume,
};

// ferrolin-table's order: the window's eleven numbers, then the chart's three.
inline constexpr std::array<Quantity, 14> kTableQuantities = {
    Quantity::Wall,
    Quantity::OutsideDiameter,
    Quantity::InsideDiameter,
    Quantity::Radius,
    Quantity::Mass,
    Quantity::CrossSectionArea,
    Quantity::OutsideArea,
    Quantity::InsideArea,
    Quantity::SectionModulus,
    Quantity::MomentOfInertia,
    Quantity::RadiusOfGyration,
    Quantity::WaterFilledMass,
    Quantity::OutsideSurface,
    Quantity::InsideVolume,
};

// The sheet's name of a quantity: "Wall", "Water-filled mass", ...
std::string_view QuantityName(Quantity quantity);

// Its unit as the sheet shows it, "mm2", "lb/ft", ...
std::string_view UnitOf(Quantity quantity, Units units);

// Its table heading: "Wall (mm)", "Water-filled (lb/ft)", ...
std::string_view TableHeading(Quantity quantity, Units units);

// Its value: the stored single, or for the radius in mm half the inside diameter.
Extended ValueOf(Quantity quantity, Units units, const SectionProperties& p,
                 const ChartQuantities& c);

// Appends the value in the quantity's format: the length format for lengths, areas and
// masses (three decimals for inches and square inches), the scientific one for Z, I, r,
// the surface and the volume.
void AppendQuantityText(std::string& out, Quantity quantity, Units units, Extended value,
                        char decimalSeparator);

std::string QuantityText(Quantity quantity, Units units, const SectionProperties& p,
                         const ChartQuantities& c, char decimalSeparator);

}  // namespace ferrolin
