#include "calculate_properties.h"

#include <string>

#include "properties/numbers/checked_number.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {
namespace {

// The fourth power formed by squaring twice, each product rounded to extended.
CheckedNumber FourthPower(CheckedNumber x) {
    const CheckedNumber square = x * x;
    return square * square;
}

std::string StoredText(std::string_view cell) {
    return std::string(cell.substr(0, kMaxStoredText));
}

// Inlined: called, each passes its extended arguments through memory, which made the
// whole calculation some 40 % slower in bench_core.
[[gnu::always_inline]] inline float InsideDiameterOf(CheckedNumber D, CheckedNumber t) {
    return Single(D - 2 * t);
}

// Z and I from the stored outside and inside diameters.
[[gnu::always_inline]] inline float SectionModulusOf(CheckedNumber D, CheckedNumber d) {
    return Single((FourthPower(D) - FourthPower(d)) * (kPiNumber / (32 * D)));
}
[[gnu::always_inline]] inline float MomentOfInertiaOf(CheckedNumber D, CheckedNumber d) {
    return Single((FourthPower(D) - FourthPower(d)) * kPiOver64Number);
}

}  // namespace

BendingSection BendingSectionOf(float outside, float wall) {
    const CheckedNumber D = Stored(outside);
    BendingSection section{};
    section.insideDiameter = InsideDiameterOf(D, Stored(wall));
    const CheckedNumber d = Stored(section.insideDiameter);
    section.sectionModulus = SectionModulusOf(D, d);
    section.momentOfInertia = MomentOfInertiaOf(D, d);
    return section;
}

void CalculateProperties(const CellSource& table, std::int32_t column, std::int32_t row,
                         int materialIndex, const MaterialDensities& densities,
                         char decimalSeparator, SectionProperties& properties) {
    SectionProperties& p = properties;

    p.Density = Material(materialIndex).DensityIn(densities);
    p.WallThickness = checked::ToSingle(TextToNumber(table.Cell(column, row), decimalSeparator));
    p.OutsideDiameter =
        checked::ToSingle(TextToNumber(table.Cell(kOutsideDiameterColumn, row), decimalSeparator));

    const CheckedNumber t = Stored(p.WallThickness);
    const CheckedNumber D = Stored(p.OutsideDiameter);
    const CheckedNumber density = Stored(p.Density);
    const CheckedNumber pi = kPiNumber;
    p.InsideDiameter = InsideDiameterOf(D, t);

    // The wall's area (D - t) * pi * t, times one metre and the density.
    p.MassPerMetre = Single((D - t) * pi * t * 1000 * density);

    // The inside diameter afresh in extended, not the stored single.
    const CheckedNumber e = D - 2 * t;
    p.InsideArea = Single(e * e * pi / 4);
    p.OutsideArea = Single(D * D * pi / 4);
    p.CrossSectionArea = Single(Stored(p.OutsideArea) - Stored(p.InsideArea));

    const CheckedNumber d = Stored(p.InsideDiameter);
    p.SectionModulus = SectionModulusOf(D, d);
    p.MomentOfInertia = MomentOfInertiaOf(D, d);
    p.RadiusOfGyration = Single(Sqrt(Stored(p.MomentOfInertia) / Stored(p.CrossSectionArea)));

    p.SizeText = StoredText(table.Cell(kSizeColumn, row));
    p.ClassText = StoredText(table.Cell(column, kHeadingRow));
    p.BoreText = StoredText(table.Cell(kBoreColumn, row));
}

}  // namespace ferrolin
