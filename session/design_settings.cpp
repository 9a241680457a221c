#include "design_settings.h"

#include <array>
#include <optional>

#include "settings/access_settings.h"

namespace ferrolin {
namespace {

// Whether an earlier input's row has the same key: z and E are one key, the chosen code's.
bool KeyWrittenBefore(std::size_t index) {
    for (std::size_t i = 0; i < index; ++i) {
        if (kDesignInputs[i].settingsKey == kDesignInputs[index].settingsKey) {
            return true;
        }
    }
    return false;
}

// The text a key shared by several inputs holds: that of the code's own input.
const std::string& KeyText(const DesignEntry& entry, const DesignInputInfo& info) {
    const DesignInput joint = CodeRow(entry.code).jointInput;
    const bool shared = info.settingsKey == InfoOf(joint).settingsKey;
    return entry.Text(shared ? joint : info.input);
}

// Each input's text and unit from its row's keys, where the file has them; an input of no
// unit has no unit key. A unit the input does not take is kept as none.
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
void AppendInputKeys(const Rows& rows, const Entry& entry,
                     std::vector<std::pair<std::string_view, std::string>>& keys) {
    for (const auto& k : rows) {
        keys.emplace_back(k.settingsKey, OneLine(entry.Text(k.input)));
        if (!k.unitKey.empty()) {
            keys.emplace_back(k.unitKey, UnitText(entry.Unit(k.input)));
        }
    }
}

}  // namespace

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    return text;
}

std::vector<std::pair<std::string_view, std::string>> ChangedValues(
    const std::vector<std::pair<std::string_view, std::string>>& read,
    std::vector<std::pair<std::string_view, std::string>> now) {
    std::vector<std::pair<std::string_view, std::string>> changed;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i >= read.size() || now[i] != read[i]) {
            changed.push_back(std::move(now[i]));
        }
    }
    return changed;
}

KeptDesign ReadKeptDesign(std::string_view file, char decimalSeparator, float water) {
    KeptDesign kept{DefaultDesignEntry(decimalSeparator),
                    DefaultLoadEntry(water, decimalSeparator),
                    DefaultFlowEntry(decimalSeparator),
                    DefaultGasEntry(decimalSeparator),
                    {},
                    {},
                    {}};
    DesignEntry& entry = kept.entry;
    const auto read = [&](std::string_view key) {
        return ReadSettingsKey(file, kDesignSection, key);
    };
    if (const auto code = read("Code")) {
        if (const std::optional<DesignCode> known = CodeOfSettingsValue(*code)) {
            ChooseCode(entry, *known, decimalSeparator);
        } else {
            std::string names;
            for (const DesignCodeRow& row : DesignCodes()) {
                names += (names.empty() ? "" : ", ") + std::string(row.settingsValue);
            }
            kept.codeProblem = "Code takes one of " + names;
        }
    }
    // A key shared by several inputs sets each of them.
    ReadInputKeys(kDesignInputs, read, entry);
    // A file written before Barlow's SMYS had keys of its own holds it under Stress.
    if (AppliesTo(DesignInput::Smys, entry.code) && kept.codeProblem.empty() && !read("Smys")) {
        entry.Text(DesignInput::Smys) = entry.Text(DesignInput::Stress);
        entry.Unit(DesignInput::Smys) = entry.Unit(DesignInput::Stress);
    }
    if (const auto mark = read("MarkTable")) {
        kept.marking.markTable = *mark != "0";
    }
    LoadEntry& load = kept.load;
    ReadInputKeys(kLoadInputs, read, load);
    if (const auto model = read("SpanModel")) {
        if (const std::optional<SpanModel> known = SpanModelOfKey(*model)) {
            load.model = *known;
        } else {
            kept.modelProblem = "Support model takes one of simple, fixed";
        }
    }
    FlowEntry& flow = kept.flow;
    ReadInputKeys(kFlowInputs, read, flow);
    ReadInputKeys(kGasInputs, read, kept.gas);
    // An unknown formula, fluid or marking keeps its default: none is a value of a case the
    // user could mistake for another.
    if (const auto friction = read("Friction")) {
        flow.friction = FrictionFormulaOfKey(*friction).value_or(flow.friction);
    }
    if (const auto fluid = read("Fluid")) {
        flow.fluid = FluidOfKey(*fluid).value_or(flow.fluid);
    }
    if (const auto mark = read("Mark")) {
        kept.marking.by = MarkByOfValue(*mark).value_or(kept.marking.by);
    }
    return kept;
}

std::vector<std::pair<std::string_view, std::string>> KeptDesignKeys(const KeptDesign& kept) {
    const DesignEntry& entry = kept.entry;
    const LoadEntry& load = kept.load;
    std::vector<std::pair<std::string_view, std::string>> keys;
    keys.emplace_back("Code", CodeRow(entry.code).settingsValue);
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const DesignInputInfo& k = kDesignInputs[i];
        if (KeyWrittenBefore(i)) {
            continue;
        }
        keys.emplace_back(k.settingsKey, OneLine(KeyText(entry, k)));
        if (!k.unitKey.empty()) {
            keys.emplace_back(k.unitKey, UnitText(entry.Unit(k.input)));
        }
    }
    keys.emplace_back("MarkTable", kept.marking.markTable ? "1" : "0");
    for (const LoadInputInfo& k : kLoadInputs) {
        if (k.input == LoadInput::BendingStress) {
            keys.emplace_back("SpanModel", RowOf(load.model).key);
        }
        keys.emplace_back(k.settingsKey, OneLine(load.Text(k.input)));
        keys.emplace_back(k.unitKey, UnitText(load.Unit(k.input)));
    }
    AppendInputKeys(kFlowInputs, kept.flow, keys);
    keys.emplace_back("Friction", RowOf(kept.flow.friction).key);
    keys.emplace_back("Fluid", RowOf(kept.flow.fluid).key);
    AppendInputKeys(kGasInputs, kept.gas, keys);
    keys.emplace_back("Mark", MarkByValue(kept.marking.by));
    return keys;
}

}  // namespace ferrolin
