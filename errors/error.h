// The program's one error type: a message for the standard error box.
#pragma once

#include <exception>
#include <string>

namespace ferrolin {

// Raised by the core for every failure the user sees: a text that is not a number, a
// floating-point fault, a settings file that cannot be written. The message is bytes and
// may quote data verbatim, NULs included, so the window shows Message(), not what().
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

}  // namespace ferrolin
