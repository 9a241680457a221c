// The ways the program writes a number: lengths (and their finer form for inches), a fixed
// count of decimals (the flow's and the gas's figures), Z/I/r, densities, and a stored
// single as its shortest text (with or without an exponent).
//
// Each rounds the exact binary value of its number to a limited count of significant
// decimal digits, halves away from zero, and writes it with the given decimal separator.
// No C-library locale decides anything in the output.
#pragma once

#include <string>

#include "extended.h"

namespace ferrolin {

// Two decimals, at most 7 significant digits: "3.91", "1234568.00"; from 10 000 000 on the
// exponent form "1.234568E07".
std::string LengthFormat(Extended value, char decimalSeparator);

// The length format with three decimals, for inches and square inches: the same rounding
// and the same seven significant digits, "0.154", "24.000", "1234568.000"; from
// 10 000 000 on the same exponent form.
std::string FineLengthFormat(Extended value, char decimalSeparator);

// The length format's rounding and seven significant digits with 0 to 5 decimals, for the
// flow's figures: "68029" (none, and no separator), "0.02270" (five).
std::string DecimalsFormat(Extended value, int decimals, char decimalSeparator);

// Three significant digits and an exponent of at least one digit: "9.18E+3".
std::string ScientificFormat(Extended value, char decimalSeparator);

// Four significant digits and an exponent of at least two digits: "7.850E-06".
std::string DensityFormat(Extended value, char decimalSeparator);

// The shortest decimal text that reads back to the same single, with the decimal
// separator given: "1000", "2.5", "0,1".
std::string ShortestSingle(float value, char decimalSeparator = '.');

// The same without an exponent, as the calculation sheet writes a typed value: "1000000",
// "0.000011", never "1e+06".
std::string ShortestFixedSingle(float value, char decimalSeparator = '.');

// `text`, a number written with ".", with the locale's decimal separator instead: "0.4" as
// a user under a comma locale types it.
std::string WithDecimalSeparator(std::string text, char decimalSeparator);

// The same texts appended to `out`, for tables of many numbers.
void AppendLengthFormat(std::string& out, Extended value, char decimalSeparator);
void AppendFineLengthFormat(std::string& out, Extended value, char decimalSeparator);
void AppendScientificFormat(std::string& out, Extended value, char decimalSeparator);
void AppendDecimalsFormat(std::string& out, Extended value, int decimals, char decimalSeparator);

}  // namespace ferrolin
