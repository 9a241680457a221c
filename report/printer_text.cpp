/*
 * Places text on a drawing surface by moving a pen position. Write cuts its input at tabs, form
 * feeds and carriage returns and hands the runs between them to WritePlain, which wraps them.
 * Lines stay open across calls until EndLine closes them, so the tallest text drawn so far is kept
 * with the position. EndLine and FormFeed both clear that line state.
 */
#include "printer_text.h"

#include <algorithm>

namespace ferrolin {
namespace {

constexpr char kTab = '\t';
constexpr char kFormFeed = '\f';
constexpr char kCarriageReturn = '\r';
constexpr int kLineGap = 2;
constexpr int kTabStopChars = 8;

// A UTF-8 continuation byte never begins a character, so a wrap never splits one.
bool BeginsCharacter(std::string_view text, std::size_t i) {
    // The end of the text counts as a boundary too, which lets the last character be measured and
    // stops the search for a character's end.
    return i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

}  // namespace

void PrinterText::Write(std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != kTab && c != kFormFeed && c != kCarriageReturn) {
            continue;
        }
        WritePlain(text.substr(start, i - start));
        if (c == kTab) {
            Tab();
        } else if (c == kFormFeed) {
            FormFeed();
        }
        start = i + 1;
    }
    WritePlain(text.substr(start));
}

void PrinterText::WritePlain(std::string_view text) {
    while (!text.empty()) {
        // The longest leading part, in whole characters, that fits in the room left.
        const int room = surface_.PageWidth() - x_;
        std::size_t fits = 0;
        for (std::size_t end = 1; end <= text.size(); ++end) {
            if (!BeginsCharacter(text, end)) {
                continue;
            }
            if (surface_.TextWidth(text.substr(0, end)) > room) {
                break;
            }
            fits = end;
        }
        // With text already on the line, nothing is drawn here: the line ends below and the same
        // text is tried again from the left edge.
        if (fits == 0 && x_ == 0) {
            // Not even one character fits on an empty line: draw one all the same, so
            // that the text moves on.
            fits = 1;
            while (!BeginsCharacter(text, fits)) {
                ++fits;
            }
        }
        if (fits > 0) {
            const std::string_view part = text.substr(0, fits);
            surface_.DrawText(x_, y_, part);
            x_ += surface_.TextWidth(part);
            lineTextHeight_ = std::max(lineTextHeight_, surface_.TextHeight(part));
            lineHasText_ = true;
            text.remove_prefix(fits);
        }
        if (!text.empty()) {
            EndLine();
        }
    }
}

void PrinterText::EndLine() {
    const int height = lineHasText_ ? lineTextHeight_ + kLineGap : surface_.CharHeight();
    // An empty line reserves no space below it. On a page 1000 high, a text line of height 20
    // breaks the page once y passes 960, an empty one once y passes 1000.
    const int breakHeight = lineHasText_ ? height : 0;
    x_ = 0;
    y_ += height;
    lineTextHeight_ = 0;
    lineHasText_ = false;
    if (y_ > surface_.PageHeight() - 2 * breakHeight) {
        FormFeed();
    }
}

void PrinterText::Tab() {
    const int stop = kTabStopChars * surface_.AverageCharWidth();
    if (stop <= 0) {
        return;
    }
    // With a stop of 80, x = 0 and x = 78 both move to 80, while x = 79 and x = 80 move to 160.
    const int next = x_ + stop - ((x_ + 1) % stop) + 1;
    if (next > surface_.PageWidth()) {
        EndLine();
    } else {
        x_ = next;
    }
}

void PrinterText::FormFeed() {
    surface_.NewPage();
    x_ = 0;
    y_ = 0;
    lineTextHeight_ = 0;
    lineHasText_ = false;
}

}  // namespace ferrolin
