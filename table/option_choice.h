// An option's value that is one of a list of choices, as GNU tools take it: exactly one
// of the names, else "invalid argument 'x' for '--units'; valid arguments are 'si', 'us'".
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace ferrolin {

inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Each row as a choice: its name and its value.
struct AsChoice {
    template <typename Pair>
    const Pair& operator()(const Pair& pair) const {
        return pair;
    }
};

// The value of `option` given as `value` taken into `into` from `rows`, each a choice as
// `choice` makes it (`.first` its name, `.second` its value); or what is wrong with it.
template <typename Rows, typename T, typename Choice = AsChoice>
std::string TakeChoice(std::string_view option, std::string_view value, const Rows& rows, T& into,
                       Choice choice = {}) {
    std::string names;
    for (const auto& row : rows) {
        const auto& [name, of] = choice(row);
        if (value == name) {
            into = of;
            return {};
        }
        names += (names.empty() ? "" : ", ") + Quoted(name);
    }
    return "invalid argument " + Quoted(value) + " for '--" + std::string(option) +
           "'; valid arguments are " + names;
}

}  // namespace ferrolin
