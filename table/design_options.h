// ferrolin-table's design and load cases: their options read once the locale's decimal
// separator is known, and held to each other.
#pragma once

#include <string>

#include "command_line.h"

namespace ferrolin {

// Sets `options.design` (and the pressure's unit) from `line.design`, or says what is
// wrong with them, for "ferrolin-table: <problem>": "--pressure: Design pressure must be
// greater than 0", "option '--stress' requires --pressure", "option '--pressure' requires
// --stress", "option '--weld-factor' does not apply to --code=barlow". Numbers are in
// `decimalSeparator`; a unit follows its number without a blank (40bar, 580psi, 1.5mm),
// matched without regard to case; a tolerance may end in "%".
std::string ReadDesignOptions(const CommandLine& line, char decimalSeparator,
                              TableOptions& options);

// Sets `options.load` from `line.load` in the same way: "option '--sag' requires --span",
// "option '--span' requires --bending-stress", "--contents: Contents density must not be
// negative". The units are spelled kg/m3, lb/ft3, kg/m, lb/ft, GPa, MPa, psi, mm, in, m
// and ft. Without --contents the pipe is full of water, of the density
// `options.waterDensity` holds, which the settings file may give once the command line is
// read: FillWithWater sets it then.
std::string ReadLoadOptions(const CommandLine& line, char decimalSeparator, TableOptions& options);
void FillWithWater(const CommandLine& line, TableOptions& options);

// Sets `options.lightest` from --lightest, which needs a pressure case or a spacing.
std::string ReadLightestOption(const CommandLine& line, TableOptions& options);

}  // namespace ferrolin
