/*
 * Moves the title block to and from the settings text, with kSheetFields driving both directions,
 * so reading and saving cover the same fields under the same keys.
 */
#include "sheet_settings.h"

#include "design_settings.h"
#include "settings/access_settings.h"

namespace ferrolin {

TitleBlock ReadKeptTitleBlock(std::string_view file) {
    TitleBlock title;
    for (const SheetFieldInfo& field : kSheetFields) {
        if (auto text = ReadSettingsKey(file, kSheetSection, field.settingsKey)) {
            title.Text(field.field) = std::move(*text);
        }
    }
    return title;
}

std::vector<std::pair<std::string_view, std::string>> ChangedTitleKeys(const TitleBlock& read,
                                                                       const TitleBlock& now) {
    // Both blocks pass through OneLine in the same field order, so texts that become equal on one
    // line count as unchanged.
    const auto keysOf = [](const TitleBlock& title) {
        std::vector<std::pair<std::string_view, std::string>> keys;
        for (const SheetFieldInfo& field : kSheetFields) {
            keys.emplace_back(field.settingsKey, OneLine(title.Text(field.field)));
        }
        return keys;
    };
    return ChangedValues(keysOf(read), keysOf(now));
}

}  // namespace ferrolin
