#include "session.h"

#include <filesystem>
#include <system_error>

#include "data/load_pipe_table.h"
#include "report/report_lines.h"

namespace ferrolin {
namespace {

// A folder or a missing file is no file, and neither is a path that cannot be examined.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace

Session::Session(const std::string& executablePath, char decimalSeparator)
    : programFolder_(FolderOf(executablePath)), decimalSeparator_(decimalSeparator) {}

std::string Session::SettingsPath() const { return programFolder_ + kSettingsFileName; }

// As far as they were read: a density that failed to convert leaves itself and the one
// after it 0.
MaterialDensities Session::Densities() const {
    return {settings_.CarbonDensity, settings_.StainlessDensity};
}

std::optional<FatalError> Session::ReadSettings(WindowFrame& frame) {
    if (!IsFile(SettingsPath())) {
        return FatalError{std::string("Initialisation file <") + kSettingsFileName +
                          "> not found, application will terminate"};
    }
    AccessSettings(kReadSettings, SettingsPath(), decimalSeparator_, settings_, frame);
    return std::nullopt;
}

void Session::SetColumnCount() { table_.SetColCount(settings_.ColumnCount); }

std::optional<FatalError> Session::LoadTable(DisplayView& view) {
    const std::string dataPath = programFolder_ + kDataFileName;
    if (!IsFile(dataPath)) {
        return FatalError{"Pipe data file not found, application will terminate"};
    }
    FillMaterialGroup(view, Densities(), decimalSeparator_);
    ResetDisplay(view);
    // The table's own column count: it equals ColumnCount, and stays 1 where a failed
    // settings file left ColumnCount unread.
    LoadPipeTable(dataPath, table_.ColCount(), table_, rowCounter_);
    return std::nullopt;
}

void Session::SelectCell(std::int32_t column, std::int32_t row, DisplayView& view) {
    // An accepted cell stores the density of the material chosen now, even when a later
    // step of its calculation fails: the report names that material.
    if (IsThicknessCell(table_.Cell(column, row), column)) {
        calculatedMaterial_ = view.MaterialIndex();
        accepted_ = {column, row};
    } else {
        accepted_.reset();
    }
    StringGrid1SelectCell(
        SelectionContext{table_, Densities(), decimalSeparator_, sectionProperties_, view}, column,
        row);
}

void Session::MaterialChanged(DisplayView& view) {
    if (accepted_) {
        const auto [column, row] = *accepted_;
        SelectCell(column, row, view);
    }
}

std::string Session::ReportText(std::string_view title) const {
    std::string text;
    for (const std::string& line : ReportLines(
             sectionProperties_, MaterialName(calculatedMaterial_), title, decimalSeparator_)) {
        text += line;
        text += '\n';
    }
    return text;
}

void Session::SaveFrame(WindowFrame& frame) {
    AccessSettings(kWriteFrame, SettingsPath(), decimalSeparator_, settings_, frame);
}

}  // namespace ferrolin
