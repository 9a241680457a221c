/*
 * Reads a data file through a LineReader opened for each call, so loading, line-by-line reading
 * and heading lookups follow the same line rules. The load stores each line straight in the table,
 * then trims the buffers and sets the row count. Failures come back as the reader's error value,
 * or as no fields for a heading.
 */
#include "load_pipe_table.h"

#include <algorithm>

#include "line_reader.h"

namespace ferrolin {

TableLoad LoadPipeTable(const std::string& path, std::int32_t columnCount, PipeTable& table,
                        std::int16_t& rowCounter) {
    TableLoad load;
    {
        // The reader's scope ends before ShrinkToFit, so its file and buffer are gone before the
        // text may be copied.
        LineReader reader(path);
        // A table never holds more text than its rows' used line parts, nor more rows than
        // the file has line ends and one, however large the file.
        const std::size_t size = reader.FileSize();
        table.Reserve(
            std::min<std::size_t>(size, std::size_t{kMaxTableRows} * LineReader::kMaxLineLength),
            std::min<std::size_t>(size + 1, kMaxTableRows));
        while (rowCounter < kMaxTableRows && !reader.AtEnd()) {
            table.SetRowFields(rowCounter, reader.ReadLine(), columnCount);
            ++rowCounter;
        }
        // Asking AtEnd may read more of the file and meet an error, so Error is taken after it.
        load.linesLeftOut = rowCounter == kMaxTableRows && !reader.AtEnd();
        load.readError = reader.Error();
        load.identity = reader.Identity();
    }
    table.ShrinkToFit();
    // With no lines and a counter of 0, the row count becomes 1.
    table.SetRowCount(rowCounter);
    return load;
}

int ReadDataLines(const std::string& path,
                  const std::function<void(std::string_view text, bool cut)>& line,
                  FileIdentity* identity) {
    LineReader reader(path);
    if (identity != nullptr) {
        *identity = reader.Identity();
    }
    for (std::int32_t lines = 0; lines < kMaxTableRows && !reader.AtEnd(); ++lines) {
        const std::string_view text = reader.ReadLine();
        line(text, reader.LineWasCut());
    }
    return reader.Error();
}

std::int32_t HeadingColumnCount(const std::string& path) {
    LineReader reader(path);
    if (reader.AtEnd()) {
        return 0;
    }
    const std::string_view heading = reader.ReadLine();
    // "a/b/c" gives 2, as c has no "/" after it.
    return static_cast<std::int32_t>(std::count(heading.begin(), heading.end(), '/'));
}

std::vector<std::string> FieldsOfLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t slash = line.find('/'); slash != std::string_view::npos;
         slash = line.find('/', start)) {
        fields.emplace_back(line.substr(start, slash - start));
        start = slash + 1;
    }
    return fields;
}

std::vector<std::string> HeadingFields(const std::string& path) {
    LineReader reader(path);
    return reader.AtEnd() ? std::vector<std::string>{} : FieldsOfLine(reader.ReadLine());
}

}  // namespace ferrolin
