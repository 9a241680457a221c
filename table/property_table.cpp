#include "property_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "number_fields.h"
#include "ordered_blocks.h"
#include "properties/selection/selection.h"
#include "row_cells.h"

namespace ferrolin {
namespace {

// The text columns before the numbers, and the one after them.
constexpr std::array<std::string_view, 4> kLeadingHeadings = {"Size", "Class", "NB", "Material"};
constexpr std::string_view kErrorHeading = "Error";
// A block of the largest file's rows is about half a megabyte of text.
constexpr std::int32_t kRowsPerBlock = 128;
constexpr unsigned kMaxThreads = 8;

std::string FieldOf(std::string_view text, FieldStyle style) {
    std::string field;
    AppendField(field, text, style);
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

// Appends the records of whole rows. It only reads the table and its own fields, so the
// threads that make rows share one.
class RecordWriter {
public:
    RecordWriter(const PipeTable& table, const MaterialDensities& densities,
                 const TableOptions& options)
        : table_(table),
          densities_(densities),
          options_(options),
          separator_(options.Fields().separator),
          recordEnd_(RecordEnd(options.format)) {
        // The fields that records share are escaped once: the class of each column, the
        // material, and (in AppendRows) each row's size and bore.
        const auto columns = static_cast<std::size_t>(std::max(table.ColCount(), kLeadingColumns));
        for (std::size_t column = 0; column < columns; ++column) {
            classes_.push_back(FieldOf(table.Cell(static_cast<std::int32_t>(column), kHeadingRow),
                                       options.Fields()));
        }
        for (const int material : MaterialsOf(options.materials)) {
            materials_.emplace_back(material, FieldOf(Material(material).Name(), options.Fields()));
        }
    }

    void AppendHeader(std::string& out) const {
        for (const std::string_view heading : kLeadingHeadings) {
            AppendField(out, heading, options_.Fields());
            out += separator_;
        }
        const DesignResults design = TableDesignResults(options_);
        for (const Quantity quantity : Shown(kTableQuantities, options_.Groups())) {
            AppendField(out, TableHeading(quantity, options_.units, &design), options_.Fields());
            out += separator_;
        }
        AppendField(out, kErrorHeading, options_.Fields());
        out += recordEnd_;
    }

    void AppendRows(std::int32_t first, std::int32_t end, std::string& out) const {
        RowCells cells(table_);
        DiameterRun numbers(cells, densities_, options_);
        for (std::int32_t row = first; row < end; ++row) {
            cells.Fetch(row);
            const std::string size = FieldOf(cells.Cell(kSizeColumn, row), options_.Fields());
            const std::string bore = FieldOf(cells.Cell(kBoreColumn, row), options_.Fields());
            const std::string_view outside = cells.Cell(kOutsideDiameterColumn, row);
            const auto startRecord = [&](std::string_view wallClass, std::string_view material) {
                out += size;
                out += separator_;
                out += wallClass;
                out += separator_;
                out += bore;
                out += separator_;
                out += material;
            };
            if (options_.lightest) {
                for (const auto& [material, name] : materials_) {
                    const Lightest lightest = LightestOfRow(cells, row, material);
                    if (lightest.column) {
                        startRecord(classes_[static_cast<std::size_t>(*lightest.column)], name);
                        numbers.Append(out, *lightest.column, row,
                                       cells.Cell(*lightest.column, row), outside, material);
                    } else {
                        startRecord({}, name);
                        AppendEmptyNumberFields(out, lightest.reason, options_);
                    }
                    out += recordEnd_;
                }
                continue;
            }
            for (std::int32_t column = table_.FixedCols(); column < table_.ColCount(); ++column) {
                const std::string_view wall = cells.Cell(column, row);
                if (!IsThicknessCell(wall, column)) {
                    continue;
                }
                for (const auto& [material, name] : materials_) {
                    startRecord(classes_[static_cast<std::size_t>(column)], name);
                    numbers.Append(out, column, row, wall, outside, material);
                    out += recordEnd_;
                }
            }
        }
    }

private:
    // What Error says of a row none of whose walls will do.
    static constexpr std::string_view kBeyondFormula = "Beyond the code's formula";
    static constexpr std::string_view kNoneHolds = "No wall holds the design pressure";
    static constexpr std::string_view kNoneSpans = "No wall spans the support spacing";

    struct Lightest {
        std::optional<std::int32_t> column;  // none when no wall will do
        std::string_view reason;             // why none will
    };

    // The row's lightest wall in `material` that holds the design pressure (with a case)
    // and reaches the spacing (with one), among its thickness cells.
    Lightest LightestOfRow(const CellSource& cells, std::int32_t row, int material) const {
        const bool spacing = options_.load && options_.load->spacing;
        std::vector<std::int32_t> columns;
        std::vector<float> walls;
        std::vector<Holds> pressure;  // as the pressure check says
        std::vector<Holds> both;      // Yes where the wall holds and spans
        for (std::int32_t column = table_.FixedCols(); column < table_.ColCount(); ++column) {
            if (!IsThicknessCell(cells.Cell(column, row), column)) {
                continue;
            }
            const std::optional<CellCheck> check =
                CheckCell(cells, column, row, material, densities_, options_);
            columns.push_back(column);
            walls.push_back(check ? check->wall : 0);
            // A cell without a result is neither a wall that holds nor one beyond.
            const Holds holds = !check ? Holds::No : check->holds.value_or(Holds::Yes);
            const bool spans = !spacing || (check && check->reaches.value_or(false));
            pressure.push_back(holds);
            both.push_back(holds == Holds::Yes && spans ? Holds::Yes : Holds::No);
        }
        Lightest lightest;
        if (const auto index = LightestThatHolds(walls, both)) {
            lightest.column = columns[*index];
        } else if (options_.design && !LightestThatHolds(walls, pressure)) {
            const bool allBeyond =
                !pressure.empty() && std::all_of(pressure.begin(), pressure.end(),
                                                 [](Holds h) { return h == Holds::Beyond; });
            lightest.reason = allBeyond ? kBeyondFormula : kNoneHolds;
        } else {
            lightest.reason = kNoneSpans;
        }
        return lightest;
    }

    const PipeTable& table_;
    const MaterialDensities& densities_;
    const TableOptions& options_;
    const char separator_;
    const std::string_view recordEnd_;
    std::vector<std::string> classes_;
    std::vector<std::pair<int, std::string>> materials_;
};

int ThreadsFor(const TableOptions& options) {
    if (options.threads > 0) {
        return options.threads;
    }
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
}

}  // namespace

void WritePropertyTable(const PipeTable& table, const MaterialDensities& densities,
                        const TableOptions& options, TextSink& sink) {
    const RecordWriter records(table, densities, options);
    std::string header;
    records.AppendHeader(header);
    sink.Write(header);
    // The rows go a block at a time, each made on a thread of its own and written in
    // order: the whole table is many times the file's size, and its numbers take most of
    // its time.
    const std::int32_t first = table.FixedRows();
    const std::int32_t rows = std::max(table.RowCount() - first, 0);
    const int blocks = (rows + kRowsPerBlock - 1) / kRowsPerBlock;
    MakeInOrder(
        blocks, ThreadsFor(options),
        [&](int block, std::string& text) {
            const std::int32_t start = first + block * kRowsPerBlock;
            records.AppendRows(start, std::min(start + kRowsPerBlock, table.RowCount()), text);
        },
        [&](std::string& text) { sink.Write(text); });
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
