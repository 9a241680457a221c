// The one walk of a case's fields as typed: what an emptied field stands for, a field with no
// unit refused, and each other field read by its case's own rule.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "design_case.h"
#include "units.h"

namespace ferrolin {

// Reads the fields of `entry` in `order`: an emptied field reads as `defaults`' text in its
// unit where it takes its default, and is otherwise nothing (a limit not given) or, where its
// row says so, no case yet; a field of a unit box without a unit is refused. `read(input,
// text, unit)` reads each other field and stores its value, and answers its problem: empty
// where it is accepted, none where it waits for another field, whose own problem says why.
// Each problem goes in `problems` by the input's place; answers whether every field was
// accepted and every one a case needs given.
template <typename Entry, typename Order, typename Problems, typename Read>
bool ReadEntryFields(const Entry& entry, const Entry& defaults, const Order& order,
                     Problems& problems, Read read) {
    bool set = true;
    for (const auto input : order) {
        const auto i = static_cast<std::size_t>(input);
        const bool byDefault = entry.texts[i].empty() && TakesDefaultWhenEmpty(input);
        if (entry.texts[i].empty() && !byDefault) {
            set = set && InfoOf(input).whenEmpty != WhenEmpty::NoCase;
            continue;
        }
        const std::string& text = byDefault ? defaults.texts[i] : entry.texts[i];
        const DesignUnit unit = byDefault ? defaults.units[i] : entry.units[i];
        if (unit == DesignUnit::None && !InfoOf(input).units.empty()) {
            problems[i] = UnitProblem(input);
            set = false;
            continue;
        }
        const std::optional<std::string> problem = read(input, text, unit);
        if (!problem || !problem->empty()) {
            problems[i] = problem.value_or(std::string());
            set = false;
        }
    }
    return set;
}

// The inputs of `rows`, in their order: the order most cases read their fields in.
template <typename Info, std::size_t N>
constexpr auto InputsOf(const Info (&rows)[N]) {
    std::array<decltype(Info::input), N> inputs{};
    for (std::size_t i = 0; i < N; ++i) {
        inputs[i] = rows[i].input;
    }
    return inputs;
}

}  // namespace ferrolin
