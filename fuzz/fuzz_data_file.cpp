// The data-file reader against a plain model of its line rules, on any bytes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/load_pipe_table.h"

namespace {

// The rules written out the slow, obvious way: lines end at LF, a Ctrl-Z at a line's
// start ends the file, CRs are dropped, a Ctrl-Z ends a line's text, 160 characters count,
// fields end with "/", the first `columns` fields are kept, 32767 lines at most.
std::vector<std::vector<std::string>> ModelRows(const std::string& file, int columns) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < file.size() && rows.size() < 32767) {
        if (file[start] == '\x1a') {
            break;
        }
        std::size_t end = file.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) {
            end = file.size();
        }
        std::string text;
        for (std::size_t i = start; i < end && text.size() < 160; ++i) {
            if (file[i] == '\r') {
                continue;
            }
            if (file[i] == '\x1a') {
                break;
            }
            text += file[i];
        }
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (int c = 0; c < columns; ++c) {
            const std::size_t slash = text.find('/', from);
            if (slash == std::string::npos) {
                break;
            }
            fields.push_back(text.substr(from, slash - from));
            from = slash + 1;
        }
        rows.push_back(fields);
        start = last ? file.size() : end + 1;
    }
    return rows;
}

const std::string& ScratchPath() {
    static const std::string path = [] {
        char name[] = "/tmp/ferrolin-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    const int columns = size == 0 ? 21 : 1 + static_cast<unsigned char>(file[0]) % 24;
    std::FILE* out = std::fopen(ScratchPath().c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);

    ferrolin::PipeTable table;
    std::int16_t counter = 0;
    table.SetColCount(columns);
    ferrolin::LoadPipeTable(ScratchPath(), columns, table, counter);

    const auto rows = ModelRows(file, columns);
    if (counter != static_cast<std::int16_t>(rows.size()) ||
        table.RowCount() != std::max<std::int32_t>(1, counter)) {
        std::abort();
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c <= columns; ++c) {
            const std::string expected = static_cast<std::size_t>(c) < rows[r].size()
                                             ? rows[r][static_cast<std::size_t>(c)]
                                             : "";
            if (table.Cell(c, static_cast<std::int32_t>(r)) != expected) {
                std::abort();
            }
        }
    }
    return 0;
}
