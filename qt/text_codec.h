// Turning the core's byte strings into text for display, and the user's locale into the
// decimal separator the core expects.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ferrolin {

// UTF-8 where the bytes are valid UTF-8, else Latin-1, so that a file saved in an 8-bit
// code page still shows its accents.
QString DecodeBytes(std::string_view bytes);

// The locale's decimal separator as one byte, "." where it is not a single 8-bit one.
char DecimalSeparatorOf(const QString& localeDecimalPoint);

}  // namespace ferrolin
