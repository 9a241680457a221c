/*
 * Turns the program's arguments into a ParsedCommandLine, whose problem text is empty when the
 * line can be used. ParseCommandLine runs getopt_long over a table built from Options(), hands the
 * options to TakeOption, and tests which ones go together once the scan is over. The helpers that
 * check a value return a message, empty for none, and the first message ends the work. getopt_long
 * keeps its place in global variables, so two scans must not run at once.
 */
#include "command_line.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <set>

#include "option_choice.h"
#include "option_list.h"

namespace ferrolin {
namespace {

// The long option getopt_long did not take in `argument`, without its value: one it does
// not know, or an abbreviation of several.
std::string UnknownOption(const std::string& argument) {
    const std::string given = argument.substr(0, argument.find('='));
    std::string possibilities;
    int matches = 0;
    for (const OptionText& option : Options()) {
        // A prefix test: "--s" matches both --separator and --sheet. The length test keeps a bare
        // "--" from matching every option.
        if (given.size() > 2 && ("--" + std::string(option.name)).rfind(given, 0) == 0) {
            possibilities += " '--" + std::string(option.name) + "'";
            ++matches;
        }
    }
    if (matches > 1) {
        return "option " + Quoted(given) + " is ambiguous; possibilities:" + possibilities;
    }
    return "unrecognized option " + Quoted(given);
}

constexpr std::array<std::pair<const char*, Materials>, 3> kMaterials = {{
    {"carbon", Materials::Carbon},
    {"stainless", Materials::Stainless},
    {"both", Materials::Both},
}};
constexpr std::array<std::pair<const char*, Units>, 2> kUnitChoices = {{
    {"si", Units::Si},
    {"us", Units::Us},
}};
constexpr std::array<std::pair<const char*, char>, 2> kSeparators = {{
    {",", ','},
    {";", ';'},
}};
constexpr std::array<std::pair<const char*, TableFormat>, 2> kFormats = {{
    {"csv", TableFormat::Csv},
    {"tsv", TableFormat::Tsv},
}};

constexpr std::array<std::pair<const char*, LightestOf>, 2> kLightestChoices = {{
    {"row", LightestOf::Row},
    {"table", LightestOf::Table},
}};

// --columns=N (1 to 32767) or --columns=heading.
std::string TakeColumns(const std::string& value, CommandLine& line) {
    // 0 stands for the heading's own count; it cannot be mistaken for a number given, since those
    // start at 1.
    if (value == "heading") {
        line.columns = 0;
        return {};
    }
    // Tested before stoi so that it cannot throw: signs, blanks and letters are refused, and five
    // digits fit an int. "40000" gets through here and fails the range below; an empty value
    // becomes 0 and fails there too.
    const bool digits =
        !value.empty() && value.size() <= 5 &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int count = digits ? std::stoi(value) : 0;
    if (count < 1 || count > 32767) {
        return "invalid argument " + Quoted(value) +
               " for '--columns'; valid arguments are 1 to 32767 and 'heading'";
    }
    line.columns = count;
    return {};
}

// Takes one option's value into the line, or says what is wrong with it.
std::string TakeOption(int id, const std::string& value, CommandLine& line) {
    // Options of a check are kept as text under their kind, in the order given; their values are
    // not examined here. The id must be one of Options(), as the pointer is used at once.
    if (const std::optional<CheckKind> check = OptionById(id)->check) {
        line.Given(*check).push_back({OptionById(id)->name, value});
        return {};
    }
    if (id == kColumns) {
        return TakeColumns(value, line);
    }
    if (id == kCheckData) {
        line.checkData = true;
        return {};
    }
    if (id == kSheet) {
        if (value.find('/') == std::string::npos) {
            return "invalid argument " + Quoted(value) + " for '--sheet'; it is SIZE/CLASS";
        }
        line.sheet = value;
        return {};
    }
    // The ids from kSheetProject to kSheetDate must be consecutive and in the order of SheetField:
    // kSheetProject + 2 fills texts[2], the revision.
    if (id >= kSheetProject && id <= kSheetDate) {
        line.sheetTitle.texts[static_cast<std::size_t>(id - kSheetProject)] = value;
        return {};
    }
    if (id == kLightest) {
        // --lightest without a value means Row; a value given replaces it through TakeChoice.
        line.lightest = LightestOf::Row;
        return value.empty() ? std::string()
                             : TakeChoice("lightest", value, kLightestChoices, line.lightest);
    }
    switch (id) {
        case kMaterial:
            return TakeChoice("material", value, kMaterials, line.options.materials);
        case kFormat:
            return TakeChoice("format", value, kFormats, line.options.format);
        case kSeparator:
            return TakeChoice("separator", value, kSeparators, line.options.csvSeparator);
        case kUnits:
            return TakeChoice("units", value, kUnitChoices, line.options.units);
        case kRaw:
            line.options.raw = true;
            return {};
        default:
            break;
    }
    // The options left take a file name. One that is neither kData nor kIni is taken as the
    // output, so a new option needs its own branch above.
    if (value.empty()) {
        return "option '--" + OptionById(id)->name + "' requires a file name";
    }
    if (id == kData) {
        line.data = value;
    } else if (id == kIni) {
        line.ini = value;
    } else if (value != "-") {
        line.output = value;  // "-" leaves it empty: standard output
    }
    return {};
}

// What --sheet cannot be given with: the table's own layout, or no case to check.
// The first option of a design, a span or a flow case on the line, as given; none.
const std::pair<std::string, std::string>* FirstCaseOption(const CommandLine& line) {
    // Goes by the order of line.cases, then by the order typed within one kind. The pointer
    // returned points into the line and lasts only while its cases stay unchanged.
    for (const GivenOptions& given : line.cases) {
        if (!given.empty()) {
            return &given.front();
        }
    }
    return nullptr;
}

// What keeps --sheet from the line: a table's option beside it, or no case to work: "option
// '--sheet' requires --pressure, --span or --flow", each part's option that sets its case.
std::string SheetProblem(const CommandLine& line, const std::set<int>& seen) {
    // Where several of these were given, the first in this list is the one named.
    for (const int table : {kFormat, kSeparator, kRaw, kLightest}) {
        if (seen.contains(table)) {
            return "option '--" + OptionById(table)->name + "' does not apply to --sheet";
        }
    }
    if (FirstCaseOption(line) == nullptr) {
        std::vector<std::string> parts;
        for (const CheckRow& check : kChecks) {
            if (OwnsBox(check.kind)) {
                parts.push_back("--" + std::string(check.caseOption));
            }
        }
        std::string list;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Three parts join as "", ", " and " or ", giving "a, b or c"; two give "a or b".
            list += (i == 0 ? "" : i + 1 == parts.size() ? " or " : ", ") + parts[i];
        }
        return "option '--sheet' requires " + list;
    }
    return {};
}

}  // namespace

// Null means the option was not given, which keeps it apart from one given with an empty value.
// The pointer points into the list passed in.
const std::string* ValueIn(const GivenOptions& given, std::string_view option) {
    for (const auto& [name, value] : given) {
        if (name == option) {
            return &value;
        }
    }
    return nullptr;
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    std::vector<option> longOptions;
    for (const OptionText& o : Options()) {
        // With a null flag getopt_long returns the option's id itself; the entry of zeros added
        // after the loop ends the table.
        longOptions.push_back({o.name.c_str(), o.takesValue, nullptr, o.id});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long skips argv[0], so the program's name must fill it or the first argument would be
    // lost.
    std::vector<std::string> texts{kTableProgram};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) {
        // These pointers lead into texts, which must not grow or change until the scan is over.
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(texts.size());

    ParsedCommandLine parsed;
    std::set<int> seen;
    // Its messages are made here, with the program's own name; 0 starts a new scan.
    opterr = 0;
    optind = 0;
    int id = 0;
    // "+": the options end at the first argument that is none; ":": a missing value is ':'.
    while ((id = getopt_long(argc, argv.data(), "+:h", longOptions.data(), nullptr)) != -1) {
        const std::string argument = argv[optind - 1] != nullptr ? argv[optind - 1] : "";
        if (id == ':') {
            const OptionText* option = OptionById(optopt);
            parsed.problem = "option '--" + (option != nullptr ? option->name : std::string()) +
                             "' requires an argument";
            return parsed;
        }
        if (id == '?') {
            // optopt tells the cases apart: the id of a known long option given a value it does
            // not take, the character of an unknown short option, or 0 for a long name unknown or
            // ambiguous. Ids must therefore keep clear of character codes.
            if (OptionById(optopt) != nullptr) {
                parsed.problem =
                    "option '--" + OptionById(optopt)->name + "' doesn't allow an argument";
            } else if (optopt != 0) {
                parsed.problem = "invalid option -- '" + std::string(1, char(optopt)) + "'";
            } else {
                parsed.problem = UnknownOption(argument);
            }
            return parsed;
        }
        // Ends the scan at once: what follows is not looked at, but a problem before it has
        // already been returned.
        if (id == 'h' || id == kHelp) {
            parsed.line.action = CommandLine::Action::Help;
            return parsed;
        }
        if (id == kVersion) {
            parsed.line.action = CommandLine::Action::Version;
            return parsed;
        }
        // Tested before TakeOption, so a repeat is refused and does not replace the first value.
        if (!seen.insert(id).second) {
            parsed.problem = "option '--" + OptionById(id)->name + "' given more than once";
            return parsed;
        }
        parsed.problem = TakeOption(id, optarg != nullptr ? optarg : "", parsed.line);
        if (!parsed.problem.empty()) {
            return parsed;
        }
    }
    // Arguments left over mean the scan met one that is no option. The tests below wait for the
    // end of the scan because options come in any order: --format may follow --separator.
    if (optind < argc) {
        parsed.problem = "unexpected argument " + Quoted(argv[optind]);
    } else if (seen.contains(kSeparator) && parsed.line.options.format != TableFormat::Csv) {
        parsed.problem = "option '--separator' applies to --format=csv only";
    } else if (parsed.line.checkData && parsed.line.sheet) {
        parsed.problem = "option '--sheet' does not apply to --check-data";
    } else if (const auto* option =
                   parsed.line.checkData ? FirstCaseOption(parsed.line) : nullptr) {
        // The check is of the file alone: a case given with it would be ignored unsaid.
        parsed.problem = "option '--" + option->first + "' does not apply to --check-data";
    } else if (parsed.line.sheet) {
        parsed.problem = SheetProblem(parsed.line, seen);
    } else {
        // Counts through the title ids, so it too needs them consecutive; of several given, the
        // lowest id is named.
        for (int title = kSheetProject; title <= kSheetDate; ++title) {
            if (seen.contains(title)) {
                parsed.problem = "option '--" + OptionById(title)->name + "' requires --sheet";
                break;
            }
        }
    }
    return parsed;
}

}  // namespace ferrolin
