#include "session.h"

#include "errors/error.h"
#include "properties/selection/case_results.h"

namespace ferrolin {

Session::Session(const std::string& executablePath, char decimalSeparator)
    : programFolder_(FolderOf(executablePath)),
      files_(FilesIn(programFolder_)),
      decimalSeparator_(decimalSeparator) {}

std::optional<StartupProblem> Session::ReadSettings(WindowFrame& frame) {
    auto problem = ReadStartupSettings(files_, decimalSeparator_, state_);
    if (state_.frame) {
        state_.frame->CopyTo(frame);
    }
    // A case that does not read back is no case; it never stops the start-up.
    kept_ =
        ReadKeptDesign(state_.settings.Text, decimalSeparator_, WaterDensityOf(state_.settings));
    stainlessClasses_ = StainlessClasses(state_.settings.StainlessOnly);
    designRead_ = ReadDesignEntry(kept_.entry, decimalSeparator_);
    loadRead_ = ReadLoadEntry(kept_.load, decimalSeparator_);
    if (!kept_.modelProblem.empty()) {
        loadRead_.load.reset();
    }
    if (!kept_.codeProblem.empty()) {
        designRead_.design.reset();
    }
    return problem;
}

void Session::SetColumnCount() { ferrolin::SetColumnCount(state_); }

std::optional<StartupProblem> Session::LoadTable(DisplayView& view) {
    if (auto problem = FindDataFile(files_)) {
        return problem;
    }
    FillMaterialGroup(view, DensitiesOf(state_.settings), decimalSeparator_);
    ResetDisplay(view);
    ferrolin::LoadTable(files_, state_);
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
    StringGrid1SelectCell(SelectionContext{state_.table, DensitiesOf(state_.settings),
                                           decimalSeparator_, sectionProperties_, view},
                          column, row);
}

void Session::MaterialChanged(DisplayView& view) {
    if (accepted_) {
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
    if (designChanged_) {
        for (auto& [key, value] : KeptDesignKeys(kept_.entry, kept_.load)) {
            design.push_back({kDesignSection, key, std::move(value)});
        }
    }
    AccessSettings(kWriteFrame, files_.settings, decimalSeparator_, state_.settings, frame, design);
}

void Session::SetDesignFields(const DesignEntry& entry, bool codeChosen) {
    const bool codeKnown = codeChosen || kept_.codeProblem.empty();
    if (entry == kept_.entry && codeKnown == kept_.codeProblem.empty()) {
        return;
    }
    kept_.entry = entry;
    if (codeKnown) {
        kept_.codeProblem.clear();
    }
    designRead_ = ReadDesignEntry(entry, decimalSeparator_);
    if (!codeKnown) {
        designRead_.design.reset();
    }
    designChanged_ = true;
    ForgetMarks();
}

void Session::SetLoadFields(const LoadEntry& entry, bool modelChosen) {
    const bool modelKnown = modelChosen || kept_.modelProblem.empty();
    if (entry == kept_.load && modelKnown == kept_.modelProblem.empty()) {
        return;
    }
    kept_.load = entry;
    if (modelKnown) {
        kept_.modelProblem.clear();
    }
    loadRead_ = ReadLoadEntry(entry, decimalSeparator_);
    if (!modelKnown) {
        loadRead_.load.reset();
    }
    designChanged_ = true;
    ForgetMarks();
}

MarkCases Session::Marking() const {
    return {kept_.load.markBy, designRead_.design ? &*designRead_.design : nullptr,
            loadRead_.load ? &*loadRead_.load : nullptr, SiPressureUnit()};
}

bool Session::MarksTable() const { return kept_.entry.markTable && MarkedCasesSet(); }

bool Session::MarkedCasesSet() const {
    const MarkCases cases = Marking();
    const bool spans = cases.load != nullptr && cases.load->spacing;
    const bool pressure = cases.design != nullptr;
    switch (cases.by) {
        case MarkBy::Pressure:
            return pressure;
        case MarkBy::Span:
            return spans;
        case MarkBy::Both:
            return pressure && spans;
    }
    return false;
}

std::optional<SpanResults> Session::LastSpan() const {
    if (!loadRead_.load) {
        return std::nullopt;
    }
    return CheckSpanOf(*loadRead_.load, SpanSectionOf(sectionProperties_));
}

DesignUnit Session::SiPressureUnit() const {
    return designRead_.pressureUnit == DesignUnit::Bar ? DesignUnit::Bar : DesignUnit::MPa;
}

std::optional<DesignResults> Session::LastDesign() const {
    if (!designRead_.design) {
        return std::nullopt;
    }
    return CheckDesignOf(*designRead_.design, sectionProperties_.OutsideDiameter,
                         sectionProperties_.WallThickness, SiPressureUnit(), DesignUnit::Psi);
}

const RowMarks& Session::MarksOfRow(std::int32_t row, int material) const {
    static const RowMarks kNone;
    if (!MarksTable()) {
        return kNone;
    }
    KeptRow& kept = RowOf(row, material);
    if (!kept.marks) {
        kept.marks = MarkRow(kept.sections, Marking());
    }
    return *kept.marks;
}

Session::KeptRow& Session::RowOf(std::int32_t row, int material) const {
    const std::int64_t key = static_cast<std::int64_t>(material) << 32 | row;
    auto found = rows_.find(key);
    if (found == rows_.end()) {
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

void Session::ForgetMarks() {
    for (auto& [key, row] : rows_) {
        row.marks.reset();
    }
}

std::string Session::LastRowVerdict() const {
    if (!MarkedCasesSet() || !accepted_) {
        return {};
    }
    const MaterialDensities densities = DensitiesOf(state_.settings);
    const MarkContext context{state_.table, densities, calculatedMaterial_, decimalSeparator_,
                              stainlessClasses_};
    return RowVerdict(context,
                      MarkRow(RowOf(accepted_->second, calculatedMaterial_).sections, Marking()),
                      kept_.load.markBy);
}

}  // namespace ferrolin
