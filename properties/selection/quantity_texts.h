// Every quantity of a calculation as the program writes it, in SI and in US customary
// units. The table of quantities below is the one place a quantity is described: the
// property sheet's rows, ferrolin-table's columns and its help's list of them are made
// from it, so that their texts cannot differ.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "check_traits.h"
#include "properties/numbers/extended.h"
#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"
#include "quantity_row.h"

namespace ferrolin {

namespace quantity_rows {

// The rows of a section and of its chart, which every calculation has.
inline constexpr QuantityRow kSectionRows[] = {
    {Quantity::Wall, kWindow, "Wall", "Wall", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return V::Of(r.section.WallThickness); },
     [](const R& r) { return V::Of(r.chart.WallInches); }},
    {Quantity::OutsideDiameter, kWindow, "OD", "OD", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return V::Of(r.section.OutsideDiameter); },
     [](const R& r) { return V::Of(r.chart.OutsideDiameterInches); }},
    {Quantity::InsideDiameter, kWindow, "ID", "ID", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return V::Of(r.section.InsideDiameter); },
     [](const R& r) { return V::Of(r.chart.InsideDiameterInches); }},
    {Quantity::Radius, kWindow, "Radius", "Radius", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return V::Of(Radius(r.section)); },
     [](const R& r) { return V::Of(r.chart.RadiusInches); }},
    {Quantity::Mass, kWindow, "Mass", "Mass", "", "kg/m", "lb/ft", F::Length, F::Length,
     [](const R& r) { return V::Of(r.section.MassPerMetre); },
     [](const R& r) { return V::Of(r.chart.MassPoundsPerFoot); }},
    {Quantity::WaterFilledMass, kChart, "Water-filled mass", "Water-filled",
     "the mass full of water", "kg/m", "lb/ft", F::Length, F::Length,
     [](const R& r) { return V::Of(r.chart.WaterFilledMass); },
     [](const R& r) { return V::Of(r.chart.WaterFilledPoundsPerFoot); }},
    {Quantity::CrossSectionArea, kWindow, "CSA", "CSA", "", "mm2", "in2", F::Length, F::FineLength,
     [](const R& r) { return V::Of(r.section.CrossSectionArea); },
     [](const R& r) { return V::Of(r.chart.CrossSectionSquareInches); }},
    {Quantity::OutsideArea, kWindow, "OD area", "OD area", "", "mm2", "in2", F::Length,
     F::FineLength, [](const R& r) { return V::Of(r.section.OutsideArea); },
     [](const R& r) { return V::Of(r.chart.OutsideAreaSquareInches); }},
    {Quantity::InsideArea, kWindow, "ID area", "ID area", "", "mm2", "in2", F::Length,
     F::FineLength, [](const R& r) { return V::Of(r.section.InsideArea); },
     [](const R& r) { return V::Of(r.chart.InsideAreaSquareInches); }},
    {Quantity::SectionModulus, kWindow, "Z", "Z", "", "mm3", "in3", F::Scientific, F::Scientific,
     [](const R& r) { return V::Of(r.section.SectionModulus); },
     [](const R& r) { return V::Of(r.chart.SectionModulusCubicInches); }},
    {Quantity::MomentOfInertia, kWindow, "I", "I", "", "mm4", "in4", F::Scientific, F::Scientific,
     [](const R& r) { return V::Of(r.section.MomentOfInertia); },
     [](const R& r) { return V::Of(r.chart.MomentOfInertiaQuarticInches); }},
    {Quantity::RadiusOfGyration, kWindow, "r", "r", "", "mm", "in", F::Scientific, F::Scientific,
     [](const R& r) { return V::Of(r.section.RadiusOfGyration); },
     [](const R& r) { return V::Of(r.chart.RadiusOfGyrationInches); }},
    {Quantity::OutsideSurface, kChart, "Surface", "Surface", "outside, per length", "m2/m",
     "ft2/ft", F::Scientific, F::Scientific,
     [](const R& r) { return V::Of(r.chart.OutsideSurface); },
     [](const R& r) { return V::Of(r.chart.OutsideSurfaceSquareFeetPerFoot); }},
    {Quantity::InsideVolume, kChart, "Volume", "Volume", "inside, per length", "L/m", "gal/ft",
     F::Scientific, F::Scientific, [](const R& r) { return V::Of(r.chart.InsideVolume); },
     [](const R& r) { return V::Of(r.chart.InsideVolumeGallonsPerFoot); }},
};

// The section's rows, then each check's in the check table's order.
template <std::size_t... I>
constexpr auto AllRows(std::index_sequence<I...>) {
    constexpr std::size_t total =
        std::size(kSectionRows) +
        (CheckTraits<static_cast<CheckKind>(I)>::QuantityRows().size() + ...);
    std::array<QuantityRow, total> all{};
    auto next = std::copy(std::begin(kSectionRows), std::end(kSectionRows), all.begin());
    ((next = std::copy(CheckTraits<static_cast<CheckKind>(I)>::QuantityRows().begin(),
                       CheckTraits<static_cast<CheckKind>(I)>::QuantityRows().end(), next)),
     ...);
    return all;
}

// The table of quantities, in the sheet's order: the section's, then each check's. To add a
// quantity: a row in its part (and its name in Quantity), its calculation, its test.
inline constexpr auto kRows = AllRows(std::make_index_sequence<kCheckCount>{});

inline constexpr std::size_t kCount = std::size(kRows);

constexpr bool RowsFollowTheirNames() {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (static_cast<std::size_t>(kRows[i].quantity) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFollowTheirNames(), "each row of the table stands where its Quantity says");

// The groups one after the other, each in the table's order.
constexpr std::array<Quantity, kCount> ByGroup() {
    std::array<Quantity, kCount> order{};
    std::size_t next = 0;
    for (const QuantityGroup group : {kWindow, kChart, kPressure, kSpan, kSpacing, kFlow,
                                      kFlowLimit, kGas, kGasErosional, kGasState, kGasLimit}) {
        for (const QuantityRow& row : kRows) {
            if (row.group == group) {
                order[next++] = row.quantity;
            }
        }
    }
    return order;
}

constexpr std::array<Quantity, kCount> InTableOrder() {
    std::array<Quantity, kCount> order{};
    for (std::size_t i = 0; i < kCount; ++i) {
        order[i] = kRows[i].quantity;
    }
    return order;
}

constexpr std::size_t CountOf(QuantityGroup group) {
    std::size_t count = 0;
    for (const QuantityRow& row : kRows) {
        count += row.group == group ? 1 : 0;
    }
    return count;
}

constexpr bool OfCase(QuantityGroup group) { return group >= kPressure; }

// The cases' rows come last, pressure, span, spacing, flow then its limit, so that both
// orders end in them alike.
constexpr bool CaseRowsLast() {
    const std::size_t cases = CountOf(kPressure) + CountOf(kSpan) + CountOf(kSpacing) +
                              CountOf(kFlow) + CountOf(kFlowLimit) + CountOf(kGas) +
                              CountOf(kGasErosional) + CountOf(kGasState) + CountOf(kGasLimit);
    for (std::size_t i = 0; i < kCount; ++i) {
        const bool ofCase = OfCase(kRows[i].group);
        if (ofCase != (i >= kCount - cases) ||
            (i > 0 && ofCase && kRows[i].group < kRows[i - 1].group)) {
            return false;
        }
    }
    return true;
}
static_assert(CaseRowsLast(), "the cases' rows are the table's last, in their groups' order");

}  // namespace quantity_rows

inline constexpr std::span<const QuantityRow> kQuantityRows = quantity_rows::kRows;

// The property sheet's order: the table's.
inline constexpr std::array<Quantity, quantity_rows::kCount> kSheetQuantities =
    quantity_rows::InTableOrder();

// ferrolin-table's order: the window's eleven numbers, the chart's three, then the design
// check's five, the span check's five and the flow check's six.
inline constexpr std::array<Quantity, quantity_rows::kCount> kTableQuantities =
    quantity_rows::ByGroup();

// Some of the quantities, in an order: a short list held by value.
class QuantityList {
public:
    constexpr void Add(Quantity quantity) { items_[size_++] = quantity; }
    constexpr std::size_t size() const { return size_; }
    constexpr const Quantity* begin() const { return items_.data(); }
    constexpr const Quantity* end() const { return items_.data() + size_; }
    constexpr Quantity operator[](std::size_t i) const { return items_[i]; }

private:
    std::array<Quantity, quantity_rows::kCount> items_{};
    std::size_t size_ = 0;
};

// Of `order`, the quantities shown: a case's only while it is set.
constexpr QuantityList Shown(std::span<const Quantity> order, CaseGroups groups) {
    QuantityList shown;
    for (const Quantity quantity : order) {
        const QuantityGroup group = quantity_rows::kRows[static_cast<std::size_t>(quantity)].group;
        if (quantity_rows::OfCase(group) && !groups.Shows(group)) {
            continue;
        }
        shown.Add(quantity);
    }
    return shown;
}

// Of `order`, the quantities of `group` alone.
constexpr QuantityList OfGroup(std::span<const Quantity> order, QuantityGroup group) {
    QuantityList list;
    for (const Quantity quantity : order) {
        if (quantity_rows::kRows[static_cast<std::size_t>(quantity)].group == group) {
            list.Add(quantity);
        }
    }
    return list;
}

constexpr const QuantityRow& RowOf(Quantity quantity) {
    return quantity_rows::kRows[static_cast<std::size_t>(quantity)];
}

// The sheet's name of a quantity: "Wall", "Water-filled mass", ...
std::string_view QuantityName(Quantity quantity);

// Its unit as the sheet shows it, "mm2", "lb/ft", ...; a pressure's is the design's, a gas's
// absolute pressure its inlet's ("bar abs").
std::string_view UnitOf(Quantity quantity, Units units, const DesignResults* design = nullptr,
                        const GasResults* gas = nullptr);

// Its table heading: "Wall (mm)", "Water-filled (lb/ft)", "MAWP (bar)", "Holds", ...
std::string TableHeading(Quantity quantity, Units units, const DesignResults* design = nullptr,
                         const GasResults* gas = nullptr);

// Its value in `results`.
QuantityValue ValueOf(Quantity quantity, Units units, const CalculationResults& results);

// Appends the value in the quantity's format; a word as it is, nothing for no value.
void AppendQuantityText(std::string& out, Quantity quantity, Units units,
                        const QuantityValue& value, char decimalSeparator,
                        const DesignResults* design = nullptr, const GasResults* gas = nullptr);

std::string QuantityText(Quantity quantity, Units units, const CalculationResults& results,
                         char decimalSeparator);

// ferrolin-table's columns as its help lists them: "Wall, OD, ..., Water-filled (the mass
// full of water), ..." in the table's order.
std::string TableColumnList();

// A group's columns as the help lists them: "Min wall, ..., Utilisation and Holds".
std::string ColumnList(QuantityGroup group);

}  // namespace ferrolin
