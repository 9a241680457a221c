#include "calculate_properties.h"

#include <string>

#include "properties/numbers/text_to_number.h"

namespace ferrolin {
namespace {

using namespace checked;

// The fourth power formed by squaring twice, each product rounded to extended.
Extended FourthPower(Extended x) {
    const Extended square = Mul(x, x);
    return Mul(square, square);
}

std::string StoredText(std::string_view cell) {
    return std::string(cell.substr(0, kMaxStoredText));
}

}  // namespace

void CalculateProperties(const CellSource& table, std::int32_t column, std::int32_t row,
                         int materialIndex, const MaterialDensities& densities,
                         char decimalSeparator, SectionProperties& properties) {
    SectionProperties& p = properties;

    p.Density = Material(materialIndex).DensityIn(densities);
    p.WallThickness = ToSingle(TextToNumber(table.Cell(column, row), decimalSeparator));
    p.OutsideDiameter =
        ToSingle(TextToNumber(table.Cell(kOutsideDiameterColumn, row), decimalSeparator));

    const Extended t = p.WallThickness;
    const Extended D = p.OutsideDiameter;
    p.InsideDiameter = ToSingle(Sub(D, Mul(2, t)));

    // The wall's area (D - t) * pi * t, times one metre and the density.
    p.MassPerMetre = ToSingle(Mul(Mul(Mul(Mul(Sub(D, t), kPi), t), 1000), p.Density));

    // The inside diameter afresh in extended, not the stored single.
    const Extended e = Sub(D, Mul(2, t));
    p.InsideArea = ToSingle(Div(Mul(Mul(e, e), kPi), 4));
    p.OutsideArea = ToSingle(Div(Mul(Mul(D, D), kPi), 4));
    p.CrossSectionArea =
        ToSingle(Sub(static_cast<Extended>(p.OutsideArea), static_cast<Extended>(p.InsideArea)));

    const Extended d = p.InsideDiameter;
    p.SectionModulus = ToSingle(Mul(Sub(FourthPower(D), FourthPower(d)), Div(kPi, Mul(32, D))));
    p.MomentOfInertia = ToSingle(Mul(Sub(FourthPower(D), FourthPower(d)), kPiOver64));
    p.RadiusOfGyration = ToSingle(Sqrt(
        Div(static_cast<Extended>(p.MomentOfInertia), static_cast<Extended>(p.CrossSectionArea))));

    p.SizeText = StoredText(table.Cell(kSizeColumn, row));
    p.ClassText = StoredText(table.Cell(column, kHeadingRow));
    p.BoreText = StoredText(table.Cell(kBoreColumn, row));
}

}  // namespace ferrolin
