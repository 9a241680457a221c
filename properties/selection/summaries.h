// The texts the window shows about a calculation.
#pragma once

#include <string>
#include <string_view>

#include "properties/section/section_properties.h"

namespace ferrolin {

inline constexpr std::string_view kNotAvailable = "Not available.";

// "<size> <class>     Wall, 3.91     Nom. Bore, 50 mm    OD, ... < using, Carbon steel >"
std::string SizeSummary(const SectionProperties& properties, std::string_view materialName,
                        char decimalSeparator);

// "Weight, 5.44 kg/m   CSA, 692.67 mm2 ... r 2.00E+1 mm"
std::string PropertySummary(const SectionProperties& properties, char decimalSeparator);

// The table's tooltip after a calculation: the size cell, a blank and the class heading.
std::string TableHint(std::string_view sizeCell, std::string_view classCell);

}  // namespace ferrolin
