// A window that shows the last calculation while it is open, as the property sheet does:
// the main window tells every one of them, by one call, after each calculation, refused
// cell and change of material.
#pragma once

namespace ferrolin {

class Cases;
struct LastCalculation;

class CalculationFollower {
public:
    virtual ~CalculationFollower() = default;

    // Open, and so to be told; a closed window is brought up to date when it opens.
    virtual bool IsFollowing() const = 0;
    // The last calculation and the cases it was checked against; a floating-point fault
    // throws Error, leaving the window as it was.
    virtual void ShowCalculation(const LastCalculation& calculation, const Cases& cases) = 0;
    // No calculation to show: a refused selection.
    virtual void ShowNotAvailable() = 0;
};

}  // namespace ferrolin
