// The report's page, as the printer prints it and the PDF holds it: its font, and its lines
// drawn on a paged device.
#pragma once

#include <QFont>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace ferrolin {

// The report font: "Courier New", 12 points, fixed pitch.
QFont ReportFont();

// Prints `lines` on `device` as one job, the first line bold; throws Error("Printer
// selected is not valid") when the device cannot be painted on, after ending what was
// begun.
void PrintReportPage(QPagedPaintDevice& device, const std::vector<std::string>& lines);

}  // namespace ferrolin
