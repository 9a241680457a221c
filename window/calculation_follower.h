// A window that shows the last calculation while it is open, as the property sheet does:
// the main window tells every one of them, by one call, after each calculation, refused
// cell and change of material.
#pragma once

namespace ferrolin {

class Session;

class CalculationFollower {
public:
    virtual ~CalculationFollower() = default;

    // Open, and so to be told; a closed window is brought up to date when it opens.
    virtual bool IsFollowing() const = 0;
    // The session's last calculation; a floating-point fault throws Error, leaving the
    // window as it was.
    virtual void ShowCalculation(const Session& session) = 0;
    // No calculation to show: a refused selection.
    virtual void ShowNotAvailable() = 0;
};

}  // namespace ferrolin
