#include "command_line.h"

#include <set>

namespace ferrolin {

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (!seen.insert(option).second) {
            return std::nullopt;
        }
        if (option == "--raw") {
            line.options.raw = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (option == "--material" && value == "carbon") {
            line.options.materials = Materials::Carbon;
        } else if (option == "--material" && value == "stainless") {
            line.options.materials = Materials::Stainless;
        } else if (option == "--material" && value == "both") {
            line.options.materials = Materials::Both;
        } else if (option == "--format" && value == "csv") {
            line.options.format = TableFormat::Csv;
        } else if (option == "--format" && value == "tsv") {
            line.options.format = TableFormat::Tsv;
        } else if (option == "--data" && !value.empty()) {
            line.data = value;
        } else if (option == "--ini" && !value.empty()) {
            line.ini = value;
        } else if (option == "--output" && !value.empty()) {
            line.output = value;
        } else {
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace ferrolin
