#include "load_pipe_table.h"

#include <algorithm>

#include "line_reader.h"

namespace ferrolin {

void LoadPipeTable(const std::string& path, std::int32_t columnCount, PipeTable& table,
                   std::int16_t& rowCounter) {
    {
        LineReader reader(path);
        // A table never holds more text than its rows' used line parts, however large the
        // file: the reservation is bounded by that as well.
        table.ReserveText(std::min<std::size_t>(
            reader.FileSize(), std::size_t{kMaxTableRows} * LineReader::kMaxLineLength));
        while (rowCounter < kMaxTableRows && !reader.AtEnd()) {
            table.SetRowFields(rowCounter, reader.ReadLine(), columnCount);
            ++rowCounter;
        }
    }
    table.ShrinkToFit();
    table.SetRowCount(rowCounter);
}

}  // namespace ferrolin
