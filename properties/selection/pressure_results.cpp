#include "pressure_results.h"

#include "properties/design/hydrotest.h"

namespace ferrolin {

DesignResults CheckDesignOf(const DesignCase& design, float outside, float wall, DesignUnit si,
                            DesignUnit us) {
    DesignResults results;
    results.siPressureUnit = si;
    results.usPressureUnit = us;
    check_run::Checked(results, outside, wall, [&] {
        results.check = CheckPressure(design, outside, wall);
        // Of the values shown, only the MAWP's larger units (bar, psi) can overflow a single.
        if (results.check->mawp) {
            PressureIn(*results.check->mawp, si);
            PressureIn(*results.check->mawp, us);
        }
    });
    return results;
}

void AddHydrotest(DesignResults& results, const DesignCase& design) {
    // The code has one whether or not its arithmetic faults for this case.
    results.hydrotest = HasHydrotest(design);
    try {
        if (const std::optional<HydrotestSteps> steps = HydrotestOf(design)) {
            PressureIn(steps->pressure, results.siPressureUnit);
            PressureIn(steps->pressure, results.usPressureUnit);
            results.testPressure = steps->pressure;
        }
    } catch (const std::exception&) {
        // Shown as no value: the sheet, which shows the test pressure's steps, says which
        // fault it was.
        results.testPressure.reset();
    }
}

}  // namespace ferrolin
