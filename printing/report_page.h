// The report's page, as the printer prints it and the PDF holds it: its font, and its lines
// drawn on a paged device.
#pragma once

#include <QFont>
#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace ferrolin {

// The report font: "Courier New", 12 points, fixed pitch.
QFont ReportFont();

// Paints one job on `device` by `paint`; throws Error("Printer selected is not valid") when
// the device cannot be painted on, and on any failure ends what was begun (a printer's job
// aborted) before the failure goes on.
void PaintJob(QPagedPaintDevice& device, const std::function<void(QPainter&)>& paint);

// Prints `lines` on `device` as one job, the first line bold; throws Error("Printer
// selected is not valid") when the device cannot be painted on, after ending what was
// begun.
void PrintReportPage(QPagedPaintDevice& device, const std::vector<std::string>& lines);

}  // namespace ferrolin
