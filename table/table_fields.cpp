#include "table_fields.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace ferrolin {

bool IsPlainField(std::string_view field, TableFormat format) {
    // A loop of its own: find_first_of searches its set once for each character.
    return std::none_of(field.begin(), field.end(), [format](char c) {
        return c == '\r' || c == '\n' ||
               (format == TableFormat::Csv ? c == ',' || c == '"' : c == '\t' || c == '\\');
    });
}

void AppendField(std::string& out, std::string_view field, TableFormat format) {
    if (IsPlainField(field, format)) {
        out += field;
        return;
    }
    if (format == TableFormat::Csv) {
        out += '"';
        for (const char c : field) {
            if (c == '"') {
                out += '"';
            }
            out += c;
        }
        out += '"';
        return;
    }
    for (const char c : field) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

char FieldSeparator(TableFormat format) { return format == TableFormat::Csv ? ',' : '\t'; }

std::string_view RecordEnd(TableFormat format) {
    return format == TableFormat::Csv ? "\r\n" : "\n";
}

std::string ShortestSingle(float value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

}  // namespace ferrolin
