/*
 * Reads and edits the text of a settings file made of [section] headers and key=value lines,
 * wholly in memory; loading and saving are the caller's. SplitLines turns the text into byte
 * offsets, and SectionName and ParseKey return views into that same text, which lets
 * WriteProfileString splice in a value and copy the rest unchanged. Reading and writing share
 * FindSection, ParseKey and SameName, so a write changes the very line that a read would find: the
 * first matching key of the first matching section.
 */
#include "profile_text.h"

#include <stdexcept>
#include <vector>

namespace ferrolin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Byte offsets into the whole text, not into the line. `next` equals `end` only for a last line
// without a line end, which the writer tests for.
struct Line {
    std::size_t begin = 0;  // first byte of the text
    std::size_t end = 0;    // one past the text, where the line end begins
    std::size_t next = 0;   // one past the line end
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the same buffer, never a copy: WriteProfileString subtracts data
// pointers to find where a key ends.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Only A to Z are folded, whatever the locale; bytes outside ASCII must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    // A byte order mark is stepped over, else a header on the first line would not begin with '['.
    // The offsets still count it, so a write keeps it.
    std::size_t i =
        text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    while (i < text.size()) {
        Line line{i, i, i};
        while (line.end < text.size() && text[line.end] != '\r' && text[line.end] != '\n') {
            ++line.end;
        }
        line.next = line.end;
        // CR, LF and CR LF each count as one line end. "a\r\nb" gives {0, 1, 3} and {3, 4, 4}. A
        // text that ends with a line end gets no extra empty line after it.
        if (line.next < text.size() && text[line.next] == '\r') {
            ++line.next;
        }
        if (line.next < text.size() && text[line.next] == '\n' &&
            (line.next == line.end || text[line.next - 1] == '\r')) {
            ++line.next;
        }
        lines.push_back(line);
        i = line.next;
    }
    return lines;
}

// The line's section name when it is a section header.
std::optional<std::string_view> SectionName(std::string_view lineText) {
    const std::string_view trimmed = Trim(lineText);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    const std::string_view inside = trimmed.substr(1);
    // Without a closing bracket the rest of the line is the name, and text after the bracket is
    // ignored: "[Frame" and "[ Frame ] x" both name Frame.
    return Trim(inside.substr(0, inside.find(']')));
}

struct KeyLine {
    std::string_view name;
    std::string_view value;
};

std::optional<KeyLine> ParseKey(std::string_view lineText) {
    const std::string_view trimmed = Trim(lineText);
    if (trimmed.empty() || trimmed.front() == ';') {
        return std::nullopt;
    }
    // The first '=' splits the line, so a value may hold more of them: "a = b=c" is key a with
    // value b=c. A ';' marks a comment only at the start of a line; later on it belongs to the
    // value.
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyLine{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

std::string_view StripQuotes(std::string_view value) {
    // The length test keeps a lone quote from counting as both ends of a pair. One matching pair
    // is removed, so blanks inside it survive the trimming done before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Where the first matching section lies: its header line and the lines up to the next
// header.
struct SectionSpan {
    std::size_t header = 0;
    std::size_t end = 0;  // one past its last line
};

std::optional<SectionSpan> FindSection(std::string_view text, const std::vector<Line>& lines,
                                       std::string_view section) {
    // The search stops at the first section of that name; keys under a later one with the same
    // name are not reached by reading or writing.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(text.substr(lines[i].begin, lines[i].end - lines[i].begin));
        if (!name || !SameName(*name, section)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines.size() &&
               !SectionName(text.substr(lines[end].begin, lines[end].end - lines[end].begin))) {
            ++end;
        }
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::string_view LineText(std::string_view text, const Line& line) {
    return text.substr(line.begin, line.end - line.begin);
}

// The file's own line ending: that of its first ended line, LF when it has none.
std::string_view LineEnding(std::string_view text, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        if (line.next > line.end) {
            return text.substr(line.end, line.next - line.end);
        }
    }
    return "\n";
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> ProfileKeyNames(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> names;
    std::string_view section;
    for (const Line& line : SplitLines(text)) {
        const std::string_view lineText = LineText(text, line);
        // The header test comes first, since "[a=b]" would also parse as a key. Keys above the
        // first header are listed under an empty section name, and repeated keys are listed again.
        if (const auto name = SectionName(lineText)) {
            section = *name;
        } else if (const auto key = ParseKey(lineText)) {
            names.emplace_back(section, key->name);
        }
    }
    return names;
}

std::optional<std::string> ReadProfileString(std::string_view text, std::string_view section,
                                             std::string_view key) {
    const std::vector<Line> lines = SplitLines(text);
    const auto span = FindSection(text, lines, section);
    if (!span) {
        return std::nullopt;
    }
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto parsed = ParseKey(LineText(text, lines[i]));
        if (parsed && SameName(parsed->name, key)) {
            // Quotes go before the length is cut, so a long quoted value does not lose its closing
            // quote first and keep the opening one. "key=" gives an empty string, unlike a missing
            // key, which gives none.
            return std::string(StripQuotes(parsed->value).substr(0, kMaxValueLength));
        }
    }
    return std::nullopt;
}

std::string WriteProfileString(std::string_view text, std::string_view section,
                               std::string_view key, std::string_view value) {
    // The length 3 is needed for the NUL to be among the characters searched for. A line end in
    // the value would start a new line, to be read as a key or header of its own.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw std::invalid_argument("a profile value cannot hold a line end or NUL");
    }
    const std::vector<Line> lines = SplitLines(text);
    const std::string_view ending = LineEnding(text, lines);
    std::string result;
    result.reserve(text.size() + section.size() + key.size() + value.size() + 8);

    const auto span = FindSection(text, lines, section);
    if (!span) {
        result = text;
        if (!lines.empty() && lines.back().next == lines.back().end) {
            result += ending;  // the last line had no line end
        }
        result.append("[").append(section).append("]").append(ending);
        result.append(key).append("=").append(value).append(ending);
        return result;
    }

    // Starting from the header lets a section without keys take its first one directly below it.
    std::size_t lastKey = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        const auto parsed = ParseKey(LineText(text, lines[i]));
        if (!parsed) {
            continue;
        }
        if (SameName(parsed->name, key)) {
            // Whatever stands before the key on its line, and the key's spelling, stay.
            const auto keyEnd =
                static_cast<std::size_t>(parsed->name.data() - text.data()) + parsed->name.size();
            // The blanks around '=' and the old value go, while the line end stays: "  Columns =
            // 21" set to 30 becomes "  Columns=30".
            result.append(text.substr(0, keyEnd)).append("=").append(value);
            result.append(text.substr(lines[i].end));
            return result;
        }
        // Blank lines and comments do not move this on, so a new key stands above those that close
        // the section: y=2 added to "[A]", "x=1", "" and "[B]" lands between x=1 and the empty
        // line.
        lastKey = i;
    }

    // A new key right after the section's last key line, or its header.
    const Line& after = lines[lastKey];
    result.append(text.substr(0, after.next));
    // Only the last line of the text can lack a line end. The new key then becomes the last line
    // and has none either: "[A]" turns into "[A]", a line end and "y=2".
    if (after.next == after.end) {
        result.append(ending);  // that line ended the file without a line end
        result.append(key).append("=").append(value);
    } else {
        result.append(key).append("=").append(value).append(ending);
    }
    result.append(text.substr(after.next));
    return result;
}

}  // namespace ferrolin
