// Conversion of a cell or settings text to an extended-precision number.
#pragma once

#include <string_view>

#include "extended.h"

namespace ferrolin {

// Accepts: blanks, an optional sign, digits with at most one decimal separator (at least one
// digit or the separator), an optional exponent (E or e, optional sign, digits read only
// while the exponent is below 500), blanks, and nothing else. The value is the decimal
// number correctly rounded to extended precision. Anything else, and a value beyond the
// extended range, throws Error("'<text>' is not a valid floating point value").
Extended TextToNumber(std::string_view text, char decimalSeparator);

// Whether `text` is written as TextToNumber accepts, whatever its value: a text that is
// and still does not convert lies beyond the extended range.
bool IsDecimalText(std::string_view text, char decimalSeparator);

}  // namespace ferrolin
