/*
 * Runs start-up as separate steps that fill one LoadedState: settings, column count, data file
 * test, table. StartUp chains them for a program without a window. Their order matters, because
 * LoadTable reads with the column count the table has by then. A step that can fail returns a
 * StartupProblem; an empty optional means to go on.
 */
#include "startup.h"

#include <filesystem>
#include <system_error>

#include "errors/error_message.h"

namespace ferrolin {
namespace {

// A folder or a missing file is no file, and neither is a path that cannot be examined.
bool IsFile(const std::string& path) {
    // With the error code the test returns false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string StartupProblem::ShownText() const { return fatal ? message : WithFullStop(message); }

MaterialDensities DensitiesOf(const SettingsValues& settings) {
    return {settings.CarbonDensity, settings.StainlessDensity};
}

float WaterDensityOf(const SettingsValues& settings) {
    return settings.WaterDensity.value_or(kDefaultWaterDensity);
}

void FrameValues::CopyTo(WindowFrame& frame) const {
    frame.SetFrameLeft(left);
    frame.SetFrameWidth(width);
    // The height goes last, since on another FrameValues it is what marks the frame complete.
    frame.SetFrameTop(top);
    frame.SetFrameHeight(height);
}

std::optional<StartupProblem> ReadStartupSettings(const ProgramFiles& files, char decimalSeparator,
                                                  LoadedState& state) {
    if (!IsFile(files.settings)) {
        // Named as the path names it: FERROLIN.INI beside the program, or the file given.
        const std::string name = files.settings.substr(files.settings.rfind('/') + 1);
        return StartupProblem{
            .fatal = true,
            .message = "Initialisation file <" + name + "> not found, application will terminate"};
    }
    // The frame is read into a local first, so that a half-read one never reaches the state.
    FrameValues frame;
    std::optional<StartupProblem> problem;
    try {
        AccessSettings(kReadSettings, files.settings, decimalSeparator, state.settings, frame);
    } catch (const SettingsValueError& error) {
        problem =
            StartupProblem{.message = error.Message(), .key = error.Key(), .value = error.Text()};
    } catch (const std::exception& error) {
        problem = StartupProblem{.message = MessageOf(error)};
    }
    // A density stops the reading before the frame, the water after it.
    if (frame.complete) {
        state.frame = frame;
    }
    return problem;
}

void SetColumnCount(LoadedState& state) { state.table.SetColCount(state.settings.ColumnCount); }

std::optional<StartupProblem> FindDataFile(const ProgramFiles& files) {
    if (!IsFile(files.data)) {
        return StartupProblem{.fatal = true,
                              .message = "Pipe data file not found, application will terminate"};
    }
    return std::nullopt;
}

void LoadTable(const ProgramFiles& files, LoadedState& state) {
    state.load = LoadPipeTable(files.data, state.table.ColCount(), state.table, state.rowCounter);
}

std::optional<StartupProblem> StartUp(const ProgramFiles& files, char decimalSeparator,
                                      LoadedState& state, std::optional<std::int32_t> columns) {
    // A problem that is not fatal ends this start-up too, with the table not loaded.
    if (auto problem = ReadStartupSettings(files, decimalSeparator, state)) {
        return problem;
    }
    SetColumnCount(state);
    // This comes after the settings' count, so that it wins, and before the load, which uses it.
    // The settings keep the file's own count.
    if (columns) {
        state.table.SetColCount(*columns);
    }
    if (auto problem = FindDataFile(files)) {
        return problem;
    }
    LoadTable(files, state);
    return std::nullopt;
}

}  // namespace ferrolin
