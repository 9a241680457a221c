/*
 * Computes the test pressure for codes whose row has one, keeping the steps extended and rounding
 * the pressure alone to a single.
 */
#include "hydrotest.h"

#include <algorithm>

#include "design_codes.h"

namespace ferrolin {

bool HasHydrotest(const DesignCase& design) { return CodeRow(design.code).hydrotest; }

std::optional<HydrotestSteps> HydrotestOf(const DesignCase& design) {
    if (!HasHydrotest(design)) {
        return std::nullopt;
    }
    const CheckedNumber S = Stored(design.stress);
    const CheckedNumber ST = Stored(design.testStress > 0 ? design.testStress : design.stress);
    HydrotestSteps steps;
    steps.ratio = ST / S;
    // ST 200 over S 160 stays 1.25; a ratio of 0.8 becomes 1.
    steps.taken = std::max(CheckedNumber(1), std::min(steps.ratio, kTestStressRatioLimit));
    steps.pressure = Single(kTestPressureFactor * Stored(design.pressure) * steps.taken);
    return steps;
}

}  // namespace ferrolin
