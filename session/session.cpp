#include "session.h"

#include "errors/error.h"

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
    AccessSettings(kWriteFrame, files_.settings, decimalSeparator_, state_.settings, frame);
}

}  // namespace ferrolin
