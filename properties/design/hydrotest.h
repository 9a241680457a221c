// The hydrostatic test pressure of a B31.3 line: what the pressure check is followed by on
// site. Source: ASME B31.3-2022, 345.4.2 and eq. (24), pressures in N/mm2.
#pragma once

#include <optional>

#include "design_case.h"
#include "properties/numbers/checked_number.h"

namespace ferrolin {

// ASME B31.3-2022 345.4.2: never less than 1.5 times the design pressure, and where the
// design temperature is above the test temperature eq. (24), PT = 1.5·P·R with R = ST ÷ S
// and at most 6.5: so PT = 1.5 × P × max(1, min(ST ÷ S, 6.5)).
inline constexpr CheckedNumber kTestPressureFactor{1.5L};
inline constexpr CheckedNumber kTestStressRatioLimit{6.5L};

// The steps, each one checked extended operation, as the sheet shows them.
struct HydrotestSteps {
    CheckedNumber ratio;  // ST ÷ S, the test stress S's where none is given
    CheckedNumber taken;  // R: the ratio held to 1 to 6.5
    float pressure = 0;   // PT, N/mm2, stored
};

// The steps for `design`; none for a code other than B31.3, whose test pressure the
// program does not compute. A fault throws Error with the section calculation's messages.
std::optional<HydrotestSteps> HydrotestOf(const DesignCase& design);

// Whether `design`'s code has the test pressure HydrotestOf computes.
bool HasHydrotest(const DesignCase& design);

}  // namespace ferrolin
