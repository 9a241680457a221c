// The calculation sheet of one pipe: what an engineer files for a line and a checker signs.
// A title block, the summary of each check set, what the sheet was made from, the pipe,
// each check in detail (its inputs, its code's clause, each step as formula, numbers and
// result), the hydrostatic test pressure and the assumptions, as one list of lines that the
// text, the clipboard and the printed page all show.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "properties/section/chart_quantities.h"
#include "properties/section/section_properties.h"
#include "properties/selection/check_table.h"
#include "properties/selection/quantity_texts.h"
#include "properties/selection/wall_checks.h"
#include "title_block.h"

namespace ferrolin {

// The widest line of a sheet, in characters: a page in the sheet's font holds it.
inline constexpr std::size_t kSheetWidth = 90;

// What the sheet is of and where its data came from.
struct SheetSubject {
    const SectionProperties& section;
    std::string_view materialName;
    std::string_view dataFileName;      // "FERROLIN.TXT"
    std::string_view dataDigest;        // the data file's SHA-256 in hexadecimal; empty: unread
    std::string_view settingsFileName;  // where the density was read: "FERROLIN.INI"
    bool dataChanged = false;  // the data file is no longer the one the table was read from
    float waterDensity = kDefaultWaterDensity;  // kg/mm3, the settings file's: the chart's
};

// Where an input's value came from, as the sheet says it: "entered: 20000 psi",
// "default", "--stress=20000psi".
using InputSources = std::function<std::string(CaseInput)>;

// The cases set, as the checks take them, with where each input came from.
struct SheetCases {
    // Each none that is not set; the pressures of a sheet in SI (MPa, or bar where the design
    // pressure is in bar) and in US units.
    SetCases set;
    InputSources sources;
    // The checks' results as the calculation made them (CheckCalculation): the sheet
    // shows them and runs no check of its own.
    WallChecks results;
};

struct CalculationSheet {
    std::vector<std::string> lines;
    // The title block's first line, which heads every printed page.
    std::string heading;
    // The print job's and the PDF's title: "Calculation sheet, 6" Sch 40, Carbon steel".
    std::string documentName;
    // For the PDF's suggested name: the line, the pipe and the material.
    std::string lineText;
    std::string pipeText;
    std::string materialName;

    // The lines, each ended by a line feed, as UTF-8 text.
    std::string Text() const;
};

// The sheet of `subject` under `cases`, its results in `units` (those of the design
// window's results), every number in `decimalSeparator`. An empty date in `title` is
// `today`. A check's fault is its result, as in the design window; nothing here throws for
// a fault of the arithmetic.
CalculationSheet MakeCalculationSheet(const SheetSubject& subject, const SheetCases& cases,
                                      const TitleBlock& title, std::string_view today, Units units,
                                      char decimalSeparator);

}  // namespace ferrolin
