// The last calculation as the windows that follow it show it: the pipe's section and its
// material, its chart quantities (or the fault that left none), and its checks against the
// user's cases with the design window's sentence on its row.
#pragma once

#include <optional>
#include <string>

#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"
#include "properties/selection/wall_checks.h"

namespace ferrolin {

struct LastCalculation {
    SectionProperties properties;
    int material = 0;
    char decimalSeparator = '.';
    std::optional<ChartQuantities> chart;
    std::string chartFault;  // the message where the chart's arithmetic faulted
    // Each check none while its case is not set.
    WallChecks checks;
    std::string rowVerdict;  // empty without a case
    // The data file's name where it is not the one the program started with, else empty.
    std::string dataFileName;
};

}  // namespace ferrolin
