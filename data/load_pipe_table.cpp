#include "load_pipe_table.h"

#include <algorithm>
#include <string_view>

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
        std::string line;
        line.reserve(LineReader::kMaxLineLength);
        while (rowCounter < kMaxTableRows && !reader.AtEnd()) {
            reader.ReadLine(line);
            std::string_view rest = line;
            for (std::int32_t column = 0; column < columnCount; ++column) {
                const std::size_t slash = rest.find('/');
                if (slash == std::string_view::npos) {
                    break;  // this and every later field of the row is empty
                }
                table.SetCell(column, rowCounter, rest.substr(0, slash));
                rest.remove_prefix(slash + 1);
            }
            ++rowCounter;
        }
    }
    table.ShrinkToFit();
    table.SetRowCount(rowCounter);
}

}  // namespace ferrolin
