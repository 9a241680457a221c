/*
 * Runs the gas check of one bore and passes the gas case's fields to and from the settings keys,
 * reading and writing through the same table, kGasInputs.
 */
#include "gas_results.h"

namespace ferrolin {

GasResults CheckGasOf(const GasCase& gas, DesignUnit pressureUnit, float outside, float wall,
                      float inside) {
    GasResults results;
    results.pressureUnit = pressureUnit;
    check_run::Checked(results, outside, wall, [&] {
        // Looked up by the case and the bore, all that CheckGas takes; each thread has its own, so
        // no lock is needed.
        thread_local check_run::LastOfBore<GasCase, GasCheck> last;
        results.check = last.Of(gas, inside, [&] { return CheckGas(gas, inside); });
        // Of the values shown, the velocities in ft/s and the drop in psi/100 ft can overflow
        // a single; the outlet pressure in its unit cannot.
        if (results.check->inletVelocity) {
            // The converted values are dropped: the calls are made for the fault an overflow
            // raises while still inside Checked.
            FeetPerSecond(*results.check->inletVelocity);
        }
        if (const auto& outlet = results.check->outlet) {
            FeetPerSecond(outlet->velocity);
            PsiPer100Feet(outlet->dropPerLength);
            if (outlet->erosionalVelocity) {
                FeetPerSecond(*outlet->erosionalVelocity);
            }
        }
    });
    return results;
}

std::string CheckTraits<CheckKind::Gas>::FirstProblem(const Entry&, const Reading& reading) {
    for (const std::string& problem : reading.problems) {
        if (!problem.empty()) {
            return problem;
        }
    }
    // Comes after the fields' own problems; empty here means nothing was refused.
    return reading.roughnessProblem;
}

void CheckTraits<CheckKind::Gas>::ReadKeys(const KeyReader& read, Entry& entry, std::string&,
                                           char) {
    ReadInputKeys(kGasInputs, read, entry);
}

void CheckTraits<CheckKind::Gas>::AppendKeys(const Entry& entry, SettingsKeys& keys) {
    AppendInputKeys(kGasInputs, entry, keys);
}

}  // namespace ferrolin
