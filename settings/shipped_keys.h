// An installed program's settings: the user's own file, and for every key it lacks the
// shipped file's, so that an upgrade's new defaults reach every user; its numbers written
// with a point, read so in every locale.
#pragma once

#include <string>
#include <string_view>

namespace ferrolin {

// `text`, where it reads as a number written with a point, with `decimalSeparator` in the
// point's place; any other text (a list of classes, a size) as it stands.
std::string PointNumberInLocale(std::string text, char decimalSeparator);

// `text`, where it reads as a number written with `decimalSeparator`, with a point in its
// place: an installed program writes the numbers of its settings so, whatever the locale.
std::string LocaleNumberWithPoint(std::string text, char decimalSeparator);

// `text` with each value of `section` that reads as a number written with a point given
// `decimalSeparator` in its place, every other byte as it stands: an installed program's
// settings file read in any locale, whether its numbers have a point or the locale's
// separator.
std::string SectionNumbersInLocale(std::string text, std::string_view section,
                                   char decimalSeparator);

// `user`'s text with each key of `shipped` that it lacks, in `shipped`'s sections: the user's
// keys and bytes as they stand, the shipped keys after them. The shipped file writes its
// numbers with a point: each is given `decimalSeparator`, as the user's own are written.
std::string WithShippedKeys(std::string_view user, std::string_view shipped, char decimalSeparator);

}  // namespace ferrolin
