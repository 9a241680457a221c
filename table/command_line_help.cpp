/*
 * Builds the --help text and the list of long option names, both by walking the list that
 * Options() returns, so an option added there turns up in both at the same place. The introduction
 * takes its column names from TableColumnList and ColumnList and is wrapped here, so it may grow
 * with them. The options' help texts bring their own line breaks and are only indented.
 */
#include <string>
#include <string_view>

#include "command_line.h"
#include "option_list.h"
#include "properties/selection/quantity_texts.h"

namespace ferrolin {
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
        // The 1 counts the blank before the word: after 70 characters a word of 8 still fits (70 +
        // 1 + 8 = 79), while one of 9 starts a new line. A word longer than the width is not split
        // and gets a line to itself.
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
    for (const OptionText& option : Options()) {
        std::string shown = option.shown;
        // The help starts after 27 characters either way: 2 blanks, 24 for `shown` and 1 more. A
        // form of exactly 24 still shares its line; a longer one is followed by 26 blanks on the
        // next, and the blank added below makes 27.
        if (shown.size() > 24) {
            shown += "\n" + std::string(24 + 2, ' ');  // its help on a line of its own
        } else {
            shown.resize(24, ' ');
        }
        std::string_view help = option.help;
        for (std::size_t end = help.find('\n'); end != std::string_view::npos;
             end = help.find('\n')) {
            text += "  " + shown + " " + std::string(help.substr(0, end)) + "\n";
            // The option is shown once; further lines of its help have blanks in its place.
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
    for (const OptionText& option : Options()) {
        names.push_back(option.name);
    }
    return names;
}

}  // namespace ferrolin
