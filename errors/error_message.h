// The texts of the program's messages: what the standard error box says for an error that
// left a handler, and the one message of a failed save.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace ferrolin {

// A message as the standard error box shows it: a full stop added when the last character
// sorts after "." in the character code (so not after ".", a comma or a blank).
std::string WithFullStop(std::string message);

// A core error's message whole, NULs included, or the library's text for any other error.
std::string MessageOf(const std::exception& error);

// The message of every save that fails, and of standard output that cannot be written:
// "Unable to write to <where>".
std::string UnableToWrite(std::string_view where);

}  // namespace ferrolin
