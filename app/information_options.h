// The options that ask the program about itself, --help and --version: answered on the
// standard output before any display is looked for, so that they work without one.
#pragma once

#include <optional>
#include <string>

namespace ferrolin {

// The text that the first of --help and --version among `arguments` asks for, none where
// neither stands before a "--".
std::optional<std::string> InformationAsked(int count, const char* const* arguments);

}  // namespace ferrolin
