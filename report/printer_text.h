// The text channel a report is written to: lines of text placed on pages, wrapped at the
// right edge and broken into pages near the bottom, in the units of a drawing surface.
#pragma once

#include <string>
#include <string_view>

namespace ferrolin {

// A page's printable area and the current font, as the printer sees them.
class TextSurface {
public:
    virtual ~TextSurface() = default;
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    virtual int TextHeight(std::string_view text) const = 0;
    virtual int CharHeight() const = 0;
    virtual int AverageCharWidth() const = 0;
    // Draws text with its top-left corner at (x, y) in the current font.
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    // Ends the page and begins the next.
    virtual void NewPage() = 0;
};

// Writes from the top-left corner of the printable area. A line's height is the height of
// its text plus 2, or the font's character height for an empty line; a page ends when the
// next line would begin below the page height less twice the height of the line just
// ended. A tab moves to the next stop (eight average characters), a form feed ends the
// page, a carriage return draws nothing.
class PrinterText {
public:
    explicit PrinterText(TextSurface& surface) : surface_(surface) {}

    void Write(std::string_view text);
    void EndLine();
    void WriteLine(std::string_view text) {
        Write(text);
        EndLine();
    }

    int X() const { return x_; }
    int Y() const { return y_; }

private:
    void WritePlain(std::string_view text);
    void Tab();
    void FormFeed();

    TextSurface& surface_;
    int x_ = 0;
    int y_ = 0;
    int lineTextHeight_ = 0;  // the tallest text drawn on the current line
    bool lineHasText_ = false;
};

}  // namespace ferrolin
