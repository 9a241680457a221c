// The sheet's lines as they are written: headings, label and value pairs, formulas with
// their numbers, each wrapped to the sheet's width with a hanging indent, so that the text
// and the printed page break their lines alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_sheet.h"

namespace ferrolin {

class SheetWriter {
public:
    explicit SheetWriter(std::vector<std::string>& lines) : lines_(lines) {}

    void Blank();
    void Heading(std::string_view text);
    // `text` broken at blanks into lines of at most kSheetWidth characters, each after the
    // first indented by `indent` blanks.
    void Wrapped(std::string_view text, std::size_t indent = 4);
    // "  <label>  <value>", the value starting in column `column`, its lines continued there.
    void Pair(std::string_view label, std::string_view value, std::size_t column = 18);

private:
    std::vector<std::string>& lines_;
};

// `bytes` as UTF-8: as they are where they are valid UTF-8, else read as Latin-1, as the
// window shows a data file saved in an 8-bit code page.
std::string Utf8Text(std::string_view bytes);

// A text the user typed (a title field) as one line of the sheet: its UTF-8 as it is, each
// line end or control character a blank, so that no text adds a line or moves the
// cursor, and each byte that is not UTF-8 U+FFFD.
std::string TypedText(std::string_view bytes);

// The count of characters `text` shows: its UTF-8 bytes that begin a character.
std::size_t ShownWidth(std::string_view text);

// `text` followed by blanks up to `width` shown characters.
std::string PadTo(std::string_view text, std::size_t width);

}  // namespace ferrolin
