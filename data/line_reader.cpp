#include "line_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace ferrolin {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kEndMark = 26;  // Ctrl-Z

}  // namespace

LineReader::LineReader(const std::string& path)
    : file_(std::fopen(path.c_str(), "rb")), buffer_(kBufferSize) {}

LineReader::~LineReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::size_t LineReader::FileSize() const {
    struct stat info {};
    if (file_ == nullptr || fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    return static_cast<std::size_t>(info.st_size);
}

bool LineReader::Fill() {
    if (position_ < length_) {
        return true;
    }
    if (file_ == nullptr || ended_) {
        return false;
    }
    position_ = 0;
    length_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    ended_ = length_ == 0;  // the end of the file or a read error: nothing more is read
    return !ended_;
}

bool LineReader::AtEnd() { return !Fill() || buffer_[position_] == kEndMark; }

void LineReader::ReadLine(std::string& text) {
    text.clear();
    bool textDone = false;  // the length limit or a Ctrl-Z was reached
    while (Fill()) {
        const char* begin = buffer_.data() + position_;
        const std::size_t available = length_ - position_;
        const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', available));
        const std::size_t segment = lineFeed != nullptr ? lineFeed - begin : available;

        for (std::size_t i = 0; i < segment && !textDone; ++i) {
            const char c = begin[i];
            if (c == '\r') {
                continue;
            }
            if (c == kEndMark) {
                textDone = true;
                break;
            }
            // Copy the longest run that has no CR or Ctrl-Z at once.
            const std::size_t room = kMaxLineLength - text.size();
            std::size_t run = 1;
            const std::size_t limit = std::min(segment - i, room);
            while (run < limit && begin[i + run] != '\r' && begin[i + run] != kEndMark) {
                ++run;
            }
            text.append(begin + i, run);
            i += run - 1;
            textDone = text.size() == kMaxLineLength;
        }

        if (lineFeed != nullptr) {
            position_ += segment + 1;
            return;
        }
        position_ = length_;
    }
}

}  // namespace ferrolin
