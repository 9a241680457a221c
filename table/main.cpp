// ferrolin-table: the section properties of every thickness cell of a data file, with the
// window's own conversion, calculation and formats, as a CSV or TSV table.
#include <unistd.h>

#include <QLocale>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "command_line.h"
#include "design_options.h"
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

// A command line that is not the program's: nothing is read or written.
int UsageError(const std::string& problem) {
    std::cerr << kTableProgram << ": " << problem << "\nTry '" << kTableProgram
              << " --help' for more information.\n";
    return 2;
}

// The program's own problem with a file, as GNU tools put it: "ferrolin-table: <path>:
// <the system's reason>".
std::string FileProblem(const std::string& path, const std::string& problem) {
    return std::string(kTableProgram) + ": " + path + ": " + problem;
}

// What is said of a file the table would have taken the place of, as `cat` refuses to
// write its input.
int NotWritten(const std::string& path, const std::string& role) {
    return Fail(std::string(kTableProgram) + ": '" + path + "' is " + role + "; not written");
}

// A failed save names the system's reason after the message the window shows; a kept file
// says what it is instead.
int FailedSave(const SaveError& error, const std::string& path) {
    if (!error.KeptRole().empty()) {
        return NotWritten(path, error.KeptRole());
    }
    if (error.Reason() != 0) {
        return Fail(error.Message() + ": " + std::strerror(error.Reason()));
    }
    return Fail(error.Message());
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
    std::string problem = ReadDesignOptions(line, options.decimalSeparator, options);
    if (problem.empty()) {
        problem = ReadLoadOptions(line, options.decimalSeparator, options);
    }
    if (problem.empty()) {
        problem = ReadLightestOption(line, options);  // after both cases
    }
    if (!problem.empty()) {
        return UsageError(problem);
    }

    // The frame keys are read with the rest and go nowhere: nothing is saved.
    LoadedState state;
    const auto startup = StartUp(files, options.decimalSeparator, state);
    // A file that is there but cannot be read would give defaults or an empty table, which
    // a script could not tell from the real thing.
    if (state.settings.ReadFailure != 0) {
        return Fail(FileProblem(files.settings, std::strerror(state.settings.ReadFailure)));
    }
    if (startup) {
        return Fail(startup->ShownText());
    }
    if (state.load.readError != 0) {
        return Fail(FileProblem(files.data, std::strerror(state.load.readError)));
    }
    if (state.load.linesLeftOut) {
        std::cerr << FileProblem(files.data,
                                 "more than " + std::to_string(kMaxTableRows) + " lines; line " +
                                     std::to_string(kMaxTableRows + 1) + " and after are left out")
                  << '\n';
    }

    options.waterDensity = WaterDensityOf(state.settings);
    options.stainlessClasses = StainlessClasses(state.settings.StainlessOnly);
    FillWithWater(line, options);
    const MaterialDensities densities = DensitiesOf(state.settings);
    const PipeTable& table = state.table;
    // The table never takes the place of the files it is made from.
    const std::vector<KeptFile> kept = KeptFilesOf(files);
    if (const KeptFile* file =
            line.output.empty() ? KeptFileBehind(STDOUT_FILENO, kept) : nullptr) {
        return NotWritten(file->path, file->role);  // as `>> FERROLIN.TXT` would have it
    }
    try {
        if (line.output.empty()) {
            StandardOutput out;
            WritePropertyTable(table, densities, options, out);
            out.Finish();
        } else {
            OutputFile out(line.output, kept);
            WritePropertyTable(table, densities, options, out);
            out.Commit();
        }
    } catch (const SaveError& error) {
        return FailedSave(error, line.output);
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
        return UsageError(parsed.problem);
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
