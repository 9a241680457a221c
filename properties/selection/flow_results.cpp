#include "flow_results.h"

namespace ferrolin {

FlowResults CheckFlowOf(const FlowCase& flow, float outside, float wall, float inside) {
    FlowResults results;
    check_run::Checked(results, outside, wall, [&] {
        thread_local check_run::LastOfBore<FlowCase, FlowCheck> last;
        results.check = last.Of(flow, inside, [&] { return CheckFlow(flow, inside); });
        // Of the values shown, only the velocity in ft/s can overflow a single.
        FeetPerSecond(results.check->velocity);
    });
    return results;
}

std::string CheckTraits<CheckKind::Flow>::FirstProblem(const Entry&, const Reading& reading) {
    if (!reading.densityProblem.empty()) {
        return reading.densityProblem;
    }
    for (const std::string& problem : reading.problems) {
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

void CheckTraits<CheckKind::Flow>::ReadKeys(const KeyReader& read, Entry& entry, std::string&,
                                            char) {
    ReadInputKeys(kFlowInputs, read, entry);
    // An unknown formula or fluid keeps its default: none is a value of a case the user
    // could mistake for another.
    if (const auto friction = read("Friction")) {
        entry.friction = FrictionFormulaOfKey(*friction).value_or(entry.friction);
    }
    if (const auto fluid = read("Fluid")) {
        entry.fluid = FluidOfKey(*fluid).value_or(entry.fluid);
    }
}

void CheckTraits<CheckKind::Flow>::AppendKeys(const Entry& entry, SettingsKeys& keys) {
    AppendInputKeys(kFlowInputs, entry, keys);
    keys.emplace_back("Friction", RowOf(entry.friction).key);
    keys.emplace_back("Fluid", RowOf(entry.fluid).key);
}

}  // namespace ferrolin
