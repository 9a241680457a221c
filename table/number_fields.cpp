#include "number_fields.h"

#include <algorithm>
#include <exception>

#include "errors/error_message.h"
#include "properties/selection/quantity_texts.h"

namespace ferrolin {
namespace {

// The quantities a record holds: the cases' checks too while they are given.
QuantityList RecordQuantities(const TableOptions& options) {
    return Shown(kTableQuantities, options.Groups());
}

void AppendNumbers(std::string& out, const SectionProperties& p, const ChartQuantities& c,
                   const DesignResults* design, const SpanResults* span,
                   const TableOptions& options) {
    const FieldStyle style = options.Fields();
    const char point = options.decimalSeparator;
    // Of the characters of a number, only its decimal separator may need a field escaped:
    // a decimal comma in CSV of commas.
    const bool plain = !options.raw && IsPlainField(std::string_view(&point, 1), style);
    const CalculationResults results{p, c, design, span};
    std::string number;
    for (const Quantity quantity : RecordQuantities(options)) {
        const QuantityValue value = ValueOf(quantity, options.units, results);
        out += style.separator;
        if (plain) {
            AppendQuantityText(out, quantity, options.units, value, point, design);
            continue;
        }
        number.clear();
        if (options.raw && value.kind == QuantityValue::Kind::Number) {
            number = ShortestSingle(static_cast<float>(value.number));
        } else {
            AppendQuantityText(number, quantity, options.units, value, point, design);
        }
        AppendField(out, number, style);
    }
}

}  // namespace

DesignResults TableDesignResults(const TableOptions& options) {
    DesignResults design;
    design.siPressureUnit = options.pressureUnit;
    design.usPressureUnit = options.pressureUnit;
    return design;
}

void AppendEmptyNumberFields(std::string& out, std::string_view message,
                             const TableOptions& options) {
    const FieldStyle style = options.Fields();
    out.append(RecordQuantities(options).size() + 1, style.separator);
    AppendField(out, message, style);
}

void AppendNumberFields(std::string& out, const CellSource& table, std::int32_t column,
                        std::int32_t row, int material, const MaterialDensities& densities,
                        const TableOptions& options) {
    SectionProperties properties;
    ChartQuantities chart;
    try {
        CalculateProperties(table, column, row, material, densities, options.decimalSeparator,
                            properties);
        chart = CalculateChartQuantities(properties, options.waterDensity);
    } catch (const std::exception& error) {
        AppendEmptyNumberFields(out, WithFullStop(MessageOf(error)), options);
        return;
    }
    // A check's own fault leaves its columns empty; the cell's numbers stand.
    DesignResults design = TableDesignResults(options);
    if (options.design) {
        try {
            design.check = CheckPressure(*options.design, properties.OutsideDiameter,
                                         properties.WallThickness);
        } catch (const std::exception&) {
        }
    }
    SpanResults span;
    if (options.load) {
        try {
            span.check = CheckSpan(*options.load, SpanSectionOf(properties));
        } catch (const std::exception&) {
        }
    }
    AppendNumbers(out, properties, chart, options.design ? &design : nullptr,
                  options.load ? &span : nullptr, options);
    out += options.Fields().separator;
}

std::optional<CellCheck> CheckCell(const CellSource& table, std::int32_t column, std::int32_t row,
                                   int material, const MaterialDensities& densities,
                                   const TableOptions& options) {
    try {
        SectionProperties properties;
        CalculateProperties(table, column, row, material, densities, options.decimalSeparator,
                            properties);
        CalculateChartQuantities(properties, options.waterDensity);
        CellCheck check{properties.WallThickness, {}, {}};
        if (options.design) {
            check.holds =
                CheckPressure(*options.design, properties.OutsideDiameter, properties.WallThickness)
                    .holds;
        }
        if (options.load) {
            check.reaches = CheckSpan(*options.load, SpanSectionOf(properties)).reaches;
        }
        return check;
    } catch (const std::exception&) {
        return std::nullopt;  // a cell without numbers, or whose check faults, has no result
    }
}

void DiameterRun::Append(std::string& out, std::int32_t column, std::int32_t row,
                         std::string_view wall, std::string_view outside, int material) {
    if (outside != outside_) {
        outside_ = outside;
        known_.clear();
        fields_.clear();
        std::fill(lastOfSlot_.begin(), lastOfSlot_.end(), kNone);
    }
    // The wall of this column and material in the row before, then any wall seen so far.
    const auto slot =
        static_cast<std::size_t>(column) * Material::kCount + static_cast<std::size_t>(material);
    if (slot >= lastOfSlot_.size()) {
        lastOfSlot_.resize(slot + 1, kNone);
    }
    const auto matches = [&](const Known& known) {
        return known.material == material && known.wall == wall;
    };
    std::size_t index = lastOfSlot_[slot];
    if (index == kNone || !matches(known_[index])) {
        index = static_cast<std::size_t>(std::find_if(known_.begin(), known_.end(), matches) -
                                         known_.begin());
    }
    if (index == known_.size()) {
        if (known_.size() == kMaxKnown) {
            AppendNumberFields(out, table_, column, row, material, densities_, options_);
            return;
        }
        const std::size_t offset = fields_.size();
        AppendNumberFields(fields_, table_, column, row, material, densities_, options_);
        known_.push_back({wall, material, offset, fields_.size() - offset});
    }
    lastOfSlot_[slot] = index;
    out.append(fields_, known_[index].offset, known_[index].size);
}

}  // namespace ferrolin
