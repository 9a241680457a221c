// The last calculation as the windows that follow it show it: the pipe's section and its
// material, its chart quantities (or the fault that left none), and its checks against the
// user's cases with the design window's sentence on its row.
#pragma once

#include <optional>
#include <string>

#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"
#include "properties/selection/quantity_texts.h"

namespace ferrolin {

struct LastCalculation {
    SectionProperties properties;
    int material = 0;
    char decimalSeparator = '.';
    std::optional<ChartQuantities> chart;
    std::string chartFault;  // the message where the chart's arithmetic faulted
    // None while the case is not set; a check is none where its arithmetic faulted.
    std::optional<DesignResults> design;
    std::optional<SpanResults> span;
    std::optional<FlowResults> flow;
    std::string rowVerdict;  // empty without a case
    // The data file's name where it is not the one the program started with, else empty.
    std::string dataFileName;
};

}  // namespace ferrolin
