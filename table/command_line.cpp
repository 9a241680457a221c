#include "command_line.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <set>

#include "properties/selection/quantity_texts.h"

namespace ferrolin {
namespace {

// getopt_long's values for the long options: past every character, so that no short
// option takes one of them.
enum OptionId : int {
    kMaterial = 256,
    kFormat,
    kSeparator,
    kUnits,
    kRaw,
    kData,
    kIni,
    kOutput,
    kColumns,
    kCheckData,
    kCode,
    kPressure,
    kStress,
    kTestStress,
    kAllowance,
    kTolerance,
    kQualityFactor,
    kWeldFactor,
    kYCoefficient,
    kJointFactor,
    kDesignFactor,
    kTemperatureFactor,
    kSpan,
    kBendingStress,
    kModulus,
    kSag,
    kContents,
    kInsulation,
    kInsulationDensity,
    kOtherLoad,
    kSectionAllowance,
    kSpacing,
    kFlow,
    kViscosity,
    kRoughness,
    kFriction,
    kMaxVelocity,
    kMinVelocity,
    kMaxDrop,
    kLightest,
    kSheet,
    kSheetProject,
    kSheetLine,
    kSheetRevision,
    kSheetPreparedBy,
    kSheetCheckedBy,
    kSheetDate,
    kHelp,
    kVersion
};

// Which part of the line an option belongs to: the cases' options are read once the
// locale's decimal separator is known.
enum class OptionGroup { Table, Design, Load, Flow };

// Whether an option takes a value: --lightest's may follow an "=", as getopt_long takes an
// optional value.
enum Value : int {
    kNoValue = no_argument,
    kValue = required_argument,
    kOptionalValue = optional_argument,
};

struct OptionText {
    const char* name;
    int id;
    int takesValue;
    const char* shown;  // the option as the help shows it
    const char* help;   // its lines, each under the one before
    OptionGroup group = OptionGroup::Table;
};

constexpr OptionGroup kDesign = OptionGroup::Design;
constexpr OptionGroup kLoad = OptionGroup::Load;
constexpr OptionGroup kFlowCase = OptionGroup::Flow;

// In the order of the help and the man page.
constexpr OptionText kOptions[] = {
    {"material", kMaterial, kValue, "    --material=MATERIAL",
     "carbon, stainless or both (default carbon)"},
    {"format", kFormat, kValue, "    --format=FORMAT", "csv or tsv (default csv)"},
    {"separator", kSeparator, kValue, "    --separator=CHAR",
     "csv's field separator: , or ; (default ,)"},
    {"units", kUnits, kValue, "    --units=UNITS",
     "si or us: mm and kg/m, or in and lb/ft (default si)"},
    {"raw", kRaw, kNoValue, "    --raw", "each stored number as its shortest decimal"},
    {"data", kData, kValue, "    --data=FILE", "the pipe data file (default FERROLIN.TXT)"},
    {"ini", kIni, kValue, "    --ini=FILE", "the settings file (default FERROLIN.INI)"},
    {"output", kOutput, kValue, "    --output=FILE",
     "write to FILE, whole or not at all; - or\n"
     "none for standard output"},
    {"columns", kColumns, kValue, "    --columns=N|heading",
     "the data file's column count, 1 to 32767, or that\n"
     "of its heading line (default: the settings file's)"},
    {"check-data", kCheckData, kNoValue, "    --check-data",
     "write the data file's problems, one a line, instead\n"
     "of the table; status 1 when there are any"},
    {"code", kCode, kValue, "    --code=CODE", "b31.3, en13480 or barlow (default b31.3)", kDesign},
    {"pressure", kPressure, kValue, "    --pressure=VALUEUNIT",
     "check every wall: the design pressure, as 40bar", kDesign},
    {"stress", kStress, kValue, "    --stress=VALUEUNIT",
     "the allowable stress (barlow: SMYS), MPa or psi", kDesign},
    {"test-stress", kTestStress, kValue, "    --test-stress=VALUEUNIT",
     "b31.3's stress at the test temperature, for the\n"
     "hydrotest pressure of --sheet (default: --stress)",
     kDesign},
    {"allowance", kAllowance, kValue, "    --allowance=VALUEUNIT",
     "the allowance c, mm or in (default 0mm)", kDesign},
    {"tolerance", kTolerance, kValue, "    --tolerance=PERCENT",
     "mill under-tolerance (default 12.5, barlow 0)", kDesign},
    {"quality-factor", kQualityFactor, kValue, "    --quality-factor=E", "b31.3's E (default 1)",
     kDesign},
    {"weld-factor", kWeldFactor, kValue, "    --weld-factor=W", "b31.3's W (default 1)", kDesign},
    {"y-coefficient", kYCoefficient, kValue, "    --y-coefficient=Y", "b31.3's Y (default 0.4)",
     kDesign},
    {"joint-factor", kJointFactor, kValue, "    --joint-factor=Z",
     "en13480's z, barlow's E (default 1)", kDesign},
    {"design-factor", kDesignFactor, kValue, "    --design-factor=F", "barlow's F (default 0.72)",
     kDesign},
    {"temperature-factor", kTemperatureFactor, kValue, "    --temperature-factor=T",
     "barlow's T (default 1)", kDesign},
    {"span", kSpan, kValue, "    --span=MODEL", "check every span: simple or fixed (supports)",
     kLoad},
    {"bending-stress", kBendingStress, kValue, "    --bending-stress=VALUEUNIT",
     "the allowable bending stress, MPa or psi", kLoad},
    {"modulus", kModulus, kValue, "    --modulus=VALUEUNIT",
     "the elastic modulus: GPa, MPa, psi (default 203GPa)", kLoad},
    {"sag", kSag, kValue, "    --sag=VALUEUNIT", "the sag limit, mm or in (default 2.5mm)", kLoad},
    {"contents", kContents, kValue, "    --contents=VALUEUNIT",
     "the density of the contents, of a span or a flow:\n"
     "kg/m3 or lb/ft3 (default water)",
     kLoad},
    {"insulation", kInsulation, kValue, "    --insulation=VALUEUNIT",
     "the insulation's thickness, mm or in (default 0mm)", kLoad},
    {"insulation-density", kInsulationDensity, kValue, "    --insulation-density=VALUEUNIT",
     "the insulation's density: kg/m3, lb/ft3 (default 0)", kLoad},
    {"other-load", kOtherLoad, kValue, "    --other-load=VALUEUNIT",
     "jacket, tracing, lining: kg/m or lb/ft (default 0)", kLoad},
    {"section-allowance", kSectionAllowance, kValue, "    --section-allowance=VALUEUNIT",
     "taken off the wall for Z and I, mm or in (default 0)", kLoad},
    {"spacing", kSpacing, kValue, "    --spacing=VALUEUNIT",
     "the support spacing to check against, m or ft", kLoad},
    {"flow", kFlow, kValue, "    --flow=VALUEUNIT",
     "check every bore: the flow rate, as 50m3/h\n"
     "(or L/s, L/min, gpm, kg/h, lb/h)",
     kFlowCase},
    {"viscosity", kViscosity, kValue, "    --viscosity=VALUEUNIT",
     "the dynamic viscosity, cP or Pa.s (default 1cP)", kFlowCase},
    {"roughness", kRoughness, kValue, "    --roughness=VALUEUNIT",
     "the bore's roughness, mm or in (default 0.045mm)", kFlowCase},
    {"friction", kFriction, kValue, "    --friction=FORMULA",
     "colebrook (default), churchill or swamee-jain", kFlowCase},
    {"max-velocity", kMaxVelocity, kValue, "    --max-velocity=VALUEUNIT",
     "the highest velocity, m/s or ft/s", kFlowCase},
    {"min-velocity", kMinVelocity, kValue, "    --min-velocity=VALUEUNIT",
     "the lowest velocity, m/s or ft/s", kFlowCase},
    {"max-drop", kMaxDrop, kValue, "    --max-drop=VALUEUNIT",
     "the highest pressure drop, as 20kPa/100m\n"
     "(or bar/100m, Pa/m, psi/100ft)",
     kFlowCase},
    {"lightest", kLightest, kOptionalValue, "    --lightest[=WHICH]",
     "row: each size's lightest wall that passes\n"
     "every check given (the default); table: the\n"
     "lightest pipe of the table, one for each material"},
    {"sheet", kSheet, kValue, "    --sheet=SIZE/CLASS",
     "write the calculation sheet of one cell as text,\n"
     "as '6\"/Sch 40' (needs a case; not with --format,\n"
     "--separator, --raw or --lightest)"},
    {"sheet-project", kSheetProject, kValue, "    --sheet-project=TEXT", "the sheet's project"},
    {"sheet-line", kSheetLine, kValue, "    --sheet-line=TEXT", "the sheet's line number or tag"},
    {"sheet-revision", kSheetRevision, kValue, "    --sheet-revision=TEXT", "its revision"},
    {"sheet-prepared-by", kSheetPreparedBy, kValue, "    --sheet-prepared-by=NAME",
     "who prepared it"},
    {"sheet-checked-by", kSheetCheckedBy, kValue, "    --sheet-checked-by=NAME", "who checked it"},
    {"sheet-date", kSheetDate, kValue, "    --sheet-date=TEXT", "its date (default: today)"},
    {"help", kHelp, kNoValue, "-h, --help", "show this help and exit"},
    {"version", kVersion, kNoValue, "    --version", "show the version and exit"},
};

const OptionText* OptionById(int id) {
    for (const OptionText& option : kOptions) {
        if (option.id == id) {
            return &option;
        }
    }
    return nullptr;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The long option getopt_long did not take in `argument`, without its value: one it does
// not know, or an abbreviation of several.
std::string UnknownOption(const std::string& argument) {
    const std::string given = argument.substr(0, argument.find('='));
    std::string possibilities;
    int matches = 0;
    for (const OptionText& option : kOptions) {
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

// Takes the value of a choice option, or says what is wrong with it.
template <typename T, std::size_t N>
std::string TakeChoice(const char* option, const std::string& value,
                       const std::array<std::pair<const char*, T>, N>& choices, T& into) {
    std::string names;
    for (const auto& [name, choice] : choices) {
        if (value == name) {
            into = choice;
            return {};
        }
        names += (names.empty() ? "" : ", ") + Quoted(name);
    }
    return "invalid argument " + Quoted(value) + " for '--" + option + "'; valid arguments are " +
           names;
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
    if (value == "heading") {
        line.columns = 0;
        return {};
    }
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
    switch (OptionById(id)->group) {
        case OptionGroup::Design:
            line.design.push_back({OptionById(id)->name, value});
            return {};
        case OptionGroup::Load:
            line.load.push_back({OptionById(id)->name, value});
            return {};
        case OptionGroup::Flow:
            line.flow.push_back({OptionById(id)->name, value});
            return {};
        case OptionGroup::Table:
            break;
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
    if (id >= kSheetProject && id <= kSheetDate) {
        line.sheetTitle.texts[static_cast<std::size_t>(id - kSheetProject)] = value;
        return {};
    }
    if (id == kLightest) {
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
    if (value.empty()) {
        return "option '--" + std::string(OptionById(id)->name) + "' requires a file name";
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
    for (const auto* given : {&line.design, &line.load, &line.flow}) {
        if (!given->empty()) {
            return &given->front();
        }
    }
    return nullptr;
}

std::string SheetProblem(const CommandLine& line, const std::set<int>& seen) {
    for (const int table : {kFormat, kSeparator, kRaw, kLightest}) {
        if (seen.contains(table)) {
            return "option '--" + std::string(OptionById(table)->name) +
                   "' does not apply to --sheet";
        }
    }
    if (line.design.empty() && line.load.empty() && line.flow.empty()) {
        return "option '--sheet' requires --pressure, --span or --flow";
    }
    return {};
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    std::vector<option> longOptions;
    for (const OptionText& o : kOptions) {
        longOptions.push_back({o.name, o.takesValue, nullptr, o.id});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    std::vector<std::string> texts{kTableProgram};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) {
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
            parsed.problem = "option '--" + std::string(option != nullptr ? option->name : "") +
                             "' requires an argument";
            return parsed;
        }
        if (id == '?') {
            if (OptionById(optopt) != nullptr) {
                parsed.problem = "option '--" + std::string(OptionById(optopt)->name) +
                                 "' doesn't allow an argument";
            } else if (optopt != 0) {
                parsed.problem = "invalid option -- '" + std::string(1, char(optopt)) + "'";
            } else {
                parsed.problem = UnknownOption(argument);
            }
            return parsed;
        }
        if (id == 'h' || id == kHelp) {
            parsed.line.action = CommandLine::Action::Help;
            return parsed;
        }
        if (id == kVersion) {
            parsed.line.action = CommandLine::Action::Version;
            return parsed;
        }
        if (!seen.insert(id).second) {
            parsed.problem =
                "option '--" + std::string(OptionById(id)->name) + "' given more than once";
            return parsed;
        }
        parsed.problem = TakeOption(id, optarg != nullptr ? optarg : "", parsed.line);
        if (!parsed.problem.empty()) {
            return parsed;
        }
    }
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
        for (int title = kSheetProject; title <= kSheetDate; ++title) {
            if (seen.contains(title)) {
                parsed.problem =
                    "option '--" + std::string(OptionById(title)->name) + "' requires --sheet";
                break;
            }
        }
    }
    return parsed;
}

namespace {

// `text` in lines of at most 79 characters, broken at blanks.
std::string Wrapped(const std::string& text) {
    constexpr std::size_t kWidth = 79;
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        if (lines.size() > lineStart && lines.size() - lineStart + 1 + (end - start) > kWidth) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines.append(text, start, end - start);
        start = end + 1;
    }
    return lines + '\n';
}

}  // namespace

std::string HelpText() {
    std::string text =
        "Usage: ferrolin-table [OPTION]...\n" +
        Wrapped(
            "Write the section properties of every thickness cell of a pipe "
            "data file as one CSV or TSV table, with the window's conversion, "
            "calculation and formats. The two files default to those beside "
            "the program. The columns: Size, Class, NB, Material, " +
            TableColumnList() + " and Error, each number with its unit in the heading. With " +
            "--pressure, " + ColumnList(QuantityGroup::Pressure) + " follow Volume; with --span, " +
            ColumnList(QuantityGroup::Span) + " follow them, and Reaches too with --spacing; " +
            "with --flow, " + ColumnList(QuantityGroup::Flow) +
            " follow those, and Fits too with a flow limit.") +
        "\n";
    for (const OptionText& option : kOptions) {
        std::string shown = option.shown;
        if (shown.size() > 24) {
            shown += "\n" + std::string(24 + 2, ' ');  // its help on a line of its own
        } else {
            shown.resize(24, ' ');
        }
        std::string_view help = option.help;
        for (std::size_t end = help.find('\n'); end != std::string_view::npos;
             end = help.find('\n')) {
            text += "  " + shown + " " + std::string(help.substr(0, end)) + "\n";
            shown.assign(24, ' ');
            help.remove_prefix(end + 1);
        }
        text += "  " + shown + " " + std::string(help) + "\n";
    }
    text +=
        "\n"
        "Exit status: 0 when the table was written; 1 when a file is missing, a density\n"
        "does not convert or the table cannot be written; 2 for a command line that is\n"
        "not the program's. See ferrolin-table(1).\n";
    return text;
}

std::vector<std::string> LongOptionNames() {
    std::vector<std::string> names;
    for (const OptionText& option : kOptions) {
        names.emplace_back(option.name);
    }
    return names;
}

}  // namespace ferrolin
