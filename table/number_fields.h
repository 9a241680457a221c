// The number and error fields of a thickness cell, from the separator before Wall to the
// end of Error, and a memory of them for the walls of one outside diameter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "properties/design/row_choice.h"
#include "properties/section/calculate_properties.h"
#include "properties/section/cell_source.h"
#include "properties/selection/quantity_texts.h"
#include "table_options.h"

namespace ferrolin {

// The design check's results as a record shows them: the MAWP in the design pressure's
// unit in either unit system, the result itself not yet made.
DesignResults TableDesignResults(const TableOptions& options);
// The same of the gas check: its pressures in the inlet pressure's unit.
GasResults TableGasResults(const TableOptions& options);

// The fields of a flow's and a gas's columns, which depend on the bore alone: a record of
// the same bore in the same run (the other material's of a wall) takes them as they stand.
// (A pipe no code checks has no bore above 0: its wall is not less than half its diameter.)
struct BoreFields {
    float inside = -1;  // none yet
    std::string text;
};

// Appends the fields of cell (column, row) in `material`: the window's texts for its
// numbers (and with a case its checks'), or, where its calculation fails, empty numbers and
// the message under Error; `addedReason`, where given, is said under Error after the cell's
// own. With `bore`, the flow's fields are kept there for the next record of the bore.
void AppendNumberFields(std::string& out, const CellSource& table, std::int32_t column,
                        std::int32_t row, int material, const MaterialDensities& densities,
                        const TableOptions& options, std::string_view addedReason = {},
                        BoreFields* bore = nullptr);

// Appends the fields of a record without numbers: every number empty and `message` under
// Error.
void AppendEmptyNumberFields(std::string& out, std::string_view message,
                             const TableOptions& options);

// What the checks make of cell (column, row) in `material` against the options' cases,
// for the choice of a row's lightest wall: a stainless-only class left out for carbon
// steel, a cell that does not calculate or whose check faults with its message.
WallCandidate CheckCell(const CellSource& table, std::int32_t column, std::int32_t row,
                        int material, const MaterialDensities& densities,
                        const TableOptions& options);

// The fields depend on the wall's text, the outside diameter's text and the material
// alone. A pipe table repeats its walls from class to class, and rows of equal diameter
// follow one another (a file of equal rows is the extreme), so the fields are kept for the
// walls seen since the diameter last changed, and each such wall is calculated once.
class DiameterRun {
public:
    // `table` holds the cells the fields are calculated from.
    DiameterRun(const CellSource& table, const MaterialDensities& densities,
                const TableOptions& options)
        : table_(table), densities_(densities), options_(options) {}

    // Appends the fields of cell (column, row), whose row's outside diameter is `outside`.
    void Append(std::string& out, std::int32_t column, std::int32_t row, std::string_view wall,
                std::string_view outside, int material);

private:
    struct Known {
        std::string_view wall;  // a cell's text: the table outlives the run
        int material;
        std::size_t offset;  // of its fields in fields_
        std::size_t size;
    };
    // More walls than a row holds only come from equal diameters in many rows; past this
    // many, new walls are calculated each time.
    static constexpr std::size_t kMaxKnown = 64;

    const CellSource& table_;
    const MaterialDensities& densities_;
    const TableOptions& options_;
    std::string_view outside_;
    static constexpr std::size_t kNone = SIZE_MAX;

    std::vector<Known> known_;
    std::string fields_;
    std::vector<std::size_t> lastOfSlot_;  // in known_, by column and material
    BoreFields bore_;
};

}  // namespace ferrolin
