/*
 * Reads a whole pipe data file and gathers the problems found into one list instead of stopping at
 * the first. The lines are read before any is checked; the heading line then gives the column
 * names and the field count that later lines are held against. Rows go into a local table so that
 * their walls can be run through the section calculation, where an exception becomes an entry in
 * the list. A separate function turns one entry into a line of terminal text.
 */
#include "data_audit.h"

#include <exception>
#include <map>

#include "data/load_pipe_table.h"
#include "data/pipe_table.h"
#include "errors/error_message.h"
#include "properties/design/row_choice.h"
#include "properties/numbers/checked_number.h"
#include "properties/numbers/text_to_number.h"
#include "properties/section/calculate_properties.h"
#include "properties/selection/case_results.h"
#include "properties/selection/selection.h"

namespace ferrolin {
namespace {

// A data text as a terminal may be given it: each control byte but the tab U+FFFD, as the
// table writes one, so that an ESC or a NUL of the file neither moves the cursor nor cuts
// the line.
std::string Shown(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Unsigned before the comparison: where char is signed, a UTF-8 byte such as 0xC3 would be
        // -61 and pass for a control byte.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t') {
            shown += "\xEF\xBF\xBD";
        } else {
            shown += c;
        }
    }
    return shown;
}

// "line 1 is longer than 160 characters: the classes after Sch 160 are left out", of a line
// whose `fields` the reader kept.
std::string CutLine(std::size_t line, std::string_view what,
                    const std::vector<std::string>& fields) {
    std::string text = "line " + std::to_string(line) + " is longer than " +
                       std::to_string(kDataLineLength) + " characters: the " + std::string(what);
    text +=
        fields.empty() ? std::string(" are left out") : " after " + fields.back() + " are left out";
    return text;
}

}  // namespace

DataAudit AuditDataFile(const std::string& path, const MaterialDensities& densities,
                        char decimalSeparator) {
    DataAudit audit;
    std::vector<std::string> lines;
    std::vector<bool> cut;  // by line: text past the reader's 160 characters was left out
    audit.readError = ReadDataLines(
        path,
        [&](std::string_view line, bool lineCut) {
            // Both vectors grow together, so one index serves a line and its cut flag.
            lines.emplace_back(line);
            cut.push_back(lineCut);
        },
        &audit.identity);
    std::vector<DataProblem>& problems = audit.problems;
    // A read error alone does not end the audit: whatever lines were delivered are still checked.
    if (lines.empty()) {
        return audit;
    }
    const std::vector<std::string> heading = FieldsOfLine(lines[0]);
    const auto columns = static_cast<std::int32_t>(heading.size());
    const std::string headingSize = heading.empty() ? std::string() : heading[0];
    if (cut[0]) {
        problems.push_back({1, headingSize, heading.empty() ? headingSize : heading.back(),
                            CutLine(1, "classes", heading)});
    }
    std::map<std::string, std::size_t> classes;
    for (std::size_t c = kLeadingColumns; c < heading.size(); ++c) {
        // The map keeps the first entry, so a third copy also points to the first. Columns are
        // told from 1: index 4 is column 5.
        const auto [at, fresh] = classes.emplace(heading[c], c + 1);
        if (!fresh) {
            problems.push_back({1, headingSize, heading[c],
                                "the class stands also in column " + std::to_string(at->second)});
        }
    }
    PipeTable table;
    table.SetColCount(std::max(columns, 1));
    std::map<std::string, std::size_t> sizes;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        const std::vector<std::string> fields = FieldsOfLine(lines[i]);
        if (lines[i].empty()) {
            continue;  // a blank line, such as one after the last row, is no row
        }
        // A line that is not empty but has no fields is named by its own text.
        const std::string size = fields.empty() ? lines[i] : fields[0];
        if (cut[i]) {
            // The class of the last field kept: 5 fields give heading[4]. The size takes its place
            // when no heading matches.
            const std::string& last = fields.empty() || fields.size() > heading.size()
                                          ? size
                                          : heading[fields.size() - 1];
            problems.push_back({lineNumber, size, last, CutLine(lineNumber, "walls", fields)});
        } else if (fields.size() < heading.size()) {
            // Names the first class without a field: a row of 10 under a heading of 12 gives
            // heading[10]. A cut line does not get here, as the cut already accounts for its
            // missing fields.
            problems.push_back({lineNumber, size, heading[fields.size()],
                                "the row has " + std::to_string(fields.size()) +
                                    " fields where the heading has " +
                                    std::to_string(heading.size())});
        }
        if (const auto [at, fresh] = sizes.emplace(size, lineNumber); !fresh) {
            problems.push_back({lineNumber, size, headingSize,
                                "the size stands also on line " + std::to_string(at->second)});
        }
        const auto row = static_cast<std::int32_t>(i);
        table.SetRowFields(row, lines[i], columns);
        // The outside diameter once for the row: its walls cannot be calculated without it.
        const std::string_view outside = table.Cell(kOutsideDiameterColumn, row);
        const std::string odName = heading.size() > std::size_t(kOutsideDiameterColumn)
                                       ? heading[kOutsideDiameterColumn]
                                       : std::string("OD");
        try {
            // Negated rather than written as <= 0, so that a NaN would be reported too.
            if (!(checked::ToSingle(TextToNumber(outside, decimalSeparator)) > 0)) {
                problems.push_back(
                    {lineNumber, size, odName, "The outside diameter must be greater than 0"});
                continue;
            }
        } catch (const std::exception& error) {
            problems.push_back({lineNumber, size, odName, MessageOf(error)});
            continue;
        }
        for (std::int32_t column = kLeadingColumns; column < columns; ++column) {
            if (!IsThicknessCell(table.Cell(column, row), column)) {
                continue;
            }
            const std::string& className = heading[static_cast<std::size_t>(column)];
            SectionProperties p;
            try {
                CalculateProperties(table, column, row, 0, densities, decimalSeparator, p);
            } catch (const std::exception& error) {
                // A specific reason is preferred; the exception's text serves only when there is
                // none.
                const auto why = WhyNoPipeOfCell(table, column, row, decimalSeparator);
                problems.push_back(
                    {lineNumber, size, className, why ? std::string(*why) : MessageOf(error)});
                continue;
            }
            // Reached only when the calculation succeeded, so a wall adds at most one entry.
            if (const auto why = WhyNoDesignResult(p.OutsideDiameter, p.WallThickness)) {
                problems.push_back({lineNumber, size, className, std::string(*why)});
            }
        }
    }
    return audit;
}

std::string ProblemLine(std::string_view file, const DataProblem& problem) {
    // The reason is filtered too, as it can quote the file's own fields, such as the last one kept
    // of a cut line.
    return std::string(file) + ":" + std::to_string(problem.line) + ": " + Shown(problem.size) +
           ", " + Shown(problem.className) + ": " + Shown(problem.reason);
}

}  // namespace ferrolin
