/*
 * Turns one cell of a pipe table into the number and error fields of a record, or into a candidate
 * for the choice of a lightest wall. Both ways calculate the section first, then check it against
 * the options' cases, and turn a failed calculation into a message. Two stores save repeated work:
 * a run keeps the finished fields of the walls of one outside diameter, and below it the fields
 * that hang on the bore alone are kept for the next record of equal bore. A record has the same
 * number of fields whether its cell calculates or not.
 */
#include "number_fields.h"

#include <algorithm>
#include <exception>

#include "errors/error_message.h"
#include "properties/numbers/number_formats.h"
#include "properties/selection/case_results.h"
#include "properties/selection/quantity_texts.h"
#include "properties/selection/wall_checks.h"

namespace ferrolin {
namespace {

// The quantities a record holds: the cases' checks too while they are given.
QuantityList RecordQuantities(const TableOptions& options) {
    return Shown(kTableQuantities, options.Groups());
}

// Whether `quantity` is of a flow's columns, the records' last, which the bore alone
// decides.
bool OfTheBore(Quantity quantity) {
    // A group whose text changes with the wall must stay out of this list: its fields would be
    // repeated for another wall of the same bore.
    switch (RowOf(quantity).group) {
        case QuantityGroup::Flow:
        case QuantityGroup::FlowLimit:
        case QuantityGroup::Gas:
        case QuantityGroup::GasErosional:
        case QuantityGroup::GasState:
        case QuantityGroup::GasLimit:
            return true;
        default:
            return false;
    }
}

// Appends a separator and a text for each quantity, but not the Error field. With `bore`, the
// fields from the first flow column to the end are taken from it when the bore is equal, else made
// and stored there. This holds only while no other column follows the flow's.
void AppendNumbers(std::string& out, const SectionProperties& p, const ChartQuantities& c,
                   const WallChecks& checks, const TableOptions& options, BoreFields* bore) {
    const CalculationResults results = QuantitiesOf(p, c, checks);
    const DesignResults* design = results.design;
    const FieldStyle style = options.Fields();
    const char point = options.decimalSeparator;
    // Of the characters of a number, only its decimal separator may need a field escaped:
    // a decimal comma in CSV of commas.
    const bool plain = !options.raw && IsPlainField(std::string_view(&point, 1), style);
    std::string number;
    std::size_t boreStart = std::string::npos;
    for (const Quantity quantity : RecordQuantities(options)) {
        if (bore != nullptr && boreStart == std::string::npos && OfTheBore(quantity)) {
            // The comparison is exact, so the slightest difference in bore has the fields made
            // anew. The stored text runs to the last column, so nothing is left to append after
            // it.
            if (bore->inside == p.InsideDiameter) {
                out += bore->text;
                return;
            }
            // Taken before this column's separator is written, so that the stored text begins with
            // it and can be appended as it stands.
            boreStart = out.size();
        }
        const QuantityValue value = ValueOf(quantity, options.units, results);
        out += style.separator;
        if (plain) {
            AppendQuantityText(out, quantity, options.units, value, point, design, results.gas);
            continue;
        }
        number.clear();
        // A raw number is made without the decimal separator chosen; a value that is not a number
        // keeps its usual text. Both may need escaping below.
        if (options.raw && value.kind == QuantityValue::Kind::Number) {
            number = ShortestSingle(static_cast<float>(value.number));
        } else {
            AppendQuantityText(number, quantity, options.units, value, point, design, results.gas);
        }
        AppendField(out, number, style);
    }
    if (boreStart != std::string::npos) {
        // `out` may already hold earlier text, hence the copy from boreStart on. The caller
        // appends the Error field afterwards, so it is not kept with the bore.
        bore->inside = p.InsideDiameter;
        bore->text.assign(out, boreStart);
    }
}

}  // namespace

GasResults TableGasResults(const TableOptions& options) {
    GasResults gas;
    gas.pressureUnit = options.cases.gasPressureUnit;
    return gas;
}

DesignResults TableDesignResults(const TableOptions& options) {
    DesignResults design;
    design.siPressureUnit = options.pressureUnit;
    design.usPressureUnit = options.pressureUnit;
    return design;
}

void AppendEmptyNumberFields(std::string& out, std::string_view message,
                             const TableOptions& options) {
    const FieldStyle style = options.Fields();
    // One separator before each number and one before Error: three quantities give four
    // separators, then the message.
    out.append(RecordQuantities(options).size() + 1, style.separator);
    AppendField(out, message, style);
}

void AppendNumberFields(std::string& out, const CellSource& table, std::int32_t column,
                        std::int32_t row, int material, const MaterialDensities& densities,
                        const TableOptions& options, std::string_view addedReason,
                        BoreFields* bore) {
    SectionProperties properties;
    ChartQuantities chart;
    try {
        // Both calculations end before anything is appended, so a throw leaves `out` as it was and
        // the empty fields can take the numbers' place.
        CalculateProperties(table, column, row, material, densities, options.decimalSeparator,
                            properties);
        chart = CalculateChartQuantities(properties, options.waterDensity);
    } catch (const std::exception& error) {
        const auto why = WhyNoPipeOfCell(table, column, row, options.decimalSeparator);
        AppendEmptyNumberFields(out, why ? std::string(*why) : WithFullStop(MessageOf(error)),
                                options);
        return;
    }
    // A check without a result leaves its columns empty and says why under Error; the
    // cell's numbers stand.
    const SpanSection section = SpanSectionOf(properties);
    const WallChecks checks = CheckWall(options.Set(), {section, properties.InsideDiameter});
    // A wall no code checks has no flow columns: they are not its bore's to keep or take.
    const bool checked = !WhyNoDesignResult(section.outsideDiameter, section.wall);
    AppendNumbers(out, properties, chart, checks, options, checked ? bore : nullptr);
    out += options.Fields().separator;
    const std::string_view error = CellError(checks);
    // Both reasons share one field: "A" and "B" become "A; B". With neither, the field stays empty
    // after its separator.
    if (!error.empty() && !addedReason.empty()) {
        AppendField(out, std::string(error) + "; " + std::string(addedReason), options.Fields());
    } else if (!error.empty() || !addedReason.empty()) {
        AppendField(out, error.empty() ? addedReason : error, options.Fields());
    }
}

WallCandidate CheckCell(const CellSource& table, std::int32_t column, std::int32_t row,
                        int material, const MaterialDensities& densities,
                        const TableOptions& options) {
    using Result = WallCandidate::Result;
    WallCandidate wall;
    // The standing is settled before any calculation, so a wall left out returns with its default
    // mass and message.
    switch (options.stainlessClasses.StandingOf(table.Cell(column, kHeadingRow),
                                                Material(material).Stainless())) {
        case StainlessClasses::Standing::LeftOut:
            wall.result = Result::LeftOut;
            return wall;
        case StainlessClasses::Standing::Preferred:
            wall.preferred = true;
            break;
        case StainlessClasses::Standing::Named:
            break;
    }
    SectionProperties properties;
    try {
        CalculateProperties(table, column, row, material, densities, options.decimalSeparator,
                            properties);
        // The result is not used, but a throw here ends the check with a message, just as it
        // empties a record's numbers.
        CalculateChartQuantities(properties, options.waterDensity);
    } catch (const std::exception& error) {
        // A wall that cannot be has no design result; one that faults is not calculated.
        const auto why = WhyNoPipeOfCell(table, column, row, options.decimalSeparator);
        wall.result = why ? Result::NoDesign : Result::Failed;
        wall.message = why ? std::string(*why) : WithFullStop(MessageOf(error));
        return wall;
    }
    wall.wall = properties.WallThickness;
    wall.mass = properties.MassPerMetre;
    wall.outside = properties.OutsideDiameter;
    const SetCases cases = options.Set();
    const DecidingChecks by = DecidingOf(cases);
    const SpanSection section = SpanSectionOf(properties);
    JudgeWall(CheckWall(cases, {section, properties.InsideDiameter}, by), by, wall);
    return wall;
}

void DiameterRun::Append(std::string& out, std::int32_t column, std::int32_t row,
                         std::string_view wall, std::string_view outside, int material) {
    // A new diameter empties the store. The slots must be reset with it, since an old index could
    // lie past the end of known_ or name another wall. bore_ can stay, as its text is used only
    // after its own diameter is compared.
    if (outside != outside_) {
        // Only a view is kept, so the caller's text must live until the next call has compared it.
        outside_ = outside;
        known_.clear();
        fields_.clear();
        std::fill(lastOfSlot_.begin(), lastOfSlot_.end(), kNone);
    }
    // The wall of this column and material in the row before, then any wall seen so far.
    const auto slot =
        static_cast<std::size_t>(column) * Material::kCount + static_cast<std::size_t>(material);
    // Slots grow on demand. If kCount were 2, column 3 in material 1 would have slot 3 * 2 + 1 = 7
    // and need a size of 8.
    if (slot >= lastOfSlot_.size()) {
        lastOfSlot_.resize(slot + 1, kNone);
    }
    const auto matches = [&](const Known& known) {
        return known.material == material && known.wall == wall;
    };
    std::size_t index = lastOfSlot_[slot];
    // kNone is tested first, as it is no index. The slot is only a guess, so wall and material are
    // compared before it is used. After the search, an index equal to known_.size() means not
    // found.
    if (index == kNone || !matches(known_[index])) {
        index = static_cast<std::size_t>(std::find_if(known_.begin(), known_.end(), matches) -
                                         known_.begin());
    }
    if (index == known_.size()) {
        // A full store writes straight to `out` and leaves the slot as it was; walls already known
        // are still found.
        if (known_.size() == kMaxKnown) {
            AppendNumberFields(out, table_, column, row, material, densities_, options_, {},
                               &bore_);
            return;
        }
        // An offset stays right when fields_ moves as it grows. The entry is added after its
        // fields, so a throw leaves no entry for half-written text.
        const std::size_t offset = fields_.size();
        AppendNumberFields(fields_, table_, column, row, material, densities_, options_, {},
                           &bore_);
        known_.push_back({wall, material, offset, fields_.size() - offset});
    }
    lastOfSlot_[slot] = index;
    out.append(fields_, known_[index].offset, known_[index].size);
}

}  // namespace ferrolin
