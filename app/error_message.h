// What the standard error box says for an error that left a handler.
#pragma once

#include <exception>
#include <string>

namespace ferrolin {

// A message as the standard error box shows it: a full stop added when the last character
// sorts after "." in the character code (so not after ".", a comma or a blank).
std::string WithFullStop(std::string message);

// A core error's message whole, NULs included, or the library's text for any other error.
std::string MessageOf(const std::exception& error);

}  // namespace ferrolin
