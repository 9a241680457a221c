/*
 * Scans the command line once from left to right and returns a finished, newline-ended text for
 * the caller to print, so nothing here writes output or ends the program.
 */
#include "information_options.h"

#include <string_view>

#include "program_title.h"

namespace ferrolin {
namespace {

constexpr const char* kHelp =
    "Usage: ferrolin [OPTION]...\n"
    "Show a table of steel pipe sizes in a window: a click on a wall computes that pipe's\n"
    "section properties, and the design window checks every wall of the table.\n"
    "\n"
    "      --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "A portable folder holds FERROLIN.TXT and FERROLIN.INI beside the program. Installed\n"
    "under a prefix, the program reads the shipped files in <prefix>/share/ferrolin and\n"
    "keeps each user's settings in $XDG_CONFIG_HOME/ferrolin/FERROLIN.INI\n"
    "(~/.config/ferrolin/FERROLIN.INI). It needs a graphical display, X11 or Wayland.\n";

}  // namespace

std::optional<std::string> InformationAsked(int count, const char* const* arguments) {
    // Starts at 1 because entry 0 is the program's name; a count of 0 or 1 gives no text. Matches
    // are exact and other arguments are passed over without complaint, so "-x --version" still
    // gives the version.
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        // Ends the options: "-- --help" returns nothing, while "--help --" has already returned
        // the help.
        if (argument == "--") {
            break;
        }
        if (argument == "--help") {
            return kHelp;
        }
        if (argument == "--version") {
            // Starting from a std::string makes each + join text.
            return std::string("ferrolin ") + kProgramVersion + "\n";
        }
    }
    return std::nullopt;
}

}  // namespace ferrolin
