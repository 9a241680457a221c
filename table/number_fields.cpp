#include "number_fields.h"

#include <algorithm>
#include <exception>

#include "app/error_message.h"
#include "properties/numbers/number_formats.h"

namespace ferrolin {
namespace {

constexpr std::size_t kNumberColumns = 11;

void AppendNumbers(std::string& out, const SectionProperties& p, const TableOptions& options) {
    const char field = FieldSeparator(options.format);
    const char point = options.decimalSeparator;
    // A decimal comma needs a CSV field quoted.
    const auto append = [&](const std::string& number) {
        out += field;
        AppendField(out, number, options.format);
    };
    for (const Extended value :
         {Extended{p.WallThickness}, Extended{p.OutsideDiameter}, Extended{p.InsideDiameter},
          Radius(p), Extended{p.MassPerMetre}, Extended{p.CrossSectionArea},
          Extended{p.OutsideArea}, Extended{p.InsideArea}}) {
        append(options.raw ? ShortestSingle(static_cast<float>(value))
                           : LengthFormat(value, point));
    }
    for (const float value : {p.SectionModulus, p.MomentOfInertia, p.RadiusOfGyration}) {
        append(options.raw ? ShortestSingle(value) : ScientificFormat(value, point));
    }
}

}  // namespace

void AppendNumberFields(std::string& out, const PipeTable& table, std::int32_t column,
                        std::int32_t row, int material, const MaterialDensities& densities,
                        const TableOptions& options) {
    SectionProperties properties;
    std::string failure;
    try {
        CalculateProperties(table, column, row, material, densities, options.decimalSeparator,
                            properties);
    } catch (const std::exception& error) {
        failure = WithFullStop(MessageOf(error));
    }
    if (failure.empty()) {
        AppendNumbers(out, properties, options);
    } else {
        out.append(kNumberColumns, FieldSeparator(options.format));
    }
    out += FieldSeparator(options.format);
    AppendField(out, failure, options.format);
}

void DiameterRun::Append(std::string& out, std::int32_t column, std::int32_t row,
                         std::string_view wall, std::string_view outside, int material) {
    if (outside != outside_) {
        outside_ = outside;
        known_.clear();
        fields_.clear();
    }
    const auto found = std::find_if(known_.begin(), known_.end(), [&](const Known& known) {
        return known.material == material && known.wall == wall;
    });
    if (found != known_.end()) {
        out.append(fields_, found->offset, found->size);
        return;
    }
    if (known_.size() == kMaxKnown) {
        AppendNumberFields(out, table_, column, row, material, densities_, options_);
        return;
    }
    const std::size_t offset = fields_.size();
    AppendNumberFields(fields_, table_, column, row, material, densities_, options_);
    known_.push_back({wall, material, offset, fields_.size() - offset});
    out.append(fields_, offset, fields_.size() - offset);
}

}  // namespace ferrolin
