// The settings file's reader and writer on any file: after setting a key its read gives
// the value back, every other key reads as before, only that key's line (or one new
// section) differs, and setting it again changes nothing.
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "settings/profile_text.h"

namespace {

constexpr std::array<std::string_view, 3> kSections = {"Frame", "Options", "frame"};
constexpr std::array<std::string_view, 5> kKeys = {"FrameLeft", "FrameWidth", "Columns",
                                                   "framewidth", "CarbonSteel"};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

int LineEnds(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++count;
        }
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    const std::string_view section = kSections[data[0] % kSections.size()];
    const std::string_view key = kKeys[(data[0] / kSections.size()) % kKeys.size()];
    std::int32_t number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    const std::string value = std::to_string(number);
    const std::string file(reinterpret_cast<const char*>(data) + 5, size - 5);

    const std::string written = ferrolin::WriteProfileString(file, section, key, value);
    if (ferrolin::ReadProfileString(written, section, key) != value) {
        std::abort();
    }
    if (ferrolin::WriteProfileString(written, section, key, value) != written) {
        std::abort();
    }
    for (const std::string_view otherSection : kSections) {
        for (const std::string_view otherKey : kKeys) {
            const bool same = SameName(section, otherSection) && SameName(key, otherKey);
            if (!same && ferrolin::ReadProfileString(file, otherSection, otherKey) !=
                             ferrolin::ReadProfileString(written, otherSection, otherKey)) {
                std::abort();
            }
        }
    }
    // What changed lies between a common beginning and a common end: at most the one line
    // removed, and the one line, or a section and its line, added.
    std::size_t prefix = 0;
    while (prefix < file.size() && prefix < written.size() && file[prefix] == written[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < file.size() - prefix && suffix < written.size() - prefix &&
           file[file.size() - 1 - suffix] == written[written.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::string_view removed =
        std::string_view(file).substr(prefix, file.size() - prefix - suffix);
    const std::string_view added =
        std::string_view(written).substr(prefix, written.size() - prefix - suffix);
    if (LineEnds(removed) > 1 || LineEnds(added) > 3) {
        std::abort();
    }
    return 0;
}
