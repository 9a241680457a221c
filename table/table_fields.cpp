#include "table_fields.h"

#include <array>
#include <charconv>

namespace ferrolin {

void AppendField(std::string& out, std::string_view field, TableFormat format) {
    if (format == TableFormat::Csv) {
        if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
            out += field;
            return;
        }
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
