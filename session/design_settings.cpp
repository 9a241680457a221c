/*
 * Carries the design cases between the settings file's text and typed fields, leaving each check's
 * own keys to its CheckTraits. Reading starts from the defaults and lays the file's keys over
 * them. Writing lists the keys in a fixed order, which ChangedValues needs because it compares two
 * such lists place by place.
 */
#include "design_settings.h"

#include "settings/access_settings.h"

namespace ferrolin {

std::vector<std::pair<std::string_view, std::string>> ChangedValues(
    const std::vector<std::pair<std::string_view, std::string>>& read,
    std::vector<std::pair<std::string_view, std::string>> now) {
    std::vector<std::pair<std::string_view, std::string>> changed;
    // Key and value are compared together. A place past the end of `read` counts as changed, so an
    // empty `read` gives back the whole of `now`.
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i >= read.size() || now[i] != read[i]) {
            changed.push_back(std::move(now[i]));
        }
    }
    return changed;
}

CaseEntries DefaultsOf(float water, char decimalSeparator) {
    CaseEntries defaults;
    ForEachCheck([&]<CheckKind K>() {
        defaults.Get<K>() = CheckTraits<K>::Default(water, decimalSeparator);
    });
    return defaults;
}

KeptDesign ReadKeptDesign(std::string_view file, char decimalSeparator, float water) {
    KeptDesign kept;
    kept.entries = DefaultsOf(water, decimalSeparator);
    const KeyReader read = [&](std::string_view key) {
        return ReadSettingsKey(file, kDesignSection, key);
    };
    ForEachCheck([&]<CheckKind K>() {
        CheckTraits<K>::ReadKeys(read, kept.Entry<K>(), kept.ChoiceProblem(K), decimalSeparator);
    });
    // An unknown marking keeps its default: none is a value the user could mistake for
    // another.
    if (const auto mark = read("MarkTable")) {
        // Only "0" turns the marking off; another value, such as "no", turns it on.
        kept.marking.markTable = *mark != "0";
    }
    if (const auto mark = read("Mark")) {
        kept.marking.by = MarkByOfValue(*mark).value_or(kept.marking.by);
    }
    return kept;
}

std::vector<std::pair<std::string_view, std::string>> KeptDesignKeys(const KeptDesign& kept) {
    SettingsKeys keys;
    ForEachCheck([&]<CheckKind K>() {
        CheckTraits<K>::AppendKeys(kept.Entry<K>(), keys);
        // Where files written with the pressure's case alone have it.
        if (K == CheckKind::Pressure) {
            keys.emplace_back("MarkTable", kept.marking.markTable ? "1" : "0");
        }
    });
    keys.emplace_back("Mark", MarkByValue(kept.marking.by));
    return keys;
}

}  // namespace ferrolin
