/*
 * Lays text out on a paint device by a cell as wide as the font's "M", used alike for measuring
 * and drawing, so that the two agree.
 */
#include "qt_text_surface.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "qt/text_codec.h"

namespace ferrolin {

QtTextSurface::QtTextSurface(QPainter& painter, QPagedPaintDevice& device, const QFont& font)
    : painter_(painter), device_(device), font_(font), metrics_(font, &device) {
    SetFont(font);
}

void QtTextSurface::SetFont(const QFont& font) {
    font_ = font;
    painter_.setFont(font_);
    // Measured for the device, whose resolution can differ from the screen's; the cell width below
    // must follow each change of font.
    metrics_ = QFontMetrics(font_, &device_);
    cellWidth_ = metrics_.horizontalAdvance(QLatin1Char('M'));
}

void QtTextSurface::SetBold(bool bold) {
    QFont font = font_;
    font.setBold(bold);
    SetFont(font);
}

int QtTextSurface::PageWidth() const { return device_.width(); }
int QtTextSurface::PageHeight() const { return device_.height(); }

int QtTextSurface::TextWidth(std::string_view text) const {
    // Counts code points, as DrawText does: with a cell of 60, four characters take 240.
    return static_cast<int>(DecodeBytes(text).toUcs4().size()) * cellWidth_;
}

int QtTextSurface::TextHeight(std::string_view) const { return metrics_.height(); }
int QtTextSurface::CharHeight() const { return metrics_.height(); }
int QtTextSurface::AverageCharWidth() const { return metrics_.averageCharWidth(); }

void QtTextSurface::DrawText(int x, int y, std::string_view text) {
    // `y` is the line's top, while QPainter places text by its baseline.
    const int baseline = y + metrics_.ascent();
    for (const char32_t c : DecodeBytes(text).toUcs4()) {
        painter_.drawText(QPoint(x, baseline), QString::fromUcs4(&c, 1));
        x += cellWidth_;
    }
}

void QtTextSurface::NewPage() { device_.newPage(); }

}  // namespace ferrolin
