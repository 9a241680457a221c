#include "session.h"

#include "errors/error.h"

namespace ferrolin {

Session::Session(const std::string& executablePath, char decimalSeparator)
    : programFolder_(FolderOf(executablePath)),
      files_(FilesIn(programFolder_)),
      decimalSeparator_(decimalSeparator) {}

// As far as they were read: a density that failed to convert leaves itself and the one
// after it 0.
MaterialDensities Session::Densities() const {
    return {state_.settings.CarbonDensity, state_.settings.StainlessDensity};
}

std::optional<FatalError> Session::ReadSettings(WindowFrame& frame) {
    const auto problem = ReadStartupSettings(files_, decimalSeparator_, state_);
    if (state_.frame) {
        state_.frame->CopyTo(frame);
    }
    if (problem && problem->fatal) {
        return FatalError{problem->message};
    }
    if (problem) {
        throw Error(problem->message);
    }
    return std::nullopt;
}

void Session::SetColumnCount() { ferrolin::SetColumnCount(state_); }

std::optional<FatalError> Session::LoadTable(DisplayView& view) {
    if (const auto problem = FindDataFile(files_)) {
        return FatalError{problem->message};
    }
    FillMaterialGroup(view, Densities(), decimalSeparator_);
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
    StringGrid1SelectCell(
        SelectionContext{state_.table, Densities(), decimalSeparator_, sectionProperties_, view},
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

float Session::WaterDensity() const {
    return state_.settings.WaterDensity.value_or(kDefaultWaterDensity);
}

ChartQuantities Session::Chart() const {
    return CalculateChartQuantities(sectionProperties_, WaterDensity());
}

void Session::SaveFrame(WindowFrame& frame) {
    AccessSettings(kWriteFrame, files_.settings, decimalSeparator_, state_.settings, frame);
}

}  // namespace ferrolin
