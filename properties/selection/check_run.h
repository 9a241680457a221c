// What the run of every check shares: its fault, the rule that a wall no code checks has no
// result, the units the checks' pressures are shown in, and the primary template of the
// traits each check's results header specializes for its CheckKind.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "check_table.h"
#include "errors/error_message.h"
#include "properties/design/row_choice.h"
#include "properties/design/span_check.h"
#include "properties/design/units.h"

namespace ferrolin {

// Why a check of a calculated cell has no result: the pipe is none a code checks (a wall
// not less than half the diameter, say), or its arithmetic faulted, in the check or in a
// unit a value of it is shown in. The message is as ferrolin-table's Error writes it.
struct CheckFault {
    enum class Kind : unsigned char { None, NoDesign, Arithmetic };
    Kind kind = Kind::None;
    std::string message;
};

// The wall of a section and its bore, as the checks take them.
struct CheckedWall {
    const SpanSection& section;
    float insideDiameter = 0;
};

// The units the checks' pressures are shown in, which the user chooses beside the cases.
struct ShownUnits {
    DesignUnit gasPressure = DesignUnit::AbsoluteBar;  // a gas's inlet's, SI and US alike
    DesignUnit siPressure = DesignUnit::MPa;           // the pressure check's
    DesignUnit usPressure = DesignUnit::Psi;
};

template <CheckKind>
struct CheckTraits;

// What a check reads its settings keys by: a key's value, none where the file lacks it.
using KeyReader = std::function<std::optional<std::string>(std::string_view key)>;

// The traits' defaults: a check that notes nothing of a wall beyond its standing, has no
// friction, is in effect whenever its case is set, shows no unit of the user's, whose
// emptied field stands for its default entry's text and whose inputs each have an option.
struct CheckTraitsBase {
    template <typename Check>
    static void Note(const Check&, WallCandidate&) {}
    template <typename Check>
    static bool BeyondFriction(const Check&) {
        return false;
    }
    template <typename Entries>
    static bool InEffect(const Entries&) {
        return true;
    }
    template <typename Entries, typename Reading>
    static void Show(const Entries&, const Reading&, ShownUnits&) {}
    template <typename Entry, typename Input>
    static std::string DefaultText(const Entry&, const Entry& defaults, Input input, char) {
        return defaults.Text(input);
    }
    // Whether the user works in US units by this case's fields.
    template <typename Entry>
    static bool InUsUnits(const Entry&) {
        return false;
    }
    // The option of ferrolin-table's line that gives `input` to `set` (none while no case is
    // set); empty where none does.
    template <typename Case, typename Input>
    static std::string_view OptionOf(const Case*, Input input) {
        return InfoOf(input).option;
    }
};

namespace check_run {

// The check `run` makes into `results.check`, or why there is none.
template <typename Results, typename Run>
void Checked(Results& results, float outside, float wall, Run run) {
    if (const auto why = WhyNoDesignResult(outside, wall)) {
        results.why = {CheckFault::Kind::NoDesign, std::string(*why)};
        return;
    }
    try {
        run();
    } catch (const std::exception& error) {
        results.check.reset();
        results.why = {CheckFault::Kind::Arithmetic, WithFullStop(MessageOf(error))};
    }
}

// The last check of a case through one bore, on this thread: a flow depends on the bore
// alone, so the other material's wall of a bore (its next record) takes it as it stands.
template <typename Case, typename Check>
class LastOfBore {
public:
    template <typename Run>
    Check Of(const Case& flow, float inside, Run run) {
        if (!(last_ && last_->inside == inside && last_->flow == flow)) {
            last_.reset();  // a check that faults is made again, and faults again
            Check check = run();
            last_ = Kept{flow, inside, std::move(check)};
        }
        return last_->check;
    }

private:
    struct Kept {
        Case flow;
        float inside;
        Check check;
    };
    std::optional<Kept> last_;
};

}  // namespace check_run

}  // namespace ferrolin
