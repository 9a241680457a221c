#include "span_results.h"

namespace ferrolin {

SpanResults CheckSpanOf(const LoadCase& load, const SpanSection& section) {
    SpanResults results;
    check_run::Checked(results, section.outsideDiameter, section.wall, [&] {
        results.check = CheckSpan(load, section);
        // Of the values shown, only the spans in feet can overflow a single.
        for (const std::optional<float>& span :
             {results.check->spanByStress, results.check->spanBySag, results.check->span}) {
            if (span) {
                Feet(*span);
            }
        }
    });
    return results;
}

}  // namespace ferrolin
