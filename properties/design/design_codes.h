// The design codes, one row each: how the settings file, the command line, the window and
// the sheets name a code, what it takes, and its three functions: the pressure design
// thickness, the range of its formula, and the most a wall allows.
//
// Sources, pressures and stresses in N/mm2, lengths in mm:
// - ASME B31.3-2022, Process Piping, 304.1.2 eq. (3a): t = P·D/(2·(S·E·W + P·Y)), within
//   t < D/6 and P/(S·E) ≤ 0.385.
// - EN 13480-3:2017, Metallic industrial piping, part 3, 6.1 eq. (6.1-1): e = p·Do/(2·f·z +
//   p), within Do/Di ≤ 1.7.
// - Barlow's formula as ASME B31.4-2022 403.2.1 and B31.8-2022 841.1.1 write it (and 49 CFR
//   192.105, 195.106): t = P·D/(2·S·F·E·T), S the SMYS, meant for D/t of 20 and more.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design_case.h"
#include "properties/numbers/checked_number.h"

namespace ferrolin {

// A line of a code's formula limits on the calculation sheet: a step (`formula` = `numbers`
// = `result`, where `formula` is not empty), else a sentence of its own.
struct CodeLimitLine {
    std::string formula;
    std::string numbers;
    std::string result;
    std::string sentence;
    bool note = false;  // a sentence on the result, not one of a limit
};

// What the calculation sheet writes of a code: its clause and edition, its equations with
// their numbers (in `…Numbers`, each {X} stands for the value of the code's input whose
// symbol is X, {D} for the outside diameter and {ta} for the wall left for pressure), its
// symbols, and the lines of its formula's limits for a pipe.
struct CodeSheetWords {
    std::string_view clause;
    std::string_view thickness;  // "t = P·D / (2·(S·E·W + P·Y))"
    std::string_view thicknessNumbers;
    std::string_view mawp;
    std::string_view mawpNumbers;
    std::string_view diameter;         // the outside diameter's symbol: "D", "Do"
    std::string_view wall;             // the nominal wall's: "T", "tn"
    std::string_view designWall;       // the pressure design thickness's: "t", "e"
    std::string_view stress;           // the stress's: "S", "f"
    std::string_view hydrotestClause;  // empty where Ferrolin computes no test pressure
    // Of outside diameter D, pressure design thickness t and nominal wall T, in the
    // locale's decimal separator.
    std::vector<CodeLimitLine> (*limits)(const DesignCase& c, CheckedNumber D, CheckedNumber t,
                                         CheckedNumber T, char decimalSeparator);
};

struct DesignCodeRow {
    DesignCode code;
    std::string_view settingsValue;  // [Design] Code=: "B31.3"
    std::string_view optionValue;    // --code=: "b31.3"
    std::string_view title;          // the window's list: "B31.3 (process piping)"
    std::string_view shortName;      // Copy's and the sheet's: "EN 13480-3"
    // The mill under-tolerance the code starts with, in per cent, written with ".".
    std::string_view defaultTolerance;
    // What its stress is called, in the label and the messages: "Allowable stress S",
    // "Design stress f", "SMYS".
    std::string_view stressName;
    // The inputs it takes, in DesignInput's order; every code takes the pressure, the
    // stress, the allowance and the tolerance.
    std::span<const DesignInput> inputs;
    // What the settings file's JointFactor and --joint-factor set under this code.
    DesignInput jointInput;
    // Whether the program computes its hydrostatic test pressure (the sheet cites the
    // clause of it in `sheet->hydrotestClause`).
    bool hydrotest;
    // t for P and D, in N/mm2 and mm, each operation in the order the equation is written.
    CheckedNumber (*thickness)(const DesignCase& c, CheckedNumber P, CheckedNumber D);
    // Whether P lies beyond the formula for D, whose thickness is t.
    bool (*beyond)(const DesignCase& c, CheckedNumber P, CheckedNumber D, CheckedNumber t);
    // The most the wall left for pressure, ta (above 0), allows; none beyond the formula.
    std::optional<CheckedNumber> (*mawp)(const DesignCase& c, CheckedNumber D, CheckedNumber ta);
    // Its words on the calculation sheet.
    const CodeSheetWords* sheet;
};

// Every code, in DesignCode's order: the window's list and the help name them so.
std::span<const DesignCodeRow> DesignCodes();

const DesignCodeRow& CodeRow(DesignCode code);

// The code `value` names in the settings file, or on the command line; none for another.
std::optional<DesignCode> CodeOfSettingsValue(std::string_view value);
std::optional<DesignCode> CodeOfOptionValue(std::string_view value);

// Whether `input` is one of `code`'s.
bool AppliesTo(DesignInput input, DesignCode code);

// What `code` calls `input` in its label and its messages: its stress by the code's own
// word, every other input by its row's name.
std::string_view NameOf(DesignInput input, DesignCode code);

// The input of `code` an option or a settings key that several inputs share sets: the
// chosen code's joint factor or stress.
std::optional<DesignInput> InputOfOption(std::string_view option, DesignCode code);

}  // namespace ferrolin
