#include "session.h"

#include "errors/error.h"
#include "errors/error_message.h"
#include "errors/read_reason.h"
#include "files/read_digest.h"
#include "properties/selection/case_results.h"
#include "recent_files.h"
#include "settings/shipped_keys.h"
#include "sheet_settings.h"

namespace ferrolin {

Session::Session(const std::string& executablePath, char decimalSeparator)
    : programFolder_(FolderOf(executablePath)),
      files_(LocateFiles(programFolder_)),
      decimalSeparator_(decimalSeparator),
      dataFile_(files_.data) {}

std::optional<StartupProblem> Session::ReadSettings(WindowFrame& frame) {
    auto problem = ReadStartupSettings(files_, decimalSeparator_, state_);
    if (state_.frame) {
        state_.frame->CopyTo(frame);
        startFrame_ = state_.frame;
    }
    // Installed, the settings may be read from two files anywhere: a value is named by its
    // file and key, and a user's file that cannot be read is said, not passed over for the
    // shipped defaults.
    if (files_.Installed() && problem && !problem->key.empty()) {
        problem->message = problem->NamedText();
    }
    if (files_.Installed() && !problem && state_.settings.ReadFailure != 0) {
        problem =
            StartupProblem{.message = UnableToRead(files_.settings, state_.settings.ReadFailure)};
    }
    // A case that does not read back is no case; it never stops the start-up.
    stainlessClasses_ = StainlessClasses(state_.settings.StainlessOnly);
    const float water = WaterDensityOf(state_.settings);
    cases_ = Cases(ReadKeptDesign(state_.settings.Text, decimalSeparator_, water), water,
                   decimalSeparator_, ReadKeptTitleBlock(state_.settings.Text));
    recent_ = ReadRecentFiles(state_.settings.Text);
    recentRead_ = recent_;
    return problem;
}

void Session::SetColumnCount() { ferrolin::SetColumnCount(state_); }

std::optional<StartupProblem> Session::LoadTable(DisplayView& view) {
    if (auto problem = FindDataFile(files_)) {
        return problem;
    }
    FillMaterialGroup(view, DensitiesOf(state_.settings), decimalSeparator_);
    ResetDisplay(view);
    ferrolin::LoadTable(files_, decimalSeparator_, state_);
    return std::nullopt;
}

void Session::SelectCell(std::int32_t column, std::int32_t row, DisplayView& view) {
    // An accepted cell stores the density of the material chosen now, even when a later
    // step of its calculation fails: the report names that material.
    if (IsThicknessCell(state_.table.Cell(column, row), column)) {
        calculatedMaterial_ = view.MaterialIndex();
        accepted_ = {column, row};
    } else {
        accepted_.reset();
    }
    // When the calculation throws, accepted_ and calculatedMaterial_ are already set, so a later
    // MaterialChanged tries the same cell again.
    StringGrid1SelectCell(SelectionContext{state_.table, DensitiesOf(state_.settings),
                                           decimalSeparator_, sectionProperties_, view},
                          column, row);
}

void Session::MaterialChanged(DisplayView& view) {
    if (accepted_) {
        // Copied out because SelectCell assigns or resets accepted_ while it runs.
        const auto [column, row] = *accepted_;
        SelectCell(column, row, view);
    }
}

Report Session::MakeReport(std::string_view title) const {
    return ferrolin::MakeReport(sectionProperties_, Material(calculatedMaterial_).Name(), title,
                                decimalSeparator_);
}

ChartQuantities Session::Chart() const {
    return CalculateChartQuantities(sectionProperties_, WaterDensityOf(state_.settings));
}

void Session::SaveFrame(WindowFrame& frame) {
    std::vector<ProfileKey> design;
    if (cases_.Changed()) {
        for (auto& [key, value] : cases_.ChangedKeys()) {
            // Installed, a number is written with a point, for a run in any locale to read.
            design.push_back({kDesignSection, key,
                              files_.numbersWithPoint
                                  ? LocaleNumberWithPoint(std::move(value), decimalSeparator_)
                                  : std::move(value)});
        }
    }
    for (auto& [key, value] : cases_.ChangedSheetKeys()) {
        design.push_back({kSheetSection, key, std::move(value)});
    }
    for (auto& [key, value] : ChangedRecentKeys(recentRead_, recent_)) {
        design.push_back({kDataSection, key, std::move(value)});
    }
    const auto moved = [&] {
        const FrameValues& start = *startFrame_;
        return frame.FrameWidth() != start.width || frame.FrameHeight() != start.height ||
               (frame.PositionKnown() &&
                (frame.FrameLeft() != start.left || frame.FrameTop() != start.top));
    };
    const bool withFrame = startFrame_ && (!files_.Installed() || moved());
    MakeSettingsFolder(files_);
    try {
        AccessSettings(withFrame ? kWriteFrame : kWriteKeys, files_.settings, decimalSeparator_,
                       state_.settings, frame, design);
    } catch (const SaveError& error) {
        // Installed, the file is the user's own, anywhere: the message says why.
        if (!files_.Installed() || error.Reason() == 0) {
            throw;
        }
        throw Error(error.Message() + ": " + ReasonText(error.Reason()));
    }
}

LastCalculation Session::Last() const {
    LastCalculation last{sectionProperties_,
                         calculatedMaterial_,
                         decimalSeparator_,
                         {},
                         {},
                         {},
                         LastRowVerdict(),
                         {}};
    if (!ShowsStartupDataFile()) {
        last.dataFileName = FileNameOf(dataFile_);
    }
    // Only the chart is guarded here, so a fault in its arithmetic costs the chart alone and the
    // checks below are still made.
    try {
        last.chart = Chart();
    } catch (const std::exception& error) {
        last.chartFault = MessageOf(error);  // for the window that shows the chart to say
    }
    last.checks = CheckCalculation(cases_.CasesSet(), sectionProperties_);
    return last;
}

std::vector<KeptFile> Session::KeptFiles() const {
    std::vector<KeptFile> kept = KeptFilesOf(files_);
    if (!ShowsStartupDataFile()) {
        kept.push_back({dataFile_, "the data file"});
    }
    return kept;
}

void Session::OpenDataFile(const std::string& path, DisplayView& view) {
    // Read into a table of its own first: a file that fails leaves the table shown.
    PipeTable table;
    std::int16_t rows = 0;
    table.SetColCount(HeadingColumnCount(path));
    const TableLoad load = LoadPipeTable(path, table.ColCount(), table, rows);
    if (load.readError != 0) {
        throw Error(UnableToRead(path, load.readError));
    }
    if (rows <= 1) {  // its heading alone, or nothing
        throw Error(path + " holds no rows");
    }
    if (DataSeparatorOf(files_, path, decimalSeparator_) != decimalSeparator_) {
        ShippedNumbersInLocale(table, decimalSeparator_);
    }
    state_.table = std::move(table);
    state_.rowCounter = rows;
    state_.load = load;
    dataFile_ = path;
    rows_.clear();
    accepted_.reset();
    ResetDisplay(view);
    std::erase(recent_, path);
    recent_.insert(recent_.begin(), path);
    if (recent_.size() > kMaxRecentFiles) {
        recent_.resize(kMaxRecentFiles);
    }
}

void Session::ForgetRecentFile(const std::string& path) { std::erase(recent_, path); }

CalculationSheet Session::MakeSheet() const {
    SheetCases cases;
    cases.set = cases_.CasesSet();
    // The last calculation's results, as its windows show them: the sheet's numbers are
    // theirs.
    LastCalculation last = Last();
    cases.results = std::move(last.checks);
    cases.sources = [this](CaseInput input) { return cases_.SourceOf(input); };
    // The digest of the file the table shown was read from, read once for the sheet.
    const DigestOfRead digest = DigestOfFileRead(dataFile_, state_.load.identity);
    const std::string data = FileNameOf(dataFile_);
    const std::string settings = FileNameOf(files_.settings);
    const SheetSubject subject{
        sectionProperties_, Material(calculatedMaterial_).Name(), data, digest.hex, settings,
        digest.changed,     WaterDensityOf(state_.settings)};
    // The sheet in the units the user works in: US where the pressure is in psi.
    return MakeCalculationSheet(subject, cases, cases_.SheetTitle(), TodayText(),
                                cases_.InUsUnits() ? Units::Us : Units::Si, decimalSeparator_);
}

const RowMarks& Session::MarksOfRow(std::int32_t row, int material) const {
    // Static, so that the reference returned for an unmarked table stays valid after the call.
    static const RowMarks kNone;
    if (!cases_.MarksTable()) {
        return kNone;
    }
    KeptRow& kept = RowOf(row, material);
    // Marks are made when absent or when the cases have moved to another generation. The sections
    // do not depend on the cases and are reused, so a changed case repeats the checks but not the
    // section calculation.
    if (!kept.marks || kept.generation != cases_.Generation()) {
        kept.marks = MarkRow(kept.sections, cases_.MarkedCases());
        kept.generation = cases_.Generation();
    }
    return *kept.marks;
}

Session::KeptRow& Session::RowOf(std::int32_t row, int material) const {
    // The material fills the upper 32 bits and the row the lower: material 1, row 5 gives
    // 4294967301. The row must not be negative, since its sign bits would overwrite the material.
    const std::int64_t key = static_cast<std::int64_t>(material) << 32 | row;
    auto found = rows_.find(key);
    if (found == rows_.end()) {
        // At the limit the whole cache is dropped, which ends every reference to a kept row handed
        // out before. Below it, adding a row leaves them valid, because an unordered_map does not
        // move its elements.
        if (rows_.size() >= kMaxSectionRows) {
            rows_.clear();
        }
        const MaterialDensities densities = DensitiesOf(state_.settings);
        const MarkContext context{state_.table, densities, material, decimalSeparator_,
                                  stainlessClasses_};
        found = rows_.emplace(key, KeptRow{SectionsOfRow(context, row), std::nullopt}).first;
    }
    return found->second;
}

std::string Session::LastRowVerdict() const {
    // The test is for cases being set, not for MarksTable, so the sentence does not depend on the
    // table being marked. MarksOfRow gives nothing for an unmarked table, so the marks are made
    // here from the kept sections, in the material of the last calculation.
    if (!cases_.MarkedCasesSet() || !accepted_) {
        return {};
    }
    const MaterialDensities densities = DensitiesOf(state_.settings);
    const MarkContext context{state_.table, densities, calculatedMaterial_, decimalSeparator_,
                              stainlessClasses_};
    return RowVerdict(
        context,
        MarkRow(RowOf(accepted_->second, calculatedMaterial_).sections, cases_.MarkedCases()),
        cases_.Marking().by);
}

}  // namespace ferrolin
