#include "property_table.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "number_fields.h"
#include "properties/selection/selection.h"

namespace ferrolin {
namespace {

constexpr std::array<std::string_view, 16> kHeadings = {
    "Size",    "Class",       "NB",          "Material",  "Wall (mm)",     "OD (mm)",
    "ID (mm)", "Radius (mm)", "Mass (kg/m)", "CSA (mm2)", "OD area (mm2)", "ID area (mm2)",
    "Z (mm3)", "I (mm4)",     "r (mm)",      "Error"};
constexpr std::size_t kRecordEstimate = 1024;  // more than a record of the longest texts
constexpr std::size_t kBufferSize = 1 << 20;

std::string FieldOf(std::string_view text, TableFormat format) {
    std::string field;
    AppendField(field, text, format);
    return field;
}

std::vector<int> MaterialsOf(Materials materials) {
    switch (materials) {
        case Materials::Carbon:
            return {0};
        case Materials::Stainless:
            return {1};
        case Materials::Both:
            return {0, 1};
    }
    return {};
}

}  // namespace

void WritePropertyTable(const PipeTable& table, const MaterialDensities& densities,
                        const TableOptions& options, TextSink& sink) {
    const char separator = FieldSeparator(options.format);
    const std::string_view recordEnd = RecordEnd(options.format);
    // The text goes out a buffer at a time: the whole table is many times the file's size.
    std::string out;
    out.reserve(kBufferSize + kRecordEstimate);
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        AppendField(out, kHeadings[i], options.format);
    }
    out += recordEnd;

    // The fields that records share are escaped once: the class of each column, the
    // material, and each row's size and bore.
    const auto columns = static_cast<std::size_t>(std::max(table.ColCount(), 3));
    std::vector<std::string> classes(columns);
    for (std::size_t column = 0; column < columns; ++column) {
        classes[column] = FieldOf(table.Cell(static_cast<std::int32_t>(column), 0), options.format);
    }
    std::vector<std::pair<int, std::string>> materials;
    for (const int material : MaterialsOf(options.materials)) {
        materials.emplace_back(material, FieldOf(MaterialName(material), options.format));
    }
    DiameterRun numbers(table, densities, options);
    std::string size;
    std::string bore;
    for (std::int32_t row = table.FixedRows(); row < table.RowCount(); ++row) {
        size = FieldOf(table.Cell(0, row), options.format);
        bore = FieldOf(table.Cell(1, row), options.format);
        const std::string_view outside = table.Cell(2, row);
        for (std::int32_t column = table.FixedCols(); column < table.ColCount(); ++column) {
            const std::string_view wall = table.Cell(column, row);
            if (!IsThicknessCell(wall, column)) {
                continue;
            }
            for (const auto& [material, name] : materials) {
                out += size;
                out += separator;
                out += classes[static_cast<std::size_t>(column)];
                out += separator;
                out += bore;
                out += separator;
                out += name;
                numbers.Append(out, column, row, wall, outside, material);
                out += recordEnd;
            }
            if (out.size() >= kBufferSize) {
                sink.Write(out);
                out.clear();
            }
        }
    }
    sink.Write(out);
}

namespace {

class TextOf final : public TextSink {
public:
    void Write(std::string_view text) override { text_ += text; }
    std::string text_;
};

}  // namespace

std::string PropertyTable(const PipeTable& table, const MaterialDensities& densities,
                          const TableOptions& options) {
    TextOf text;
    WritePropertyTable(table, densities, options, text);
    return std::move(text.text_);
}
}  // namespace ferrolin
