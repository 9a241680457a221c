/*
 * Finds one cell by its size and class, calculates it in each chosen material and joins the
 * calculation sheets into one text. The cell is found and the file's digest taken once, before the
 * loop, so the sheets share both. They also share the cases, of which only the results are
 * replaced for each material. A failure throws, so no partial text is returned.
 */
#include "sheet_output.h"

#include <optional>
#include <variant>

#include "errors/error.h"
#include "errors/error_message.h"
#include "files/read_digest.h"
#include "properties/design/design_codes.h"
#include "properties/section/calculate_properties.h"
#include "properties/selection/selection.h"
#include "sheet/calculation_sheet.h"

namespace ferrolin {
namespace {

struct CellAt {
    std::int32_t column = 0;
    std::int32_t row = 0;
};

// Both texts must match exactly. Where a size or class occurs twice, the first row and the first
// column win, whatever the cell holds; the caller checks that.
std::optional<CellAt> FindCell(const PipeTable& table, std::string_view size,
                               std::string_view className) {
    for (std::int32_t row = kHeadingRow + 1; row < table.RowCount(); ++row) {
        if (table.Cell(kSizeColumn, row) != size) {
            continue;
        }
        for (std::int32_t column = kLeadingColumns; column < table.ColCount(); ++column) {
            if (table.Cell(column, kHeadingRow) == className) {
                return CellAt{column, row};
            }
        }
    }
    return std::nullopt;
}

// Where an input came from on the command line: its option as given, else its default.
std::string OptionSource(const GivenOptions& given, std::string_view option) {
    // If the option stands twice in the list, the first is the one reported.
    for (const auto& [name, value] : given) {
        if (name == option) {
            return "--" + name + "=" + value;
        }
    }
    return "default";
}

}  // namespace

// `line.sheet` must hold a value, as it is read without a test.
std::string SheetsText(const PipeTable& table, const MaterialDensities& densities,
                       const TableOptions& options, const CommandLine& line,
                       const ProgramFiles& files, const FileIdentity& dataRead) {
    const std::string& cell = *line.sheet;
    // In 6"/Sch 40 the slash is at index 2, which gives the size 6" and the class Sch 40.
    const std::size_t slash = cell.find('/');
    const std::string size = cell.substr(0, slash);
    const std::string className = cell.substr(slash + 1);
    const std::optional<CellAt> at = FindCell(table, size, className);
    // A cell that exists but is not a thickness gets the same message as one that is not there.
    if (!at || !IsThicknessCell(table.Cell(at->column, at->row), at->column)) {
        throw Error("no cell " + cell + " in " + FileNameOf(files.data));
    }
    const DigestOfRead digest = DigestOfFileRead(files.data, dataRead);
    SheetCases cases;
    // The pressures in the design pressure's unit, in SI and US alike, as the table's MAWP.
    cases.set = options.Set();
    // The callback refers to `line` and `cases`, so it must not be kept beyond this call.
    cases.sources = [&](CaseInput input) {
        return std::visit(
            [&](auto in) {
                // The check follows from the input's type alone, so a fresh object of that type is
                // used: `in` itself is not a constant expression.
                constexpr CheckKind K = CheckOf(decltype(in){});
                return OptionSource(line.Given(K), CheckTraits<K>::OptionOf(cases.set.Of<K>(), in));
            },
            input);
    };
    const std::vector<int> materials = options.materials == Materials::Both ? std::vector{0, 1}
                                       : options.materials == Materials::Stainless ? std::vector{1}
                                                                                   : std::vector{0};
    std::string text;
    for (const int material : materials) {
        SectionProperties properties;
        try {
            CalculateProperties(table, at->column, at->row, material, densities,
                                options.decimalSeparator, properties);
        } catch (const Error& error) {
            // One material that does not calculate ends the whole call, even after another's sheet
            // was made.
            throw Error(cell + ": " + error.Message());
        }
        // The results depend on the material's properties, so they are set anew before each sheet
        // is made.
        cases.results = CheckCalculation(cases.set, properties);
        const std::string data = FileNameOf(files.data);
        const std::string settings = FileNameOf(files.settings);
        const SheetSubject subject{
            properties,     Material(material).Name(), data, digest.hex, settings,
            digest.changed, options.waterDensity};
        // The extra line feed goes between sheets, never before the first or after the last.
        if (!text.empty()) {
            text += '\n';
        }
        text += MakeCalculationSheet(subject, cases, line.sheetTitle, TodayText(), options.units,
                                     options.decimalSeparator)
                    .Text();
    }
    return text;
}

}  // namespace ferrolin
