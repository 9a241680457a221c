/*
 * Builds the program's option list once and hands out that same list from then on. The table's own
 * options come from two constant arrays. Between them stand the options of each check, read from
 * the check table, numbered as they are met and given help texts whose placeholders are replaced
 * by the inputs' defaults. The order of building is the order of the list, while lookups go by id.
 */
#include "option_list.h"

#include <getopt.h>

#include "properties/selection/check_traits.h"

namespace ferrolin {
namespace {

// Whether an option takes a value: --lightest's may follow an "=", as getopt_long takes an
// optional value.
enum Value : int {
    // These are getopt.h's own constants, so takesValue can serve as getopt_long's has_arg
    // unchanged.
    kNoValue = no_argument,
    kValue = required_argument,
    kOptionalValue = optional_argument,
};

// `shown` starts with four characters, either blanks or a short option as in "-h, ", so that the
// long names line up. A line break in `help` starts a further line of it.
struct TableOption {
    const char* name;
    int id;
    int takesValue;
    const char* shown;
    const char* help;
};

// Before the checks' options.
constexpr TableOption kFileOptions[] = {
    {"material", kMaterial, kValue, "    --material=MATERIAL",
     "carbon, stainless or both (default carbon)"},
    {"format", kFormat, kValue, "    --format=FORMAT", "csv or tsv (default csv)"},
    {"separator", kSeparator, kValue, "    --separator=CHAR",
     "csv's field separator: , or ; (default ,)"},
    {"units", kUnits, kValue, "    --units=UNITS",
     "si or us: mm and kg/m, or in and lb/ft (default si)"},
    {"raw", kRaw, kNoValue, "    --raw", "each stored number as its shortest decimal"},
    {"data", kData, kValue, "    --data=FILE",
     "the pipe data file (default FERROLIN.TXT beside\n"
     "the program; installed, the shipped one)"},
    {"ini", kIni, kValue, "    --ini=FILE",
     "the settings file; one given is read alone (default\n"
     "FERROLIN.INI beside the program; installed, the\n"
     "user's ~/.config/ferrolin/FERROLIN.INI over the\n"
     "shipped one)"},
    {"output", kOutput, kValue, "    --output=FILE",
     "write to FILE, whole or not at all; - or\n"
     "none for standard output"},
    {"columns", kColumns, kValue, "    --columns=N|heading",
     "the data file's column count, 1 to 32767, or that\n"
     "of its heading line (default: the settings file's)"},
    {"check-data", kCheckData, kNoValue, "    --check-data",
     "write the data file's problems, one a line, instead\n"
     "of the table; status 1 when there are any"},
};

// After them.
constexpr TableOption kRunOptions[] = {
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

// The default of the input whose settings key is `key`, as a case starts: its text and its
// first unit ("203GPa"), or with `bare` its text alone.
std::string DefaultOfKey(std::string_view key, bool bare) {
    // A match does not end the walk over the checks; the test for an empty text is what lets the
    // first one stand. A key that no input has gives an empty string.
    std::string text;
    ForEachCheck([&]<CheckKind K>() {
        for (const auto& info : CheckTraits<K>::kInputs) {
            if (text.empty() && info.settingsKey == key) {
                text = std::string(info.defaultText);
                if (!bare && !info.units.empty()) {
                    text += UnitText(info.units.front());
                }
            }
        }
    });
    return text;
}

// A case option's help with each "{Key}" its input's default, so that the help says what
// the rows hold: "{Modulus}" is "203GPa", "{OtherLoad#}" the bare "0".
std::string WithDefaults(std::string_view help) {
    std::string text;
    // Each pass copies the text before a brace, adds the default and cuts both from `help`: "E
    // {Modulus}." gives "E " and "203GPa", and leaves "." for the return. Every "{" needs its "}":
    // without one, close + 1 wraps to 0, nothing is cut and the loop does not end.
    for (std::size_t open = help.find('{'); open != std::string_view::npos; open = help.find('{')) {
        const std::size_t close = help.find('}', open);
        std::string_view key = help.substr(open + 1, close - open - 1);
        const bool bare = key.ends_with('#');
        key.remove_suffix(bare ? 1 : 0);
        text += help.substr(0, open);
        text += DefaultOfKey(key, bare);
        help.remove_prefix(close + 1);
    }
    return text + std::string(help);
}

std::vector<OptionText> MadeOptions() {
    std::vector<OptionText> options;
    const auto add = [&](const TableOption& option) {
        options.push_back(
            {option.name, option.id, option.takesValue, option.shown, option.help, std::nullopt});
    };
    for (const TableOption& option : kFileOptions) {
        add(option);
    }
    // One count runs through all the checks: the first option gets 1000, the next 1001. The ids
    // shift with the order of the check table, so a check's option has no fixed number to rely on.
    int id = kFirstCaseOption;
    for (const CheckRow& check : kChecks) {
        for (const CaseOption& option : check.options) {
            const std::string name(option.name);
            // An empty value text means that the option takes none. Any other is joined to the
            // name with nothing between, so it must bring its own "=".
            options.push_back({name, id++, option.value.empty() ? kNoValue : kValue,
                               "    --" + name + std::string(option.value),
                               WithDefaults(option.help), check.kind});
        }
    }
    for (const TableOption& option : kRunOptions) {
        add(option);
    }
    return options;
}

}  // namespace

// The list is made on the first call, and the language makes sure that this happens once even when
// threads call together.
const std::vector<OptionText>& Options() {
    static const std::vector<OptionText> options = MadeOptions();
    return options;
}

// The pointer stays good while the program runs, as the list does not change once made. An id
// outside it, such as the '?' getopt_long returns for an unknown option, gives null.
const OptionText* OptionById(int id) {
    for (const OptionText& option : Options()) {
        if (option.id == id) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace ferrolin
