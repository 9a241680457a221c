/*
 * Turns the text a user gives for a design input into the single the check takes, or into a
 * message that refuses it. ReadDesignInput looks up the input's name and range, ReadConverted adds
 * the unit's conversion, and ReadConvertedBy does the work: parse, convert, round, then test the
 * range. The rows of kDesignInputs drive all of it, found by position.
 */
#include "design_case.h"

#include "design_codes.h"
#include "errors/error.h"
#include "properties/numbers/checked_number.h"
#include "properties/numbers/text_to_number.h"

namespace ferrolin {
namespace {

constexpr bool InputsInOrder() {
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        if (static_cast<std::size_t>(kDesignInputs[i].input) != i) {
            return false;
        }
    }
    return true;
}
// InfoOf uses the enum's value as the index, so a row out of place would give an input another's
// units and range.
static_assert(InputsInOrder(), "each input's row stands where its DesignInput says");

}  // namespace

// Each test asks whether the value is good, so a NaN, which fails every comparison, is refused in
// each range. The words begin with a blank because they follow the input's name.
std::string RangeProblem(InputRange range, float v) {
    switch (range) {
        case InputRange::Positive:
            return v > 0 ? "" : " must be greater than 0";
        case InputRange::NotNegative:
            return v >= 0 ? "" : " must not be negative";
        case InputRange::Percent:
            return v >= 0 && v < 100 ? "" : " must be at least 0 and less than 100";
        case InputRange::BelowOne:
            return v >= 0 && v < 1 ? "" : " must be at least 0 and less than 1";
        case InputRange::Factor:
            return v > 0 && v <= 1 ? "" : " must be greater than 0 and at most 1";
        case InputRange::Absolute:
            return v > 0 ? "" : " must be above absolute zero";
    }
    return {};
}

const DesignInputInfo& InfoOf(DesignInput input) {
    return kDesignInputs[static_cast<std::size_t>(input)];
}

std::optional<DesignUnit> UnitNamed(DesignInput input, std::string_view text) {
    // An input with no units takes only an empty text here.
    if (InfoOf(input).units.empty() && text.empty()) {
        return DesignUnit::None;
    }
    return UnitAmong(InfoOf(input).units, text);
}

std::string UnitProblem(DesignInput input, DesignCode code) {
    return UnitsProblem(NameOf(input, code), InfoOf(input).units);
}

DesignValue ReadConverted(std::string_view name, std::string_view number, DesignUnit unit,
                          char decimalSeparator, InputRange range) {
    return ReadConvertedBy(name, number, decimalSeparator, range,
                           [unit](CheckedNumber x) { return InCheckUnits(x, unit); });
}

DesignValue ReadConvertedBy(std::string_view name, std::string_view number, char decimalSeparator,
                            InputRange range,
                            const std::function<CheckedNumber(CheckedNumber)>& convert) {
    Extended given = 0;
    try {
        given = TextToNumber(number, decimalSeparator);
    } catch (const Error&) {
        // A hundred thousand digits are a number, only one too large for any unit.
        return {0,
                std::string(name) + (IsDecimalText(number, decimalSeparator) ? " is too large"
                                                                             : " is not a number")};
    }
    float value = 0;
    try {
        // An Error from the conversion or from the rounding is reported alike, as a number too
        // large.
        value = Single(convert(CheckedNumber(given)));
    } catch (const Error&) {
        return {0, std::string(name) + " is too large"};
    }
    // The range is held against the rounded single: a number just under 1 that rounds to 1 is
    // refused by BelowOne, yet accepted by Factor.
    const std::string problem = RangeProblem(range, value);
    // A refused input carries the value 0, which can also be a good value, so callers must look at
    // `problem` first.
    return problem.empty() ? DesignValue{value, {}} : DesignValue{0, std::string(name) + problem};
}

DesignValue ReadDesignInput(DesignInput input, std::string_view number, DesignUnit unit,
                            char decimalSeparator, DesignCode code) {
    return ReadConverted(NameOf(input, code), number, unit, decimalSeparator, InfoOf(input).range);
}

}  // namespace ferrolin
