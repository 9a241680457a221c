// The fields and records of a CSV or TSV table, and numbers written exactly.
#pragma once

#include <string>
#include <string_view>

namespace ferrolin {

enum class TableFormat { Csv, Tsv };

// How fields are written: TSV, or CSV with its field separator, a comma or (for the
// spreadsheets of comma-decimal locales) a semicolon.
struct FieldStyle {
    // A format alone is CSV with commas, or TSV.
    FieldStyle(TableFormat tableFormat,
               char csvSeparator = ',')  // NOLINT(google-explicit-constructor)
        : format(tableFormat), separator(tableFormat == TableFormat::Csv ? csvSeparator : '\t') {}

    TableFormat format;
    char separator;
};

// Appends `field` as one field: CSV after RFC 4180 (quoted, quotes doubled, where it holds
// the separator, a quote or a line end), TSV with tab, backslash and line ends escaped as \t, \\,
// \n and \r. A control byte other than tab and the line ends (NUL among them) is written as
// U+FFFD, which no spreadsheet chokes on; every other byte as it is, whatever its encoding.
void AppendField(std::string& out, std::string_view field, FieldStyle style);

// True when AppendField writes `field` as it is.
bool IsPlainField(std::string_view field, FieldStyle style);

// What ends a record: CR LF for CSV, LF for TSV.
std::string_view RecordEnd(TableFormat format);

}  // namespace ferrolin
