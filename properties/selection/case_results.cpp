#include "case_results.h"

#include <exception>
#include <initializer_list>

#include "errors/error_message.h"
#include "properties/design/hydrotest.h"
#include "properties/design/row_choice.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {
namespace {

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

}  // namespace

DesignResults CheckDesignOf(const DesignCase& design, float outside, float wall, DesignUnit si,
                            DesignUnit us) {
    DesignResults results;
    results.siPressureUnit = si;
    results.usPressureUnit = us;
    Checked(results, outside, wall, [&] {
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

SpanResults CheckSpanOf(const LoadCase& load, const SpanSection& section) {
    SpanResults results;
    Checked(results, section.outsideDiameter, section.wall, [&] {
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

FlowResults CheckFlowOf(const FlowCase& flow, float outside, float wall, float inside) {
    FlowResults results;
    Checked(results, outside, wall, [&] {
        thread_local LastOfBore<FlowCase, FlowCheck> last;
        results.check = last.Of(flow, inside, [&] { return CheckFlow(flow, inside); });
        // Of the values shown, only the velocity in ft/s can overflow a single.
        FeetPerSecond(results.check->velocity);
    });
    return results;
}

GasResults CheckGasOf(const GasCase& gas, DesignUnit pressureUnit, float outside, float wall,
                      float inside) {
    GasResults results;
    results.pressureUnit = pressureUnit;
    Checked(results, outside, wall, [&] {
        thread_local LastOfBore<GasCase, GasCheck> last;
        results.check = last.Of(gas, inside, [&] { return CheckGas(gas, inside); });
        // Of the values shown, the velocities in ft/s and the drop in psi/100 ft can overflow
        // a single; the outlet pressure in its unit cannot.
        if (results.check->inletVelocity) {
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

std::optional<std::string_view> WhyNoPipeOfCell(const CellSource& table, std::int32_t column,
                                                std::int32_t row, char decimalSeparator) {
    try {
        const float wall =
            checked::ToSingle(TextToNumber(table.Cell(column, row), decimalSeparator));
        const float outside = checked::ToSingle(
            TextToNumber(table.Cell(kOutsideDiameterColumn, row), decimalSeparator));
        return WhyNoDesignResult(outside, wall);
    } catch (const std::exception&) {
        return std::nullopt;  // a text that does not convert says so itself
    }
}

}  // namespace ferrolin
