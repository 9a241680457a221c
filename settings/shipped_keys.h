// An installed program's settings: the user's own file, and for every key it lacks the
// shipped file's, so that an upgrade's new defaults reach every user.
#pragma once

#include <string>
#include <string_view>

namespace ferrolin {

// `text`, where it reads as a number written with a point, with `decimalSeparator` in the
// point's place; any other text (a list of classes, a size) as it stands.
std::string PointNumberInLocale(std::string text, char decimalSeparator);

// `user`'s text with each key of `shipped` that it lacks, in `shipped`'s sections: the user's
// keys and bytes as they stand, the shipped keys after them. The shipped file writes its
// numbers with a point: each is given `decimalSeparator`, as the user's own are written.
std::string WithShippedKeys(std::string_view user, std::string_view shipped, char decimalSeparator);

}  // namespace ferrolin
