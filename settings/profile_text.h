// Reading and writing keys of a private-profile (INI) text held in memory.
//
// The rules are those of the classic private-profile functions: section and key names
// match without regard to ASCII case; blanks and tabs around names and values are
// trimmed; one pair of matching quotes around a value is stripped; a line whose first
// non-blank character is ";" is a comment, a line without "=" is no key; the first
// matching section and key win; a value is at most kMaxValueLength characters. CR, LF
// and CR LF all end a line, and a UTF-8 byte-order mark at the start is not part of the
// first line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ferrolin {

inline constexpr std::size_t kMaxValueLength = 2047;

// Whether two section or key names match, without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);

// The value of section/key, or nothing when the section or the key is missing. A key
// with nothing after "=" gives the empty text.
std::optional<std::string> ReadProfileString(std::string_view text, std::string_view section,
                                             std::string_view key);

// Every key of `text` with its section's name, in the text's order, by the rules above (a
// key a section repeats stands each time it is written).
std::vector<std::pair<std::string, std::string>> ProfileKeyNames(std::string_view text);

// `text` with section/key set to value, every other byte unchanged: an existing key's line
// is replaced (its key spelling kept), a new key follows the last key line of its section,
// a missing section is appended at the end with its key. New lines use the text's own line
// ending. A value holding CR, LF or NUL throws std::invalid_argument.
std::string WriteProfileString(std::string_view text, std::string_view section,
                               std::string_view key, std::string_view value);

}  // namespace ferrolin
