/*
 * Puts together the texts of error messages.
 */
#include "error_message.h"

#include "errors/error.h"

namespace ferrolin {

std::string WithFullStop(std::string message) {
    // A last byte up to '.' in code order, such as '!' or ')', gets no stop; the cast ranks bytes
    // from 0x80 above it.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

std::string MessageOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Error*>(&error);
    return own != nullptr ? own->Message() : error.what();
}

std::string UnableToWrite(std::string_view where) {
    return "Unable to write to " + std::string(where);
}

}  // namespace ferrolin
