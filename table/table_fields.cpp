#include "table_fields.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace ferrolin {

namespace {

// What a control byte becomes in a field: the replacement character, U+FFFD in UTF-8. Tab
// and the line ends are the formats' own to write.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

}  // namespace

bool IsPlainField(std::string_view field, FieldStyle style) {
    // A loop of its own: find_first_of searches its set once for each character.
    return std::none_of(field.begin(), field.end(), [style](char c) {
        if (static_cast<unsigned char>(c) < 0x20) {
            return c != '\t' || style.format == TableFormat::Tsv;
        }
        return style.format == TableFormat::Csv ? c == style.separator || c == '"' : c == '\\';
    });
}

void AppendField(std::string& out, std::string_view field, FieldStyle style) {
    if (IsPlainField(field, style)) {
        out += field;
        return;
    }
    if (style.format == TableFormat::Csv) {
        // Quoted only where the separator, a quote or a line end needs it.
        const bool quoted = std::any_of(field.begin(), field.end(), [style](char c) {
            return c == style.separator || c == '"' || c == '\r' || c == '\n';
        });
        if (quoted) {
            out += '"';
        }
        for (const char c : field) {
            if (IsControl(c)) {
                out += kReplacement;
                continue;
            }
            if (c == '"') {
                out += '"';
            }
            out += c;
        }
        if (quoted) {
            out += '"';
        }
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
                if (IsControl(c)) {
                    out += kReplacement;
                } else {
                    out += c;
                }
        }
    }
}

std::string_view RecordEnd(TableFormat format) {
    return format == TableFormat::Csv ? "\r\n" : "\n";
}

}  // namespace ferrolin
