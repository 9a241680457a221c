#include "line_reader.h"

#include "byte_scan.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ferrolin {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kEndMark = 26;  // Ctrl-Z

}  // namespace

LineReader::LineReader(const std::string& path) : buffer_(kBufferSize) {
    const OpenedFile opened = OpenRegularFile(path);
    error_ = opened.reason;
    identity_ = opened.identity;
    if (opened.descriptor >= 0) {
        file_ = fdopen(opened.descriptor, "rb");
        if (file_ == nullptr) {
            error_ = errno;
            close(opened.descriptor);
        }
    }
}

LineReader::~LineReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::size_t LineReader::FileSize() const {
    return file_ == nullptr ? 0 : static_cast<std::size_t>(identity_.size);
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
    if (ended_ && std::ferror(file_) != 0) {
        error_ = errno != 0 ? errno : EIO;
    }
    return !ended_;
}

bool LineReader::AtEnd() { return !Fill() || buffer_[position_] == kEndMark; }

std::string_view LineReader::ReadLine() {
    // Most lines lie whole in the buffer with nothing to drop: they are used where they
    // stand. A CR right before the LF belongs to the line end.
    if (Fill()) {
        const std::string_view rest(buffer_.data() + position_, length_ - position_);
        const std::size_t stop = FindFirstOf(rest, '\n', '\r', kEndMark);
        std::size_t lineEnd = std::string_view::npos;  // length of the line end at `stop`
        if (stop != std::string_view::npos) {
            if (rest[stop] == '\n') {
                lineEnd = 1;
            } else if (rest[stop] == '\r' && stop + 1 < rest.size() && rest[stop + 1] == '\n') {
                lineEnd = 2;
            }
        }
        if (lineEnd != std::string_view::npos) {
            position_ += stop + lineEnd;
            cut_ = stop > kMaxLineLength;
            return rest.substr(0, std::min(stop, kMaxLineLength));
        }
    }
    return ReadLineCopying();
}

std::string_view LineReader::ReadLineCopying() {
    line_.clear();
    cut_ = false;
    bool ended = false;  // a Ctrl-Z ended the text; the rest of the line is skipped
    while (Fill()) {
        const char* begin = buffer_.data() + position_;
        const std::size_t available = length_ - position_;
        const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', available));
        const std::size_t segment =
            lineFeed != nullptr ? static_cast<std::size_t>(lineFeed - begin) : available;

        for (std::size_t i = 0; i < segment && !ended && !cut_; ++i) {
            const char c = begin[i];
            if (c == '\r') {
                continue;
            }
            if (c == kEndMark) {
                ended = true;
            } else if (line_.size() == kMaxLineLength) {
                cut_ = true;  // a character past the limit: the rest is left out
            } else {
                line_ += c;
            }
        }

        if (lineFeed != nullptr) {
            position_ += segment + 1;
            break;
        }
        position_ = length_;
    }
    return line_;
}

}  // namespace ferrolin
