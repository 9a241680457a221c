// The start-up both programs run: the settings file, then the pipe data, tested and read
// in the window's order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/load_pipe_table.h"
#include "data/pipe_table.h"
#include "program_files.h"
#include "properties/section/chart_quantities.h"
#include "properties/section/material.h"
#include "settings/access_settings.h"

namespace ferrolin {

// What went wrong on the way, the one shape of a start-up problem from here to the window.
// A fatal problem ends the program; any other is shown, and start-up goes on.
struct StartupProblem {
    bool fatal = false;
    // A fatal problem's text as it stands; any other's as the core raised it, before the
    // full-stop rule of the error box.
    std::string message;
    // A settings value that did not convert: its key and its text, and the file it was read
    // from (installed, the user's or the shipped one), else empty.
    std::string key = {};
    std::string value = {};
    std::string file = {};

    // The text as the user reads it: a fatal problem's as it stands, any other's with the
    // error box's full stop.
    std::string ShownText() const;
    // A value's problem named by its file and key, as GNU tools name a file's: "<file>:
    // CarbonSteel: 'abc' is not a valid floating point value".
    std::string NamedText() const;
};

// The window's outer rectangle as the settings file gave it, apart from any window.
struct FrameValues final : WindowFrame {
    std::int32_t left = 0, width = 0, top = 0, height = 0;

    std::int32_t FrameLeft() const override { return left; }
    std::int32_t FrameWidth() const override { return width; }
    std::int32_t FrameTop() const override { return top; }
    std::int32_t FrameHeight() const override { return height; }
    void SetFrameLeft(std::int32_t v) override { left = v; }
    void SetFrameWidth(std::int32_t v) override { width = v; }
    void SetFrameTop(std::int32_t v) override { top = v; }
    void SetFrameHeight(std::int32_t v) override {
        height = v;
        complete = true;  // the last of the four
    }
    bool complete = false;

    // Sets the four values on `frame`, in the order the file holds them.
    void CopyTo(WindowFrame& frame) const;
};

// What start-up loads: 0, empty and absent until read.
struct LoadedState {
    SettingsValues settings;
    // The frame, when reading got past its keys: a density that fails stops it first.
    std::optional<FrameValues> frame;
    PipeTable table;
    std::int16_t rowCounter = 0;
    // What the data file's load could not take in.
    TableLoad load;
};

// The densities as far as they were read: a density that failed to convert leaves itself
// and the one after it 0.
MaterialDensities DensitiesOf(const SettingsValues& settings);

// The water's density for the chart's quantities: the settings file's, else water's.
float WaterDensityOf(const SettingsValues& settings);

// The first step: the settings file must be a file, else a fatal problem; then the
// densities, the column count and the frame are read. A density that does not convert is
// a problem that is not fatal, with the settings after it left unread.
std::optional<StartupProblem> ReadStartupSettings(const ProgramFiles& files, char decimalSeparator,
                                                  LoadedState& state);

// The table takes the column count.
void SetColumnCount(LoadedState& state);

// The data file must be a file, else a fatal problem.
std::optional<StartupProblem> FindDataFile(const ProgramFiles& files);

// Loads the data file into the table with the table's own column count: it equals the
// column count read, and stays 1 where a failed settings file left that unread. The shipped
// data of an installed program, written with a point, has its numbers in `decimalSeparator`.
void LoadTable(const ProgramFiles& files, char decimalSeparator, LoadedState& state);

// A table read from the shipped data, written with a point, in the locale's numbers: each
// number cell given `decimalSeparator`, as a user's own file writes it.
void ShippedNumbersInLocale(PipeTable& table, char decimalSeparator);

// The whole start-up of a program without a window: each step in turn, ending at the
// first problem, fatal or not, which it returns.
// `columns`, where given, is the column count instead of the settings file's.
std::optional<StartupProblem> StartUp(const ProgramFiles& files, char decimalSeparator,
                                      LoadedState& state,
                                      std::optional<std::int32_t> columns = std::nullopt);

}  // namespace ferrolin
