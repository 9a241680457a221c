// The 22 lines of the printed report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "properties/section/section_properties.h"

namespace ferrolin {

// The line PrintLine writes: four blanks, the caption, the value right-aligned in eight
// characters (a longer one cut to its first eight), the units.
std::string PrintLineText(std::string_view caption, std::string_view value, std::string_view units);

// Line 1 (printed bold) is the title without its leading blank, then the pipe, the
// material, the mass and areas, Z, I and r, with "=" in column 27 throughout.
std::vector<std::string> ReportLines(const SectionProperties& properties,
                                     std::string_view materialName, std::string_view title,
                                     char decimalSeparator);

}  // namespace ferrolin
