// The section properties of every thickness cell of a table, as one CSV or TSV table.
#pragma once

#include <string>

#include "data/pipe_table.h"
#include "output_file.h"
#include "properties/section/calculate_properties.h"
#include "table_options.h"

namespace ferrolin {

// A header, then a record for each cell the window's selection rule accepts, rows top to
// bottom and columns left to right; with both materials, carbon steel then stainless steel
// for each cell. The number columns hold the window's texts for the cell; a cell whose
// calculation fails has its message under Error and no numbers.
void WritePropertyTable(const PipeTable& table, const MaterialDensities& densities,
                        const TableOptions& options, TextSink& sink);

// The same table as one text.
std::string PropertyTable(const PipeTable& table, const MaterialDensities& densities,
                          const TableOptions& options);

}  // namespace ferrolin
