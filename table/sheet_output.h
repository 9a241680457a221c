// ferrolin-table --sheet: the calculation sheet of one cell as text, for each material.
#pragma once

#include <string>

#include "command_line.h"
#include "data/pipe_table.h"
#include "files/file_reading.h"
#include "properties/section/material.h"
#include "startup/program_files.h"

namespace ferrolin {

// The sheets of the cell `line.sheet` names ("6\"/Sch 40", the size and the class as the
// data file spells them), one for each material, one after the other, under the cases of
// `options`. A cell the table does not have throws Error("no cell 6\"/Sch 99 in
// FERROLIN.TXT"), one that does not calculate Error("6\"/Sch 40: <why>"). `dataRead` is the
// data file as the table was read from it.
std::string SheetsText(const PipeTable& table, const MaterialDensities& densities,
                       const TableOptions& options, const CommandLine& line,
                       const ProgramFiles& files, const FileIdentity& dataRead);

}  // namespace ferrolin
