// ferrolin-table: the section properties of every thickness cell of a data file, with the
// window's own conversion, calculation and formats, as a CSV or TSV table.
#include <QLocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/error_message.h"
#include "command_line.h"
#include "data/load_pipe_table.h"
#include "properties/numbers/error.h"
#include "qt/text_codec.h"
#include "settings/access_settings.h"

namespace {

using namespace ferrolin;

// The settings file's frame keys are read with the rest and go nowhere: nothing is saved.
struct NoFrame final : WindowFrame {
    std::int32_t FrameLeft() const override { return 0; }
    std::int32_t FrameWidth() const override { return 0; }
    std::int32_t FrameTop() const override { return 0; }
    std::int32_t FrameHeight() const override { return 0; }
    void SetFrameLeft(std::int32_t) override {}
    void SetFrameWidth(std::int32_t) override {}
    void SetFrameTop(std::int32_t) override {}
    void SetFrameHeight(std::int32_t) override {}
};

// The folder of the running program, with its separator.
std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : self.parent_path().string() + '/';
}

// A file that exists and can be read, as the window would find and load it.
bool Readable(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}

int Run(const CommandLine& line) {
    const std::string ini = line.ini.empty() ? ProgramFolder() + kSettingsFileName : line.ini;
    const std::string data = line.data.empty() ? ProgramFolder() + "FERROLIN.TXT" : line.data;
    TableOptions options = line.options;
    options.decimalSeparator = DecimalSeparatorOf(QLocale::system().decimalPoint());

    if (!Readable(ini)) {
        return Fail("Initialisation file <" + NameOf(ini) +
                    "> not found, application will terminate");
    }
    SettingsValues settings;
    NoFrame frame;
    try {
        AccessSettings(kReadSettings, ini, options.decimalSeparator, settings, frame);
    } catch (const std::exception& error) {
        return Fail(WithFullStop(MessageOf(error)));
    }
    if (!Readable(data)) {
        return Fail("Pipe data file not found, application will terminate");
    }
    PipeTable table;
    table.SetColCount(settings.ColumnCount);
    std::int16_t rowCounter = 0;
    LoadPipeTable(data, table.ColCount(), table, rowCounter);

    const MaterialDensities densities{settings.CarbonDensity, settings.StainlessDensity};
    try {
        if (line.output.empty()) {
            StandardOutput out;
            WritePropertyTable(table, densities, options, out);
            out.Finish();
        } else {
            OutputFile out(line.output);
            WritePropertyTable(table, densities, options, out);
            out.Commit();
        }
    } catch (const Error& error) {
        return Fail(error.Message());
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto line = ParseCommandLine(arguments);
    if (!line) {
        std::cerr << kTableUsage;
        return 2;
    }
    return Run(*line);
}
