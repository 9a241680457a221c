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

// A file's path as the file system spells it, to and from the text a window shows: the
// system's encoding of file names, not the core's UTF-8 (QFile::decodeName, encodeName).
QString PathText(const std::string& path);
std::string PathBytes(const QString& path);

// The locale's decimal separator as one byte, "." where it is not a single 8-bit one.
char DecimalSeparatorOf(const QString& localeDecimalPoint);

}  // namespace ferrolin
