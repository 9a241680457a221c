#include "quantity_texts.h"

#include "properties/numbers/number_formats.h"

namespace ferrolin {
namespace {

enum class Format { Length, FineLength, Scientific };

struct QuantityInfo {
    std::string_view name;
    std::string_view siUnit;
    std::string_view usUnit;
    std::string_view siHeading;
    std::string_view usHeading;
    Format siFormat;
    Format usFormat;
};

// By the order of Quantity.
constexpr std::array<QuantityInfo, 14> kQuantities = {{
    {"Wall", "mm", "in", "Wall (mm)", "Wall (in)", Format::Length, Format::FineLength},
    {"OD", "mm", "in", "OD (mm)", "OD (in)", Format::Length, Format::FineLength},
    {"ID", "mm", "in", "ID (mm)", "ID (in)", Format::Length, Format::FineLength},
    {"Radius", "mm", "in", "Radius (mm)", "Radius (in)", Format::Length, Format::FineLength},
    {"Mass", "kg/m", "lb/ft", "Mass (kg/m)", "Mass (lb/ft)", Format::Length, Format::Length},
    {"Water-filled mass", "kg/m", "lb/ft", "Water-filled (kg/m)", "Water-filled (lb/ft)",
     Format::Length, Format::Length},
    {"CSA", "mm2", "in2", "CSA (mm2)", "CSA (in2)", Format::Length, Format::FineLength},
    {"OD area", "mm2", "in2", "OD area (mm2)", "OD area (in2)", Format::Length, Format::FineLength},
    {"ID area", "mm2", "in2", "ID area (mm2)", "ID area (in2)", Format::Length, Format::FineLength},
    {"Z", "mm3", "in3", "Z (mm3)", "Z (in3)", Format::Scientific, Format::Scientific},
    {"I", "mm4", "in4", "I (mm4)", "I (in4)", Format::Scientific, Format::Scientific},
    {"r", "mm", "in", "r (mm)", "r (in)", Format::Scientific, Format::Scientific},
    {"Surface", "m2/m", "ft2/ft", "Surface (m2/m)", "Surface (ft2/ft)", Format::Scientific,
     Format::Scientific},
    {"Volume", "L/m", "gal/ft", "Volume (L/m)", "Volume (gal/ft)", Format::Scientific,
     Format::Scientific},
}};

const QuantityInfo& InfoOf(Quantity quantity) {
    return kQuantities[static_cast<std::size_t>(quantity)];
}

Extended SiValueOf(Quantity quantity, const SectionProperties& p, const ChartQuantities& c) {
    switch (quantity) {
        case Quantity::Wall:
            return p.WallThickness;
        case Quantity::OutsideDiameter:
            return p.OutsideDiameter;
        case Quantity::InsideDiameter:
            return p.InsideDiameter;
        case Quantity::Radius:
            return Radius(p);
        case Quantity::Mass:
            return p.MassPerMetre;
        case Quantity::WaterFilledMass:
            return c.WaterFilledMass;
        case Quantity::CrossSectionArea:
            return p.CrossSectionArea;
        case Quantity::OutsideArea:
            return p.OutsideArea;
        case Quantity::InsideArea:
            return p.InsideArea;
        case Quantity::SectionModulus:
            return p.SectionModulus;
        case Quantity::MomentOfInertia:
            return p.MomentOfInertia;
        case Quantity::RadiusOfGyration:
            return p.RadiusOfGyration;
        case Quantity::OutsideSurface:
            return c.OutsideSurface;
        case Quantity::InsideVolume:
            return c.InsideVolume;
    }
    return 0;
}

Extended UsValueOf(Quantity quantity, const ChartQuantities& c) {
    switch (quantity) {
        case Quantity::Wall:
            return c.WallInches;
        case Quantity::OutsideDiameter:
            return c.OutsideDiameterInches;
        case Quantity::InsideDiameter:
            return c.InsideDiameterInches;
        case Quantity::Radius:
            return c.RadiusInches;
        case Quantity::Mass:
            return c.MassPoundsPerFoot;
        case Quantity::WaterFilledMass:
            return c.WaterFilledPoundsPerFoot;
        case Quantity::CrossSectionArea:
            return c.CrossSectionSquareInches;
        case Quantity::OutsideArea:
            return c.OutsideAreaSquareInches;
        case Quantity::InsideArea:
            return c.InsideAreaSquareInches;
        case Quantity::SectionModulus:
            return c.SectionModulusCubicInches;
        case Quantity::MomentOfInertia:
            return c.MomentOfInertiaQuarticInches;
        case Quantity::RadiusOfGyration:
            return c.RadiusOfGyrationInches;
        case Quantity::OutsideSurface:
            return c.OutsideSurfaceSquareFeetPerFoot;
        case Quantity::InsideVolume:
            return c.InsideVolumeGallonsPerFoot;
    }
    return 0;
}

}  // namespace

std::string_view QuantityName(Quantity quantity) { return InfoOf(quantity).name; }

std::string_view UnitOf(Quantity quantity, Units units) {
    return units == Units::Si ? InfoOf(quantity).siUnit : InfoOf(quantity).usUnit;
}

std::string_view TableHeading(Quantity quantity, Units units) {
    return units == Units::Si ? InfoOf(quantity).siHeading : InfoOf(quantity).usHeading;
}

Extended ValueOf(Quantity quantity, Units units, const SectionProperties& p,
                 const ChartQuantities& c) {
    return units == Units::Si ? SiValueOf(quantity, p, c) : UsValueOf(quantity, c);
}

void AppendQuantityText(std::string& out, Quantity quantity, Units units, Extended value,
                        char decimalSeparator) {
    const QuantityInfo& info = InfoOf(quantity);
    switch (units == Units::Si ? info.siFormat : info.usFormat) {
        case Format::Length:
            AppendLengthFormat(out, value, decimalSeparator);
            break;
        case Format::FineLength:
            AppendFineLengthFormat(out, value, decimalSeparator);
            break;
        case Format::Scientific:
            AppendScientificFormat(out, value, decimalSeparator);
            break;
    }
}

std::string QuantityText(Quantity quantity, Units units, const SectionProperties& p,
                         const ChartQuantities& c, char decimalSeparator) {
    std::string text;
    AppendQuantityText(text, quantity, units, ValueOf(quantity, units, p, c), decimalSeparator);
    return text;
}

}  // namespace ferrolin
