/*
 * Turns the cells of a pipe table into CSV or TSV records: a header, then each accepted wall, each
 * row's lightest wall or the whole table's. The constructor prepares the escaped class and
 * material texts, and the const methods only append to the caller's string or lists. Methods that
 * read rows make their own RowCells, because Fetch changes it; that is what lets several threads
 * use one writer. For the table's lightest, ChooseInRows must gather the rows' choices before
 * AppendTableLightest compares them. Both lightest modes choose through RowLightestOf, so they
 * agree on a row's winner.
 */
#include "record_writer.h"

#include <algorithm>
#include <array>

#include "properties/selection/row_reasons.h"
#include "properties/selection/selection.h"
#include "row_cells.h"

namespace ferrolin {
namespace {

// The text columns before the numbers, and the one after them.
constexpr std::array<std::string_view, 4> kLeadingHeadings = {"Size", "Class", "NB", "Material"};
constexpr std::string_view kErrorHeading = "Error";

std::string FieldOf(std::string_view text, FieldStyle style) {
    std::string field;
    AppendField(field, text, style);
    return field;
}

// The numbers are what Material() takes, 0 for carbon steel and 1 for stainless steel. Their order
// here becomes the order of the records.
std::vector<int> MaterialsOf(Materials materials) {
    switch (materials) {
        case Materials::Carbon:
            return {0};
        case Materials::Stainless:
            return {1};
        case Materials::Both:
            return {0, 1};
    }
    // Reached only by a value outside the enum; the writer then has no material and writes no
    // records after the header.
    return {};
}

}  // namespace

// The table, densities and options are held by reference, so they must outlive the writer.
RecordWriter::RecordWriter(const PipeTable& table, const MaterialDensities& densities,
                           const TableOptions& options)
    : table_(table),
      densities_(densities),
      options_(options),
      separator_(options.Fields().separator),
      recordEnd_(RecordEnd(options.format)) {
    // The fields that records share are escaped once: the class of each column, the
    // material, and (in AppendRows) each row's size and bore.
    const auto columns = static_cast<std::size_t>(std::max(table.ColCount(), kLeadingColumns));
    // The leading columns get an entry too, though it is never written as a class, so that
    // classes_ is indexed by the table's own column number without an offset.
    for (std::size_t column = 0; column < columns; ++column) {
        classes_.push_back(
            FieldOf(table.Cell(static_cast<std::int32_t>(column), kHeadingRow), options.Fields()));
    }
    // A material's place in this list is also its index in RowsLightest, which is not always its
    // number: with stainless steel alone, place 0 holds material 1.
    for (const int material : MaterialsOf(options.materials)) {
        materials_.emplace_back(material, FieldOf(Material(material).Name(), options.Fields()));
    }
}

// A separator follows each heading but the last, and Error closes the record: n number columns
// make n + 5 fields.
void RecordWriter::AppendHeader(std::string& out) const {
    for (const std::string_view heading : kLeadingHeadings) {
        AppendField(out, heading, options_.Fields());
        out += separator_;
    }
    const DesignResults design = TableDesignResults(options_);
    const GasResults gas = TableGasResults(options_);
    // The groups of the cases given decide which number columns appear, so the records must be
    // made with the same options to line up with the header.
    for (const Quantity quantity : Shown(kTableQuantities, options_.Groups())) {
        AppendField(out, TableHeading(quantity, options_.units, &design, &gas), options_.Fields());
        out += separator_;
    }
    AppendField(out, kErrorHeading, options_.Fields());
    out += recordEnd_;
}

// The row `end` is not included, so neighbouring blocks can share a bound without writing a row
// twice.
void RecordWriter::AppendRows(std::int32_t first, std::int32_t end, std::string& out) const {
    RowCells cells(table_);
    DiameterRun numbers(cells, densities_, options_);
    for (std::int32_t row = first; row < end; ++row) {
        cells.Fetch(row);
        const std::string size = FieldOf(cells.Cell(kSizeColumn, row), options_.Fields());
        const std::string bore = FieldOf(cells.Cell(kBoreColumn, row), options_.Fields());
        const std::string_view outside = cells.Cell(kOutsideDiameterColumn, row);
        // No separator follows the material: whatever writes the number fields has to begin with
        // one.
        const auto startRecord = [&](std::string_view wallClass, std::string_view material) {
            out += size;
            out += separator_;
            out += wallClass;
            out += separator_;
            out += bore;
            out += separator_;
            out += material;
        };
        if (options_.lightest == LightestOf::Row) {
            for (const auto& [material, name] : materials_) {
                AppendLightest(out, cells, numbers, row, outside, material,
                               [&](std::string_view wallClass) { startRecord(wallClass, name); });
            }
            continue;
        }
        // The walls begin after the size, the bore and the OD: with a column count of 1
        // the size column would be the one not fixed.
        for (std::int32_t column = kLeadingColumns; column < table_.ColCount(); ++column) {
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

// Adds to the lists already in `rows`, in row order. A row without a thickness cell leaves no
// entry, so an entry's place is not its row number; RowLightest carries the row for that reason.
void RecordWriter::ChooseInRows(std::int32_t first, std::int32_t end, RowsLightest& rows) const {
    RowCells cells(table_);
    rows.resize(materials_.size());
    for (std::int32_t row = first; row < end; ++row) {
        cells.Fetch(row);
        for (std::size_t m = 0; m < materials_.size(); ++m) {
            // A row where no wall passes still gives an entry: the table's record needs its reason
            // and its count of failed walls.
            if (std::optional<RowLightest> lightest =
                    RowLightestOf(cells, row, materials_[m].first)) {
                rows[m].push_back(std::move(*lightest));
            }
        }
    }
}

// `rows` needs a list for each material, even an empty one, since it is indexed unchecked. A table
// without rows therefore still gets a record for each material, with the reason.
void RecordWriter::AppendTableLightest(const RowsLightest& rows, std::string& out) const {
    RowCells cells(table_);
    DiameterRun numbers(cells, densities_, options_);
    for (std::size_t m = 0; m < materials_.size(); ++m) {
        const std::vector<RowLightest>& ofMaterial = rows[m];
        // An index into ofMaterial, not a row of the table.
        const std::optional<std::size_t> best = LightestOfTable(ofMaterial);
        if (!best) {
            // Size, Class and NB stay empty. With four leading headings the loop adds two
            // separators and the line after it the third, which puts the material in the fourth
            // field.
            out += FieldOf({}, options_.Fields());
            for (std::size_t i = 1; i < kLeadingHeadings.size() - 1; ++i) {
                out += separator_;
            }
            out += separator_;
            out += materials_[m].second;
            AppendEmptyNumberFields(out, TableReason(ofMaterial), options_);
            out += recordEnd_;
            continue;
        }
        const RowLightest& chosen = ofMaterial[*best];
        cells.Fetch(chosen.row);
        out += FieldOf(cells.Cell(kSizeColumn, chosen.row), options_.Fields());
        out += separator_;
        out += classes_[static_cast<std::size_t>(chosen.column)];
        out += separator_;
        out += FieldOf(cells.Cell(kBoreColumn, chosen.row), options_.Fields());
        out += separator_;
        out += materials_[m].second;
        numbers.Append(out, chosen.column, chosen.row, cells.Cell(chosen.column, chosen.row),
                       cells.Cell(kOutsideDiameterColumn, chosen.row), materials_[m].first);
        // The failed walls of all rows count, not just those of the chosen one. The text continues
        // the Error field that numbers.Append has already begun, so no separator goes before it.
        int failed = 0;
        for (const RowLightest& row : ofMaterial) {
            failed += row.choice.failed;
        }
        AppendField(out, UncalculatedInTable(failed), options_.Fields());
        out += recordEnd_;
    }
}

std::optional<RowLightest> RecordWriter::RowLightestOf(const CellSource& cells, std::int32_t row,
                                                       int material) const {
    // The two lists grow together, so an index into one serves the other: with accepted cells in
    // columns 4, 5 and 7, a choice of 2 means column 7.
    std::vector<std::int32_t> columns;
    std::vector<WallCandidate> walls;
    for (std::int32_t column = kLeadingColumns; column < table_.ColCount(); ++column) {
        if (IsThicknessCell(cells.Cell(column, row), column)) {
            columns.push_back(column);
            walls.push_back(CheckCell(cells, column, row, material, densities_, options_));
        }
    }
    if (walls.empty() || row == kHeadingRow) {
        return std::nullopt;
    }
    RowLightest lightest;
    lightest.choice = ChooseLightest(walls);
    lightest.row = row;
    // Without a winner, wall and column keep their defaults, so callers must test choice.lightest
    // before they use either.
    if (lightest.choice.lightest) {
        lightest.wall = walls[*lightest.choice.lightest];
        lightest.column = columns[*lightest.choice.lightest];
    }
    return lightest;
}

// The first fields come through a callback because the class is known only once the wall is
// chosen, while the caller already holds the row's escaped size and bore.
void RecordWriter::AppendLightest(std::string& out, const CellSource& cells, DiameterRun& numbers,
                                  std::int32_t row, std::string_view outside, int material,
                                  const std::function<void(std::string_view)>& startRecord) const {
    // No wall, no record: the heading of a file of one line is not a size, nor a row
    // of no thickness cell.
    const std::optional<RowLightest> lightest = RowLightestOf(cells, row, material);
    if (!lightest) {
        return;
    }
    const RowChoice& choice = lightest->choice;
    const std::string reason = RowReasonText(choice);
    if (!choice.lightest) {
        // No wall is chosen, so the class is empty; the size, bore and material still tell which
        // row the reason is about.
        startRecord({});
        AppendEmptyNumberFields(out, reason, options_);
        out += recordEnd_;
        return;
    }
    const std::int32_t column = lightest->column;
    startRecord(classes_[static_cast<std::size_t>(column)]);
    // The record's Error says how many walls could not be weighed against it, after
    // the wall's own (a check that decides nothing may fault on it).
    if (reason.empty()) {
        numbers.Append(out, column, row, cells.Cell(column, row), outside, material);
    } else {
        AppendNumberFields(out, cells, column, row, material, densities_, options_, reason);
    }
    out += recordEnd_;
}

}  // namespace ferrolin
