// The printer's page as the report's text channel draws on it.
#pragma once

#include <QFont>
#include <QFontMetrics>

#include "report/printer_text.h"

class QPainter;
class QPagedPaintDevice;

namespace ferrolin {

// Each character is placed in a cell of its own, one advance of the font wide, so the
// columns of the report stay on a strict grid whatever the font's hinting.
class QtTextSurface final : public TextSurface {
public:
    QtTextSurface(QPainter& painter, QPagedPaintDevice& device, const QFont& font);

    void SetBold(bool bold);

    int PageWidth() const override;
    int PageHeight() const override;
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;
    int CharHeight() const override;
    int AverageCharWidth() const override;
    void DrawText(int x, int y, std::string_view text) override;
    void NewPage() override;

private:
    void SetFont(const QFont& font);

    QPainter& painter_;
    QPagedPaintDevice& device_;
    QFont font_;
    QFontMetrics metrics_;
    int cellWidth_ = 0;
};

}  // namespace ferrolin
