#include "sheet_writer.h"

namespace ferrolin {

std::size_t ShownWidth(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

std::string PadTo(std::string_view text, std::size_t width) {
    std::string padded(text);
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
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && shown++ == count) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

void SheetWriter::Wrapped(std::string_view text, std::size_t indent) {
    std::string line(text);
    while (ShownWidth(line) > kSheetWidth) {
        // The last blank that leaves the line no wider, past its own indentation.
        const std::size_t limit = ByteOfCharacter(line, kSheetWidth);
        const std::size_t content = line.find_first_not_of(' ');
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
        rest.erase(0, rest.find_first_not_of(' ') == std::string::npos
                          ? rest.size()
                          : rest.find_first_not_of(' '));
        line = std::string(indent, ' ') + rest;
    }
    lines_.push_back(line);
}

void SheetWriter::Pair(std::string_view label, std::string_view value, std::size_t column) {
    std::string start = "  " + std::string(label);
    start = PadTo(start, column - 1) + " ";
    Wrapped(start + std::string(value), column);
}

}  // namespace ferrolin
