// The check of a data file before a user trusts it: every problem the program would meet in
// it, one for each place, named by line, size and class.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "properties/section/material.h"

namespace ferrolin {

struct DataProblem {
    std::size_t line = 0;   // from 1, the heading's line being 1
    std::string size;       // the row's first field; the heading's for a heading problem
    std::string className;  // the column's heading: a wall class, "OD" or "Size"
    std::string reason;
};

struct DataAudit {
    int readError = 0;      // why the file could not be read to its end (ReasonText), or 0
    FileIdentity identity;  // the file as it was read
    std::vector<DataProblem> problems;
};

// The problems of the data file at `path`, its column count that of its heading line, read
// as the table's load reads it and calculated for carbon steel of `densities` as a click
// would: a wall that does not calculate (its message), one not less than half the outside
// diameter, an outside diameter that is not a number or not above 0 (once for its row), a
// row with fewer fields than the heading, a size that stands twice, and a wall class heading
// that stands twice. In the order of the file, each line's left to right.
DataAudit AuditDataFile(const std::string& path, const MaterialDensities& densities,
                        char decimalSeparator);

// "<file>:<line>: <size>, <class>: <reason>", as a compiler names a place; a control byte
// of the data's texts (but a tab) as U+FFFD.
std::string ProblemLine(std::string_view file, const DataProblem& problem);

}  // namespace ferrolin
