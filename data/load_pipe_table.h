// Loading the pipe data file into the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "pipe_table.h"

namespace ferrolin {

// The characters of a line the table reads; the rest of a longer line is left out.
inline constexpr std::size_t kDataLineLength = 160;

// The most lines a table holds: the row counter is a signed 16-bit number.
inline constexpr std::int16_t kMaxTableRows = INT16_MAX;

// What a load could not take in. The window says nothing of it; ferrolin-table does.
struct TableLoad {
    // Why the file could not be opened or read to its end (an errno value or
    // kNotRegularFile), or 0.
    int readError = 0;
    // The file the table was read from, as it was opened: the sheet's digest and the
    // data check are of that file alone.
    FileIdentity identity;
    // The file has lines past the last row the table holds.
    bool linesLeftOut = false;
};

// Reads the file at `path` into `table`, one line a row from row `rowCounter` on, the
// first `columnCount` fields of each line (each ended by "/") into its columns, and then
// sets the row count to the rows read. Lines past kMaxTableRows are ignored. Raises
// nothing: a file that cannot be opened or read gives fewer rows, and the result says so.
TableLoad LoadPipeTable(const std::string& path, std::int32_t columnCount, PipeTable& table,
                        std::int16_t& rowCounter);

// Hands each line of the file at `path` to `line` as the table's load reads it (the line
// rules of LineReader), with whether text past its kMaxLineLength characters was left out,
// at most kMaxTableRows lines; why the file could not be opened or read to its end, or 0.
// Where given, `identity` takes the file's as it was opened.
int ReadDataLines(const std::string& path,
                  const std::function<void(std::string_view text, bool cut)>& line,
                  FileIdentity* identity = nullptr);

// The fields of a line before its last "/".
std::vector<std::string> FieldsOfLine(std::string_view line);

// The fields of a file's heading line before its last "/", as the reader keeps the line;
// none for a file that cannot be read or has no line.
std::vector<std::string> HeadingFields(const std::string& path);

// The column count a file's own heading line gives: its fields before the last "/" (as the
// reader keeps the line: its first 160 characters); 0 for a file that cannot be read or has
// no line.
std::int32_t HeadingColumnCount(const std::string& path);

}  // namespace ferrolin
