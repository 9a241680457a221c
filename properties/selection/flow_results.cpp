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

}  // namespace ferrolin
