// The program's state for the whole run, apart from any widget: the program folder, the
// settings, the loaded table and the last calculation, with the start-up steps, the
// selection and the frame save that work on them. The window shows what it gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cases.h"
#include "data/pipe_table.h"
#include "design_marks.h"
#include "design_settings.h"
#include "last_calculation.h"
#include "properties/design/design_entry.h"
#include "properties/section/calculate_properties.h"
#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"
#include "properties/selection/quantity_texts.h"
#include "properties/selection/selection.h"
#include "report/report.h"
#include "settings/access_settings.h"
#include "sheet/calculation_sheet.h"
#include "startup/startup.h"

namespace ferrolin {

class Session {
public:
    // `executablePath` is the running program's own path, as the file system's bytes:
    // both files are looked for beside it, whatever the current directory.
    Session(const std::string& executablePath, char decimalSeparator);

    // The window's creation: the settings file must exist (else a fatal problem); then the
    // densities, the column count and `frame` are read from it. A density that does not
    // convert is a problem that is not fatal, with the settings after it left unread.
    [[nodiscard]] std::optional<StartupProblem> ReadSettings(WindowFrame& frame);

    // The window's showing, first step: the table takes the column count.
    void SetColumnCount();
    // The window's showing, the rest: the data file must exist (else a fatal problem), the
    // view gets the material choice and an empty display, and the table is loaded.
    [[nodiscard]] std::optional<StartupProblem> LoadTable(DisplayView& view);

    // The table's selection rule for cell (column, row); a failed calculation throws Error
    // with the display left as it was.
    void SelectCell(std::int32_t column, std::int32_t row, DisplayView& view);

    // The material choice changed: the cell the selection rule last accepted, if the last
    // selection was one, is calculated again for the new material, as a click on it would.
    void MaterialChanged(DisplayView& view);

    // The window's closing: its frame into the settings file, and after it the design
    // case when it was changed in this run, in one save; Error when it cannot be written.
    // A frame the settings were not read as far as is not written: the file keeps the
    // user's. Installed, the frame is written only where it changed since the start, so that
    // a new version's default frame reaches every user who never chose one.
    void SaveFrame(WindowFrame& frame);

    // The user's cases: their fields, what they read as and the marking; a change of them
    // is kept at close and marks the table anew.
    const Cases& UserCases() const { return cases_; }
    Cases& UserCases() { return cases_; }
    // The last calculation as the windows that follow it show it: its checks against the
    // set cases (none without a case; no check where its arithmetic faults) and the
    // sentence on its row. It never throws: a fault of the chart is kept as its message.
    LastCalculation Last() const;
    // The marks of a table row under the set cases, for `material`; none while the table is
    // not marked. Kept with the row's sections until the cases change: the reference holds
    // until the next call.
    const RowMarks& MarksOfRow(std::int32_t row, int material) const;
    // The report that Print prints, Copy copies and Save as PDF saves, made from the stored
    // values as they stand, after a failed calculation too, for the material they were
    // computed for.
    Report MakeReport(std::string_view title) const;
    // The calculation sheet of the last calculation under the set cases and the title block,
    // in US units where the design pressure is in psi; the data file is read again for its
    // digest. Its checks never throw.
    CalculationSheet MakeSheet() const;

    // Replaces the table by the data file at `path` for this run, its column count that of
    // its own heading line, and puts it first in the recent files; the selection is reset
    // and `view` shows no calculation. A file that cannot be read throws Error("Unable to
    // read <path>: <reason>"), one of no rows Error("<path> holds no rows"), and the table
    // stays as it was.
    void OpenDataFile(const std::string& path, DisplayView& view);
    // The data file the table shows: the one beside the program until another is opened.
    const std::string& DataFile() const { return dataFile_; }
    // That file as the table was read from it: a file read again is the same only as long
    // as it has this identity.
    const FileIdentity& DataFileRead() const { return state_.load.identity; }
    bool ShowsStartupDataFile() const { return dataFile_ == files_.data; }
    // The files opened last, the newest first, at most kMaxRecentFiles; kept in [Data] by the
    // save at close when the list changed.
    const std::vector<std::string>& RecentFiles() const { return recent_; }
    // A recent file that is gone leaves the list.
    void ForgetRecentFile(const std::string& path);
    static constexpr std::size_t kMaxRecentFiles = 5;

    const std::string& ProgramFolder() const { return programFolder_; }
    // The settings file and the data file the session was started with, which no save of
    // the window may replace.
    const ProgramFiles& Files() const { return files_; }
    std::vector<KeptFile> KeptFiles() const;
    char DecimalSeparator() const { return decimalSeparator_; }
    // The decimal separator the data file shown is written with: the shipped one's point.
    char DataFileSeparator() const { return DataSeparatorOf(files_, dataFile_, decimalSeparator_); }
    const SettingsValues& Settings() const { return state_.settings; }
    const PipeTable& Table() const { return state_.table; }
    // The classes carbon steel's lightest wall is never named by.
    const StainlessClasses& Classes() const { return stainlessClasses_; }
    const SectionProperties& Properties() const { return sectionProperties_; }
    // The material the stored values were computed for, which the report names.
    int CalculatedMaterial() const { return calculatedMaterial_; }
    // The chart's quantities of the last calculation; a floating-point fault throws Error.
    ChartQuantities Chart() const;
    // The design window's sentence on the last calculated cell's row; empty without a case
    // or a cell.
    std::string LastRowVerdict() const;

private:
    const std::string programFolder_;
    const ProgramFiles files_;
    const char decimalSeparator_;
    LoadedState state_;
    // The window's frame as the settings gave it at the start, where they were read as far.
    std::optional<FrameValues> startFrame_;
    SectionProperties sectionProperties_;
    int calculatedMaterial_ = 0;
    // The last selection, when the selection rule accepted it: column and row.
    std::optional<std::pair<std::int32_t, std::int32_t>> accepted_;
    // A row in `material` as marking it takes it: its walls' sections, calculated once and
    // kept, and its marks under the cases, kept until they change.
    struct KeptRow {
        RowSections sections;
        std::optional<RowMarks> marks;
        std::uint64_t generation = 0;  // of the cases the marks were made for
    };
    KeptRow& RowOf(std::int32_t row, int material) const;

    // The rows marked so far, by material and row: the table and the densities never change
    // after start-up. Kept for a few pages' rows at most.
    mutable std::unordered_map<std::int64_t, KeptRow> rows_;
    StainlessClasses stainlessClasses_;
    static constexpr std::size_t kMaxSectionRows = 4096;

    Cases cases_;
    std::string dataFile_;
    std::vector<std::string> recent_;
    std::vector<std::string> recentRead_;  // as the settings file had it
};

}  // namespace ferrolin
