#include "property_table.h"

#include <algorithm>
#include <array>
#include <exception>
#include <unordered_map>
#include <vector>

#include "app/error_message.h"
#include "properties/numbers/number_formats.h"
#include "properties/selection/selection.h"

namespace ferrolin {
namespace {

constexpr std::array<std::string_view, 16> kHeadings = {
    "Size",    "Class",       "NB",          "Material",  "Wall (mm)",     "OD (mm)",
    "ID (mm)", "Radius (mm)", "Mass (kg/m)", "CSA (mm2)", "OD area (mm2)", "ID area (mm2)",
    "Z (mm3)", "I (mm4)",     "r (mm)",      "Error"};
constexpr std::size_t kNumberColumns = 11;
constexpr std::size_t kRecordEstimate = 1024;  // more than a record of the longest texts
constexpr std::size_t kBufferSize = 1 << 20;

// Appends fields to `out`, each after a separator but the first of a record.
class Fields {
public:
    Fields(std::string& out, TableFormat format, bool first = true)
        : out_(out), format_(format), first_(first) {}
    void Add(std::string_view text) {
        if (!first_) {
            out_ += FieldSeparator(format_);
        }
        first_ = false;
        AppendField(out_, text, format_);
    }

private:
    std::string& out_;
    TableFormat format_;
    bool first_;
};

void AppendNumbers(Fields& record, const SectionProperties& p, const TableOptions& options) {
    const char separator = options.decimalSeparator;
    const auto length = [&](Extended value) {
        record.Add(options.raw ? ShortestSingle(static_cast<float>(value))
                               : LengthFormat(value, separator));
    };
    const auto scientific = [&](float value) {
        record.Add(options.raw ? ShortestSingle(value) : ScientificFormat(value, separator));
    };
    for (const Extended value :
         {Extended{p.WallThickness}, Extended{p.OutsideDiameter}, Extended{p.InsideDiameter},
          Radius(p), Extended{p.MassPerMetre}, Extended{p.CrossSectionArea},
          Extended{p.OutsideArea}, Extended{p.InsideArea}}) {
        length(value);
    }
    for (const float value : {p.SectionModulus, p.MomentOfInertia, p.RadiusOfGyration}) {
        scientific(value);
    }
}

// The number and error fields of a cell, from the separator before Wall to the end of
// Error: they depend on the cell's wall and the row's outside diameter alone.
std::string NumberFields(const PipeTable& table, std::int32_t column, std::int32_t row,
                         int material, const MaterialDensities& densities,
                         const TableOptions& options) {
    std::string out;
    SectionProperties properties;
    std::string failure;
    try {
        CalculateProperties(table, column, row, material, densities, options.decimalSeparator,
                            properties);
    } catch (const std::exception& error) {
        failure = WithFullStop(MessageOf(error));
    }
    Fields fields(out, options.format, /*first=*/false);
    if (failure.empty()) {
        AppendNumbers(fields, properties, options);
    } else {
        for (std::size_t i = 0; i < kNumberColumns; ++i) {
            fields.Add({});
        }
    }
    fields.Add(failure);
    return out;
}

// A pipe table repeats its walls from class to class and its sizes' diameters from row to
// row: each distinct pair is calculated and written once, and copied after that. The cache
// is bounded, so a file of distinct cells only costs its calculations.
class NumberCache {
public:
    // `wall` and `outside` are the texts of cells (column, row) and (2, row).
    const std::string& Get(const PipeTable& table, std::int32_t column, std::int32_t row,
                           std::string_view wall, std::string_view outside, int material,
                           const MaterialDensities& densities, const TableOptions& options) {
        // The cell above in the same column often has the same two texts: no lookup then.
        const std::size_t slot =
            static_cast<std::size_t>(column) * 2 + static_cast<std::size_t>(material);
        if (slot >= last_.size()) {
            last_.resize(slot + 1);
        }
        Last& last = last_[slot];
        if (last.fields != nullptr && last.wall == wall && last.outside == outside) {
            return *last.fields;
        }
        key_.assign(wall);
        key_ += '\0';
        key_ += outside;
        key_ += static_cast<char>('0' + material);
        auto found = cache_.find(key_);
        if (found == cache_.end()) {
            if (cache_.size() >= kMaxEntries) {
                cache_.clear();
                last_.assign(last_.size(), Last{});
            }
            found =
                cache_.emplace(key_, NumberFields(table, column, row, material, densities, options))
                    .first;
        }
        last_[slot] = {wall, outside, &found->second};
        return found->second;
    }

private:
    struct Last {
        std::string_view wall;
        std::string_view outside;
        const std::string* fields = nullptr;  // in cache_, whose nodes stay where they are
    };
    static constexpr std::size_t kMaxEntries = 1 << 16;
    std::unordered_map<std::string, std::string> cache_;
    std::vector<Last> last_;  // by column and material
    std::string key_;
};

}  // namespace

void WritePropertyTable(const PipeTable& table, const MaterialDensities& densities,
                        const TableOptions& options, TextSink& sink) {
    const std::vector<int> materials = options.materials == Materials::Both ? std::vector{0, 1}
                                       : options.materials == Materials::Stainless ? std::vector{1}
                                                                                   : std::vector{0};
    // The text goes out a buffer at a time: the whole table is many times the file's size.
    std::string out;
    out.reserve(kBufferSize + kRecordEstimate);
    Fields header(out, options.format);
    for (const std::string_view heading : kHeadings) {
        header.Add(heading);
    }
    out += RecordEnd(options.format);
    NumberCache numbers;
    // A cell is found by a scan of its row: each row's cells are looked up once.
    const auto cellsOf = [&table](std::int32_t row) {
        std::vector<std::string_view> cells(
            static_cast<std::size_t>(std::max(table.ColCount(), 3)));
        for (std::size_t column = 0; column < cells.size(); ++column) {
            cells[column] = table.Cell(static_cast<std::int32_t>(column), row);
        }
        return cells;
    };
    const std::vector<std::string_view> headings = cellsOf(0);
    for (std::int32_t row = table.FixedRows(); row < table.RowCount(); ++row) {
        const std::vector<std::string_view> cells = cellsOf(row);
        for (std::int32_t column = table.FixedCols(); column < table.ColCount(); ++column) {
            const std::string_view wall = cells[static_cast<std::size_t>(column)];
            if (!IsThicknessCell(wall, column)) {
                continue;
            }
            for (const int material : materials) {
                Fields record(out, options.format);
                record.Add(cells[0]);
                record.Add(headings[static_cast<std::size_t>(column)]);
                record.Add(cells[1]);
                record.Add(MaterialName(material));
                out +=
                    numbers.Get(table, column, row, wall, cells[2], material, densities, options);
                out += RecordEnd(options.format);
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
