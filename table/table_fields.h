// The fields and records of a CSV or TSV table, and numbers written exactly.
#pragma once

#include <string>
#include <string_view>

namespace ferrolin {

enum class TableFormat { Csv, Tsv };

// Appends `field` as one field: CSV after RFC 4180 (quoted, quotes doubled, where it holds a
// comma, a quote or a line end), TSV with tab, backslash and line ends escaped as \t, \\,
// \n and \r. The bytes are written as they are, whatever their encoding.
void AppendField(std::string& out, std::string_view field, TableFormat format);

// True when AppendField writes `field` as it is.
bool IsPlainField(std::string_view field, TableFormat format);

// What separates fields, and what ends a record: CR LF for CSV, LF for TSV.
char FieldSeparator(TableFormat format);
std::string_view RecordEnd(TableFormat format);

// The shortest decimal text that reads back to the same single, always with ".".
std::string ShortestSingle(float value);

}  // namespace ferrolin
