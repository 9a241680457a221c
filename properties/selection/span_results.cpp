/*
 * Runs the span check of one section and moves its input between the settings keys and the entry.
 * CheckSpanOf fills the results through check_run::Checked, while ReadKeys and AppendKeys handle
 * the support model apart from the inputs listed in kLoadInputs.
 */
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
                // The converted value is dropped; the call is made only so that an overflow shows
                // up inside the checked run.
                Feet(*span);
            }
        }
    });
    return results;
}

std::string CheckTraits<CheckKind::Span>::FirstProblem(const Entry&, const Reading& reading) {
    for (const std::string& problem : reading.problems) {
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

void CheckTraits<CheckKind::Span>::ReadKeys(const KeyReader& read, Entry& entry,
                                            std::string& choiceProblem, char) {
    ReadInputKeys(kLoadInputs, read, entry);
    if (const auto model = read("SpanModel")) {
        if (const std::optional<SpanModel> known = SpanModelOfKey(*model)) {
            entry.model = *known;
        } else {
            // An unknown model leaves the entry's model unchanged and reports the problem; a
            // missing key does neither.
            choiceProblem = "Support model takes one of simple, fixed";
        }
    }
}

void CheckTraits<CheckKind::Span>::AppendKeys(const Entry& entry, SettingsKeys& keys) {
    for (const LoadInputInfo& k : kLoadInputs) {
        // The model is not one of the inputs, so its key is written when the loop reaches the
        // bending stress.
        if (k.input == LoadInput::BendingStress) {
            keys.emplace_back("SpanModel", RowOf(entry.model).key);
        }
        keys.emplace_back(k.settingsKey, OneLine(entry.Text(k.input)));
        keys.emplace_back(k.unitKey, UnitText(entry.Unit(k.input)));
    }
}

}  // namespace ferrolin
