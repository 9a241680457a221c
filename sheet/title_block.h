// The title block of a calculation sheet: who prepared and checked which line of which
// project, and when.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ferrolin {

enum class SheetField { Project, Line, Revision, PreparedBy, CheckedBy, Date };

struct SheetFieldInfo {
    SheetField field;
    std::string_view name;         // as the sheet and the window show it: "Prepared by"
    std::string_view settingsKey;  // [Sheet]: "PreparedBy"
    std::string_view option;       // ferrolin-table's, without "--": "sheet-prepared-by"
};

inline constexpr SheetFieldInfo kSheetFields[] = {
    {SheetField::Project, "Project", "Project", "sheet-project"},
    {SheetField::Line, "Line", "Line", "sheet-line"},
    {SheetField::Revision, "Revision", "Revision", "sheet-revision"},
    {SheetField::PreparedBy, "Prepared by", "PreparedBy", "sheet-prepared-by"},
    {SheetField::CheckedBy, "Checked by", "CheckedBy", "sheet-checked-by"},
    {SheetField::Date, "Date", "Date", "sheet-date"},
};

inline constexpr std::size_t kSheetFieldCount = std::size(kSheetFields);
inline constexpr std::string_view kSheetSection = "Sheet";

// The texts as typed, any characters; an empty date is the day the sheet is made.
struct TitleBlock {
    std::array<std::string, kSheetFieldCount> texts;

    std::string& Text(SheetField field) { return texts[static_cast<std::size_t>(field)]; }
    const std::string& Text(SheetField field) const {
        return texts[static_cast<std::size_t>(field)];
    }
    bool operator==(const TitleBlock&) const = default;
};

// Today in the local time zone, as the sheet dates itself: "2026-12-17".
std::string TodayText();

}  // namespace ferrolin
