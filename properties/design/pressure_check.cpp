/*
 * Works out the wall left after tolerance and allowance, the wall the design pressure needs and
 * the pressure the wall allows. The code's row supplies the formulas; tolerance and allowance are
 * applied around them here.
 */
#include "pressure_check.h"

#include "design_codes.h"
#include "properties/numbers/checked_number.h"

namespace ferrolin {
namespace {

using N = CheckedNumber;

}  // namespace

std::string_view HoldsWord(Holds holds) {
    switch (holds) {
        case Holds::Yes:
            return "yes";
        case Holds::No:
            return "no";
        case Holds::Beyond:
            return "beyond";
    }
    return {};
}

PressureSteps PressureStepsOf(const DesignCase& design, float outside, float wall) {
    const N D = Stored(outside);
    const N T = Stored(wall);
    const N P = Stored(design.pressure);
    const N c = Stored(design.allowance);

    PressureSteps steps;
    PressureCheck& check = steps.check;
    steps.k = 1 - (Stored(design.tolerance) / 100);
    const N Tm = T * steps.k;
    check.minWall = Single(Tm);
    steps.allowed = Tm - c;  // the wall left for pressure
    const N ta = steps.allowed;

    const DesignCodeRow& code = CodeRow(design.code);
    steps.thickness = code.thickness(design, P, D);
    const N t = steps.thickness;
    const bool beyond = code.beyond(design, P, D, t);
    // Undoes ta = T·k − c for the nominal wall: with a tolerance of 12.5, k is 0.875, so t = 6 and
    // c = 1 need 7 / 0.875 = 8.
    check.requiredWall = Single((t + c) / steps.k);

    // The allowance may take the whole wall, which then allows nothing.
    if (const std::optional<N> mawp = ta <= 0 ? std::optional<N>(0) : code.mawp(design, D, ta)) {
        check.mawp = Single(*mawp);
        if (*check.mawp != 0) {
            check.utilisation = Single((P / Stored(*check.mawp)) * 100);
        }
    }
    // Beyond outranks the comparison, whatever the required wall came to. Both sides are stored
    // singles, and an equal wall holds.
    check.holds = beyond ? Holds::Beyond : check.requiredWall <= wall ? Holds::Yes : Holds::No;
    return steps;
}

PressureCheck CheckPressure(const DesignCase& design, float outside, float wall) {
    return PressureStepsOf(design, outside, wall).check;
}

}  // namespace ferrolin
