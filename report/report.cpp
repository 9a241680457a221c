/*
 * Bundles the report's lines with the texts that name it, copying everything so that the report
 * outlives its sources.
 */
#include "report.h"

#include "report_lines.h"

namespace ferrolin {

std::string Report::Text() const {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string_view TitleText(std::string_view title) {
    // An empty title is returned early because substr(1) would throw on it; otherwise the first
    // character goes, whatever it is.
    return title.empty() ? title : title.substr(1);
}

Report MakeReport(const SectionProperties& properties, std::string_view materialName,
                  std::string_view title, char decimalSeparator) {
    return {ReportLines(properties, materialName, title, decimalSeparator),
            std::string(TitleText(title)), properties.SizeText, properties.ClassText,
            std::string(materialName)};
}

}  // namespace ferrolin
