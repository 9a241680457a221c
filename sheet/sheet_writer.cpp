/*
 * Cleans text of uncertain encoding and appends it, broken to the sheet's width, to the vector a
 * SheetWriter was built on. Utf8LengthAt is the shared judge of bytes: Utf8Text asks it about a
 * whole text, TypedText about one character after another. Widths are counted in characters, not
 * bytes, so PadTo, Pair and Wrapped agree on columns for text such as "ρc". Pair only composes its
 * first line and leaves the breaking to Wrapped.
 */
#include "sheet_writer.h"

namespace ferrolin {

namespace {

// The length of the valid UTF-8 sequence at `i`, or 0 where none begins there.
std::size_t Utf8LengthAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The shifts leave just the prefix bits: 0xE2 >> 4 is 0xE, so three bytes. A continuation
    // byte, 0x80 to 0xBF, matches no case and gives 0.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // The size test also keeps the loop below inside the text. Leads 0xC0 and 0xC1 could only
    // spell code points that fit in one byte, and a lead above 0xF4 lies past the last code point.
    if (length == 0 || i + length > text.size() || (length == 2 && lead < 0xC2) ||
        (length == 4 && lead > 0xF4)) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // A one-byte character at the end has no second byte, so the lead stands in for it; the value
    // counts only for lengths 3 and 4.
    const auto second = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
    // No overlong three- or four-byte form, no surrogate, nothing past U+10FFFF.
    if ((length == 3 && ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F))) ||
        (length == 4 && ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)))) {
        return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8LengthAt(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// A character that ends a line or controls a terminal: C0 and DEL, C1 (NEL among them),
// and the line and paragraph separators.
bool BreaksTheLine(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    const auto second = static_cast<unsigned char>(character[1]);
    // 0xC2 0x85 is NEL and breaks the line; 0xC2 0xA0, the no-break space, is kept.
    return (lead == 0xC2 && second < 0xA0) || character == "\u2028" || character == "\u2029";
}

}  // namespace

std::string Utf8Text(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    // A single bad byte makes the whole text Latin-1, its valid sequences too. Latin-1 values are
    // code points, so 0xE9 becomes 0xC3 0xA9.
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string TypedText(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8LengthAt(bytes, i);
        if (length == 0) {
            text += "\uFFFD";
            // One byte only is skipped, so a good character right after a broken lead survives:
            // 0xE2 0x41 gives U+FFFD and "A".
            ++i;
            continue;
        }
        const std::string_view character = bytes.substr(i, length);
        if (BreaksTheLine(character)) {
            text += ' ';
        } else {
            text += character;
        }
        i += length;
    }
    return text;
}

std::size_t ShownWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

std::string PadTo(std::string_view text, std::size_t width) {
    std::string padded(text);
    // A text already wider than `width` comes back whole, not cut.
    for (std::size_t shown = ShownWidth(text); shown < width; ++shown) {
        padded += ' ';
    }
    return padded;
}

void SheetWriter::Blank() { lines_.emplace_back(); }

void SheetWriter::Heading(std::string_view text) {
    if (!lines_.empty() && !lines_.back().empty()) {
        Blank();
    }
    lines_.emplace_back(text);
}

namespace {

// The byte at which `text` shows its `count`th character, or its end.
std::size_t ByteOfCharacter(std::string_view text, std::size_t count) {
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The count moves on lead bytes only: in "aδb" character 2, counted from 0, is found at
        // byte 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && shown++ == count) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

// `indent` must be below kSheetWidth: each pass has to take at least one character of the content
// off the line, or the loop would not end.
void SheetWriter::Wrapped(std::string_view text, std::size_t indent) {
    std::string line(text);
    while (ShownWidth(line) > kSheetWidth) {
        // The last blank that leaves the line no wider, past its own indentation.
        const std::size_t limit = ByteOfCharacter(line, kSheetWidth);
        const std::size_t content = line.find_first_not_of(' ');
        // The search includes the character just past the edge, so a blank there leaves a line of
        // exactly kSheetWidth.
        std::size_t cut = line.rfind(' ', limit);
        if (cut == std::string::npos || cut <= content) {
            cut = limit;  // a word wider than the line is broken where it reaches the edge
        }
        std::string rest = line.substr(cut);
        line.erase(cut);
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        lines_.push_back(line);
        // Blanks at the break are dropped, so that the continuation starts exactly at `indent`.
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos
                          ? rest.size()
                          : rest.find_first_not_of(' '));
        line = std::string(indent, ' ') + rest;
    }
    lines_.push_back(line);
}

void SheetWriter::Pair(std::string_view label, std::string_view value, std::size_t column) {
    std::string start = "  " + std::string(label);
    // The last blank is added apart from the padding, so a label too long for the column still
    // stands off from its value. `column` must be at least 1, since the subtraction is unsigned.
    start = PadTo(start, column - 1) + " ";
    Wrapped(start + std::string(value), column);
}

}  // namespace ferrolin
