#include "shipped_keys.h"

#include <exception>
#include <utility>
#include <vector>

#include "profile_text.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The section and key names of `text`, in its order, by the profile rules' lines: a
// "[section]" line, a key line with "=", a comment.
std::vector<std::pair<std::string, std::string>> KeyNames(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            section = std::string(Trimmed(line.substr(1, line.find(']') - 1)));
        } else if (const auto equals = line.find('='); equals != std::string_view::npos) {
            names.emplace_back(section, std::string(Trimmed(line.substr(0, equals))));
        }
    }
    return names;
}

}  // namespace

std::string PointNumberInLocale(std::string text, char decimalSeparator) {
    if (decimalSeparator == '.' || text.find('.') == std::string::npos) {
        return text;
    }
    try {
        TextToNumber(text, '.');
    } catch (const std::exception&) {
        return text;  // no number
    }
    for (char& c : text) {
        c = c == '.' ? decimalSeparator : c;
    }
    return text;
}

std::string WithShippedKeys(std::string_view user, std::string_view shipped,
                            char decimalSeparator) {
    std::string text(user);
    for (const auto& [section, key] : KeyNames(shipped)) {
        if (ReadProfileString(text, section, key)) {
            continue;  // the user's, or a key the shipped file repeats
        }
        if (const auto value = ReadProfileString(shipped, section, key)) {
            text = WriteProfileString(text, section, key,
                                      PointNumberInLocale(*value, decimalSeparator));
        }
    }
    return text;
}

}  // namespace ferrolin
