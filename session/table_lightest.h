// The lightest pipe of the whole table that passes every check the marks answer: each row
// marked as the window marks it, the rows' lightest walls weighed against each other.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "design_marks.h"

namespace ferrolin {

// The cases the marks answer, held by value: a choice made on another thread keeps the
// cases it was asked for while the user types on.
struct HeldCases {
    MarkBy by = kByPressure;
    CheckCases cases;
    DesignUnit siPressureUnit = DesignUnit::MPa;
    DesignUnit usPressureUnit = DesignUnit::Psi;

    explicit HeldCases(const MarkCases& cases);
    MarkCases Cases() const;
};

struct TableLightest {
    std::optional<std::int32_t> row;  // the table row and column of the pipe, if one passes
    std::int32_t column = 0;
    // "Lightest of the table: 4" Sch 40, 16.07 kg/m", or the reason none passes.
    std::string text;
};

// Every row of the table in `context`'s material against `cases`; none where `cancelled`
// turns true before the end.
std::optional<TableLightest> ChooseLightestOfTable(const MarkContext& context,
                                                   const MarkCases& cases,
                                                   const std::atomic<bool>& cancelled);

}  // namespace ferrolin
