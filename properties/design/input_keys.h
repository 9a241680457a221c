// An entry's texts and units under its inputs' settings keys, read and written by the rows
// that name the keys: the one walk every case's [Design] keys take.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "units.h"

namespace ferrolin {

// A section's keys and values, in the order they are written.
using SettingsKeys = std::vector<std::pair<std::string_view, std::string>>;

// A key's value holds no line end or NUL: a text pasted with one keeps its other
// characters, each such byte a blank.
inline std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    return text;
}

// Each input's text and unit from its row's keys, where `read` has them; an input of no unit
// has no unit key. A unit the input does not take is kept as none.
template <typename Entry, typename Rows, typename Read>
void ReadInputKeys(const Rows& rows, const Read& read, Entry& entry) {
    for (const auto& k : rows) {
        if (const auto text = read(k.settingsKey)) {
            entry.Text(k.input) = *text;
        }
        if (const auto unit = k.unitKey.empty() ? std::nullopt : read(k.unitKey)) {
            entry.Unit(k.input) = UnitNamed(k.input, *unit).value_or(DesignUnit::None);
        }
    }
}

// Each input's text and unit under its row's keys, in the rows' order.
template <typename Entry, typename Rows>
void AppendInputKeys(const Rows& rows, const Entry& entry, SettingsKeys& keys) {
    for (const auto& k : rows) {
        keys.emplace_back(k.settingsKey, OneLine(entry.Text(k.input)));
        if (!k.unitKey.empty()) {
            keys.emplace_back(k.unitKey, UnitText(entry.Unit(k.input)));
        }
    }
}

}  // namespace ferrolin
