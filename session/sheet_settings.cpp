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
    std::vector<std::pair<std::string_view, std::string>> keys;
    for (const SheetFieldInfo& field : kSheetFields) {
        const std::string value = OneLine(now.Text(field.field));
        if (value != read.Text(field.field)) {
            keys.emplace_back(field.settingsKey, value);
        }
    }
    return keys;
}

}  // namespace ferrolin
