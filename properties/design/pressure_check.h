// Does a wall hold the design pressure: the pressure design thickness of the case's code
// against a cell's wall, and the most the wall itself allows.
#pragma once

#include <optional>
#include <string_view>

#include "design_case.h"
#include "properties/numbers/checked_number.h"

namespace ferrolin {

enum class Holds {
    Yes,
    No,
    Beyond,  // the design pressure lies beyond the code's formula for this diameter
};

// "yes", "no", "beyond".
std::string_view HoldsWord(Holds holds);

// The check of one wall, every output a stored single in mm, N/mm2 and per cent.
struct PressureCheck {
    float minWall = 0;       // the nominal wall less the mill under-tolerance
    float requiredWall = 0;  // the nominal wall the cell must have
    // The most the wall allows: 0 when the allowance takes it all, none where the wall
    // itself lies beyond the code's formula.
    std::optional<float> mawp;
    // The design pressure over the MAWP, in per cent; none where the MAWP is 0 or none.
    std::optional<float> utilisation;
    Holds holds = Holds::No;
};

// The check with the steps it carries in extended precision and never stores, as the sheet
// shows them: k = 1 − u/100, the wall left for pressure ta = T·k − c, and the pressure
// design thickness t.
struct PressureSteps {
    CheckedNumber k;
    CheckedNumber allowed;
    CheckedNumber thickness;
    PressureCheck check;
};
PressureSteps PressureStepsOf(const DesignCase& design, float outside, float wall);

// The check of the wall `wall` of a pipe of outside diameter `outside` (the cell's stored
// singles) for `design`. Every operation is one checked extended operation in the order
// the code's equation is written, intermediates extended, each output rounded once; a
// fault throws Error with the section calculation's messages.
PressureCheck CheckPressure(const DesignCase& design, float outside, float wall);

}  // namespace ferrolin
