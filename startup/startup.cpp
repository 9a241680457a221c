#include "startup.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "errors/error_message.h"
#include "errors/read_reason.h"
#include "files/file_bytes.h"
#include "settings/shipped_keys.h"

namespace ferrolin {
namespace {

// A folder or a missing file is no file, and neither is a path that cannot be examined.
bool IsFile(const std::string& path) {
    // With the error code the test returns false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

StartupProblem NotFound(const std::string& path) {
    // Named as the path names it: FERROLIN.INI beside the program, or the file given.
    const std::string name = path.substr(path.rfind('/') + 1);
    return StartupProblem{
        .fatal = true,
        .message = "Initialisation file <" + name + "> not found, application will terminate"};
}

// Installed, the settings file may stand anywhere: named whole, with why it is none (a
// folder, a link to nothing, a device).
StartupProblem NotAFile(const std::string& path) {
    struct stat status {};
    const std::string reason = stat(path.c_str(), &status) != 0
                                   ? std::strerror(errno)
                                   : ReasonText(S_ISDIR(status.st_mode) ? EISDIR : kNotRegularFile);
    return StartupProblem{.fatal = true,
                          .message = "Initialisation file <" + path + ">: " + reason +
                                     ", application will terminate"};
}

// The file a value that did not convert was read from: installed, the user's where it has
// the key, else the shipped one.
std::string FileOfValue(const ProgramFiles& files, const std::string& key) {
    if (!files.Installed() || !Stands(files.settings)) {
        return files.Installed() ? files.shippedSettings : files.settings;
    }
    const std::string user = ReadFileBytes(files.settings).value_or(std::string());
    return ReadSettingsKey(user, kOptionsSection, key) ? files.settings : files.shippedSettings;
}

// The numbers of a settings file written with a point, or with the locale's separator, in
// the locale's: those of the options and of the cases, not the sheet's titles.
std::string NumbersInLocale(std::string text, char decimalSeparator) {
    for (const std::string_view section : {kOptionsSection, kDesignSection}) {
        text = SectionNumbersInLocale(std::move(text), section, decimalSeparator);
    }
    return text;
}

// An installed program's settings: the user's own file (none until a first save), or the
// file given in its place, with the shipped keys it lacks.
void ReadInstalledSettings(const ProgramFiles& files, char decimalSeparator, SettingsValues& values,
                           WindowFrame& frame) {
    values.ReadFailure = 0;
    std::string user;
    if (Stands(files.settings)) {
        user = ReadFileBytes(files.settings, &values.ReadFailure).value_or(std::string());
    }
    user = NumbersInLocale(std::move(user), decimalSeparator);
    const std::string shipped = files.Installed()
                                    ? ReadFileBytes(files.shippedSettings).value_or(std::string())
                                    : std::string();
    ReadSettingsText(WithShippedKeys(user, shipped, decimalSeparator), decimalSeparator, values,
                     frame);
}

}  // namespace

void ShippedNumbersInLocale(PipeTable& table, char decimalSeparator) {
    if (decimalSeparator == '.') {
        return;
    }
    for (std::int32_t row = 0; row < table.RowCount(); ++row) {
        for (std::int32_t column = 0; column < table.ColCount(); ++column) {
            const std::string_view cell = table.Cell(column, row);
            if (std::string inLocale = PointNumberInLocale(std::string(cell), decimalSeparator);
                inLocale != cell) {
                table.SetCell(column, row, inLocale);
            }
        }
    }
}

std::string StartupProblem::ShownText() const { return fatal ? message : WithFullStop(message); }

std::string StartupProblem::NamedText() const {
    std::string text = message;
    while (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return file + ": " + key + ": " + text;
}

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
    if (!files.Installed() && !IsFile(files.settings)) {
        return NotFound(files.settings);
    }
    // Installed, the user's file may be missing, but what stands there must be a file.
    if (files.Installed() && !IsFile(files.shippedSettings)) {
        return NotAFile(files.shippedSettings);
    }
    if (files.Installed() && Stands(files.settings) && !IsFile(files.settings)) {
        return NotAFile(files.settings);
    }
    FrameValues frame;
    std::optional<StartupProblem> problem;
    try {
        if (files.numbersWithPoint) {
            ReadInstalledSettings(files, decimalSeparator, state.settings, frame);
        } else {
            AccessSettings(kReadSettings, files.settings, decimalSeparator, state.settings, frame);
        }
    } catch (const SettingsValueError& error) {
        problem = StartupProblem{.message = error.Message(),
                                 .key = error.Key(),
                                 .value = error.Text(),
                                 .file = FileOfValue(files, error.Key())};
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

void LoadTable(const ProgramFiles& files, char decimalSeparator, LoadedState& state) {
    state.load = LoadPipeTable(files.data, state.table.ColCount(), state.table, state.rowCounter);
    if (DataSeparatorOf(files, files.data, decimalSeparator) != decimalSeparator) {
        ShippedNumbersInLocale(state.table, decimalSeparator);
    }
}

std::optional<StartupProblem> StartUp(const ProgramFiles& files, char decimalSeparator,
                                      LoadedState& state, std::optional<std::int32_t> columns) {
    if (auto problem = ReadStartupSettings(files, decimalSeparator, state)) {
        return problem;
    }
    SetColumnCount(state);
    if (columns) {
        state.table.SetColCount(*columns);
    }
    if (auto problem = FindDataFile(files)) {
        return problem;
    }
    LoadTable(files, decimalSeparator, state);
    return std::nullopt;
}

}  // namespace ferrolin
