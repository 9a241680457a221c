// Loading the pipe data file into the table.
#pragma once

#include <cstdint>
#include <string>

#include "pipe_table.h"

namespace ferrolin {

// The most lines a table holds: the row counter is a signed 16-bit number.
inline constexpr std::int16_t kMaxTableRows = INT16_MAX;

// Reads the file at `path` into `table`, one line a row from row `rowCounter` on, the
// first `columnCount` fields of each line (each ended by "/") into its columns, and then
// sets the row count to the rows read. Lines past kMaxTableRows are ignored. Raises and
// reports nothing: a file that cannot be opened or read gives fewer rows.
void LoadPipeTable(const std::string& path, std::int32_t columnCount, PipeTable& table,
                   std::int16_t& rowCounter);

}  // namespace ferrolin
