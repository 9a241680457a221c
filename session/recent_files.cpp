/*
 * Reads the list of recent data files from the settings file's numbered keys and works out which
 * of those keys to rewrite, by way of ChangedValues.
 */
#include "recent_files.h"

#include <array>

#include "design_settings.h"
#include "settings/access_settings.h"

namespace ferrolin {
namespace {

constexpr std::array<std::string_view, 5> kRecentKeys = {"Recent1", "Recent2", "Recent3", "Recent4",
                                                         "Recent5"};

}  // namespace

std::vector<std::string> ReadRecentFiles(std::string_view file) {
    std::vector<std::string> recent;
    for (const std::string_view key : kRecentKeys) {
        // Missing and empty keys are skipped, so the list closes up: with only Recent1 and Recent3
        // filled, it holds two paths.
        if (auto path = ReadSettingsKey(file, kDataSection, key); path && !path->empty()) {
            recent.push_back(std::move(*path));
        }
    }
    return recent;
}

bool CanKeepRecentFile(std::string_view path) {
    // The length is given because the set contains a NUL, at which a plain literal would end.
    return path.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::vector<std::pair<std::string_view, std::string>> ChangedRecentKeys(
    const std::vector<std::string>& read, const std::vector<std::string>& now) {
    const auto keysOf = [](const std::vector<std::string>& recent) {
        std::vector<std::string> kept;
        for (const std::string& path : recent) {
            if (CanKeepRecentFile(path)) {
                kept.push_back(path);
            }
        }
        std::vector<std::pair<std::string_view, std::string>> keys;
        for (std::size_t i = 0; i < kRecentKeys.size(); ++i) {
            // Keys past the list's end get empty values, so a shorter list clears the old lines:
            // from A, B to B, Recent1 becomes B and Recent2 empty. Paths after the fifth are
            // dropped.
            keys.emplace_back(kRecentKeys[i], i < kept.size() ? kept[i] : "");
        }
        return keys;
    };
    return ChangedValues(keysOf(read), keysOf(now));
}

}  // namespace ferrolin
