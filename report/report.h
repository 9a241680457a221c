// The report of a calculation as one value: what Print prints, Copy copies and Save as PDF
// saves, made once when one of them runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "properties/section/section_properties.h"

namespace ferrolin {

struct Report {
    // The 22 lines, the first printed bold.
    std::vector<std::string> lines;
    // The print job's and the PDF's name: the title without its leading blank.
    std::string documentName;
    // The pipe and its material, for the name a PDF of the report is offered.
    std::string sizeText;
    std::string classText;
    std::string materialName;

    // The lines, each ended by a line feed: the report as plain text.
    std::string Text() const;
};

// The title without its leading blank, as the report's first line and its document name
// show it.
std::string_view TitleText(std::string_view title);

// The report of `properties` as they stand, for `materialName`.
Report MakeReport(const SectionProperties& properties, std::string_view materialName,
                  std::string_view title, char decimalSeparator);

}  // namespace ferrolin
