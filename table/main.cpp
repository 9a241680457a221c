// ferrolin-table: the section properties of every thickness cell of a data file, with the
// window's own conversion, calculation and formats, as a CSV or TSV table.
#include <QLocale>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "command_line.h"
#include "errors/error.h"
#include "errors/error_message.h"
#include "program_title.h"
#include "property_table.h"
#include "qt/text_codec.h"
#include "startup/startup.h"

namespace {

using namespace ferrolin;

// The folder of the running program, with its separator.
std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : FolderOf(self.string());
}

int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return 1;
}

// Help and version go to standard output, which must take them.
int Print(const std::string& text) {
    std::cout << text << std::flush;
    if (!std::cout) {
        return Fail(UnableToWrite("standard output"));
    }
    return 0;
}

int Run(const CommandLine& line) {
    ProgramFiles files = FilesIn(ProgramFolder());
    if (!line.ini.empty()) {
        files.settings = line.ini;
    }
    if (!line.data.empty()) {
        files.data = line.data;
    }
    TableOptions options = line.options;
    options.decimalSeparator = DecimalSeparatorOf(QLocale::system().decimalPoint());

    // The frame keys are read with the rest and go nowhere: nothing is saved.
    LoadedState state;
    if (const auto problem = StartUp(files, options.decimalSeparator, state)) {
        return Fail(problem->fatal ? problem->message : WithFullStop(problem->message));
    }

    options.waterDensity = state.settings.WaterDensity.value_or(kDefaultWaterDensity);
    const MaterialDensities densities{state.settings.CarbonDensity,
                                      state.settings.StainlessDensity};
    const PipeTable& table = state.table;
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
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.problem.empty()) {
        std::cerr << kTableProgram << ": " << parsed.problem << "\nTry '" << kTableProgram
                  << " --help' for more information.\n";
        return 2;
    }
    switch (parsed.line.action) {
        case CommandLine::Action::Help:
            return Print(HelpText());
        case CommandLine::Action::Version:
            return Print(std::string(kTableProgram) + " " + kProgramVersion + "\n");
        case CommandLine::Action::Table:
            break;
    }
    return Run(parsed.line);
}
