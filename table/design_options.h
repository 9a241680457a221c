// ferrolin-table's design case: its options read once the locale's decimal separator is
// known, and held to each other.
#pragma once

#include <string>

#include "command_line.h"

namespace ferrolin {

// Sets `options.design` (the pressure's unit, and --lightest) from `line.design`, or says
// what is wrong with them, for "ferrolin-table: <problem>": "--pressure: Design pressure
// must be greater than 0", "option '--stress' requires --pressure", "option '--pressure'
// requires --stress", "option '--weld-factor' does not apply to --code=barlow". Numbers are in
// `decimalSeparator`; a unit follows its number without a blank (40bar, 580psi, 1.5mm),
// matched without regard to case; a tolerance may end in "%".
std::string ReadDesignOptions(const CommandLine& line, char decimalSeparator,
                              TableOptions& options);

}  // namespace ferrolin
