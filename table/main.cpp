// ferrolin-table: the section properties of every thickness cell of a data file, with the
// window's own conversion, calculation and formats, as a CSV or TSV table.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QLocale>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "audit/data_audit.h"
#include "command_line.h"
#include "design_options.h"
#include "errors/error.h"
#include "errors/error_message.h"
#include "errors/read_reason.h"
#include "program_title.h"
#include "property_table.h"
#include "qt/text_codec.h"
#include "sheet_output.h"
#include "startup/startup.h"

namespace {

using namespace ferrolin;

// The folder of the running program, with its separator.
std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : FolderOf(self.string());
}

// Every message on standard error begins with the program's name, as GNU tools write it.
int Fail(const std::string& message) {
    std::cerr << kTableProgram << ": " << message << '\n';
    return 1;
}

// A command line that is not the program's: nothing is read or written.
int UsageError(const std::string& problem) {
    std::cerr << kTableProgram << ": " << problem << "\nTry '" << kTableProgram
              << " --help' for more information.\n";
    return 2;
}

// The program's own problem with a file, as GNU tools put it: "<path>: <the system's
// reason>", after the program's name.
std::string FileProblem(const std::string& path, const std::string& problem) {
    return path + ": " + problem;
}

// Why the data file is not one: "Is a directory", "No such file or directory", "not a
// regular file" for a device, a FIFO or a socket, none of which is ever read.
std::string DataFileProblem(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::strerror(errno);
    }
    return ReasonText(S_ISDIR(status.st_mode) ? EISDIR : kNotRegularFile);
}

// A settings value that does not convert, named by file and key: "<path>: CarbonSteel:
// 'abc' is not a valid floating point value", with the locale's way where the value is
// written in the other and the file takes the locale's separator alone (a portable one).
std::string SettingsProblem(const StartupProblem& problem, char decimalSeparator,
                            bool eitherSeparator) {
    std::string message = problem.NamedText();
    const char other = decimalSeparator == ',' ? '.' : ',';
    if (!eitherSeparator && problem.value.find(other) != std::string::npos) {
        message += std::string(" (this locale writes 0") + decimalSeparator + "5)";
    }
    return message;
}

// What is said of a file the table would have taken the place of, as `cat` refuses to
// write its input.
int NotWritten(const std::string& path, const std::string& role) {
    return Fail("'" + path + "' is " + role + "; not written");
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

// A heading of more columns than are read: the classes past them are said, not dropped.
void WarnOfColumnsLeftOut(const std::string& data, std::int32_t columns) {
    const std::vector<std::string> heading = HeadingFields(data);
    if (heading.size() <= static_cast<std::size_t>(columns)) {
        return;
    }
    std::string left;
    for (std::size_t c = static_cast<std::size_t>(columns); c < heading.size(); ++c) {
        left += (left.empty() ? "" : ", ") + heading[c];
    }
    std::cerr << kTableProgram << ": "
              << FileProblem(data,
                             "the heading has " + std::to_string(heading.size()) + " columns and " +
                                 std::to_string(columns) + (columns == 1 ? " is" : " are") +
                                 " read; left out: " + left + " (--columns=heading reads them)")
              << '\n';
}

// Help and version go to standard output, which must take them.
int Print(const std::string& text) {
    std::cout << text << std::flush;
    if (!std::cout) {
        return Fail(UnableToWrite("standard output"));
    }
    return 0;
}

// --check-data: the data file's problems, one a line; status 1 when there is one.
int CheckData(const std::string& data, const std::string& output,
              const MaterialDensities& densities, char decimalSeparator,
              const std::vector<KeptFile>& kept) {
    const DataAudit audit = AuditDataFile(data, densities, decimalSeparator);
    if (audit.readError != 0) {
        return Fail(FileProblem(data, ReasonText(audit.readError)));
    }
    std::string text;
    for (const DataProblem& problem : audit.problems) {
        text += ProblemLine(data, problem) + "\n";
    }
    try {
        if (output.empty()) {
            StandardOutput out;
            out.Write(text);
            out.Finish();
        } else {
            OutputFile out(output, kept);
            out.Write(text);
            out.Commit();
        }
    } catch (const SaveError& error) {
        return FailedSave(error, output);
    }
    return audit.problems.empty() ? 0 : 1;
}

int Run(const CommandLine& line) {
    ProgramFiles files = LocateFiles(ProgramFolder());
    if (!line.ini.empty()) {
        files.settings = line.ini;  // read as it stands, without the shipped file's keys
        files.shippedSettings.clear();
    }
    if (!line.data.empty()) {
        files.data = line.data;
    }
    TableOptions options = line.options;
    options.decimalSeparator = DecimalSeparatorOf(QLocale::system().decimalPoint());
    std::string problem = ReadCaseOptions(line, options);
    if (problem.empty()) {
        problem = ReadLightestOption(line, options);  // after the cases
    }
    if (!problem.empty()) {
        return UsageError(problem);
    }

    // The frame keys are read with the rest and go nowhere: nothing is saved.
    LoadedState state;
    std::optional<std::int32_t> columns = line.columns;
    if (columns == 0) {
        columns = HeadingColumnCount(files.data);  // --columns=heading
    }
    const auto startup = StartUp(files, options.decimalSeparator, state, columns);
    // A file that is there but cannot be read would give defaults or an empty table, which
    // a script could not tell from the real thing.
    if (state.settings.ReadFailure != 0) {
        return Fail(FileProblem(files.settings, ReasonText(state.settings.ReadFailure)));
    }
    if (startup && !startup->key.empty()) {
        return Fail(SettingsProblem(*startup, options.decimalSeparator, files.numbersWithPoint));
    }
    // Past a settings file that reads, a fatal problem is the data file's.
    std::error_code unexamined;
    if (startup && startup->fatal && std::filesystem::is_regular_file(files.settings, unexamined)) {
        return Fail(FileProblem(files.data, DataFileProblem(files.data)));
    }
    if (startup) {
        return Fail(startup->ShownText());
    }
    if (state.load.readError != 0) {
        return Fail(FileProblem(files.data, ReasonText(state.load.readError)));
    }
    if (state.load.linesLeftOut) {
        std::cerr << kTableProgram << ": "
                  << FileProblem(files.data,
                                 "more than " + std::to_string(kMaxTableRows) + " lines; line " +
                                     std::to_string(kMaxTableRows + 1) + " and after are left out")
                  << '\n';
    }

    if (!line.checkData) {
        WarnOfColumnsLeftOut(files.data, state.table.ColCount());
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
    if (line.checkData) {
        return CheckData(files.data, line.output, densities,
                         DataSeparatorOf(files, files.data, options.decimalSeparator), kept);
    }
    try {
        // A sheet is made whole before anything is written: a cell it refuses writes nothing.
        const std::optional<std::string> sheets =
            line.sheet ? std::optional(SheetsText(table, densities, options, line, files,
                                                  state.load.identity))
                       : std::nullopt;
        const auto write = [&](TextSink& out) {
            if (sheets) {
                out.Write(*sheets);
            } else {
                WritePropertyTable(table, densities, options, out);
            }
        };
        if (line.output.empty()) {
            StandardOutput out;
            write(out);
            out.Finish();
        } else {
            OutputFile out(line.output, kept);
            write(out);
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
