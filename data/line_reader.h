// Reading a data file line by line, by the program's line rules.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "load_pipe_table.h"

namespace ferrolin {

// A line ends at LF; every CR is dropped from the text (one before the LF belongs to the
// line end, any other one is ignored); a Ctrl-Z ends the line's text, and at the start of
// a line it ends the file. Only the first kMaxLineLength characters of a line are kept.
// A file that cannot be opened, or is not a regular file (OpenRegularFile: a device or a
// FIFO is never read), reads as empty, and a read error as the end of the file; Error()
// tells which it was.
class LineReader {
public:
    static constexpr std::size_t kMaxLineLength = kDataLineLength;

    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The file's size in bytes when it could be opened and measured, else 0.
    std::size_t FileSize() const;

    // Why the file could not be opened or read to its end (an errno value or
    // kNotRegularFile), or 0.
    int Error() const { return error_; }

    // The file as it was opened.
    const FileIdentity& Identity() const { return identity_; }

    // True when no byte is left or the next one is a Ctrl-Z.
    bool AtEnd();

    // The current line's text, at most kMaxLineLength characters; the rest of the line and
    // its line end are skipped. The text stays valid until the next call.
    std::string_view ReadLine();

    // Whether the line ReadLine gave last had text past kMaxLineLength characters, which
    // was left out.
    bool LineWasCut() const { return cut_; }

private:
    bool Fill();
    std::string_view ReadLineCopying();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
    bool ended_ = false;
    bool cut_ = false;
    int error_ = 0;
    FileIdentity identity_;
    std::string line_;  // a line that had to be put together
};

}  // namespace ferrolin
