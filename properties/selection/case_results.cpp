#include "case_results.h"

#include <algorithm>
#include <exception>
#include <initializer_list>

#include "errors/error_message.h"
#include "properties/design/row_choice.h"

namespace ferrolin {
namespace {

// Every value of the groups in both unit systems, for the faults of their conversions.
void ConvertShown(std::initializer_list<QuantityGroup> groups, const CalculationResults& results) {
    for (const Quantity quantity : kTableQuantities) {
        if (std::find(groups.begin(), groups.end(), RowOf(quantity).group) != groups.end()) {
            ValueOf(quantity, Units::Si, results);
            ValueOf(quantity, Units::Us, results);
        }
    }
}

// The check `run` makes into `results.check`, or why there is none.
template <typename Results, typename Run>
void Checked(Results& results, float outside, float wall, Run run) {
    if (const auto why = WhyNoDesignResult(outside, wall)) {
        results.why = {CheckFault::Kind::NoDesign, std::string(*why)};
        return;
    }
    try {
        run();
    } catch (const std::exception& error) {
        results.check.reset();
        results.why = {CheckFault::Kind::Arithmetic, WithFullStop(MessageOf(error))};
    }
}

const SectionProperties kNoSection{};
const ChartQuantities kNoChart{};

}  // namespace

DesignResults CheckDesignOf(const DesignCase& design, float outside, float wall, DesignUnit si,
                            DesignUnit us) {
    DesignResults results;
    results.siPressureUnit = si;
    results.usPressureUnit = us;
    Checked(results, outside, wall, [&] {
        results.check = CheckPressure(design, outside, wall);
        ConvertShown({QuantityGroup::Pressure}, {kNoSection, kNoChart, &results, nullptr});
    });
    return results;
}

SpanResults CheckSpanOf(const LoadCase& load, const SpanSection& section) {
    SpanResults results;
    Checked(results, section.outsideDiameter, section.wall, [&] {
        results.check = CheckSpan(load, section);
        ConvertShown({QuantityGroup::Span, QuantityGroup::Spacing},
                     {kNoSection, kNoChart, nullptr, &results});
    });
    return results;
}

const CheckFault* FirstFault(const DesignResults* design, const SpanResults* span) {
    if (design != nullptr && design->why.kind != CheckFault::Kind::None) {
        return &design->why;
    }
    if (span != nullptr && span->why.kind != CheckFault::Kind::None) {
        return &span->why;
    }
    return nullptr;
}

}  // namespace ferrolin
