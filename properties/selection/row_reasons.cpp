/*
 * Puts into words why a row, or the whole table, names no pipe. Both public functions take the
 * reason's words from WordsOf, RowReasonText its row form and TableReason its table form, and add
 * the walls that could not be calculated. A choice without a result is the exception: its own
 * message is returned alone.
 */
#include "row_reasons.h"

#include <algorithm>

#include "check_table.h"

namespace ferrolin {
namespace {

// The words of a reason that is not a check's own.
constexpr CheckReasonWords kBeyondWords{
    "Beyond the code's formula", "The design pressure is beyond the code's formula for every size"};

// The words of `choice`'s reason; none for a named row, and for one without a result,
// whose words are its first wall's own.
CheckReasonWords WordsOf(const RowChoice& choice) {
    switch (choice.reason) {
        case RowReason::Beyond:
            return kBeyondWords;
        case RowReason::NoneDoes:
            // noneDoes is an index into kChecks, read for this reason only.
            return kChecks[choice.noneDoes].none;
        case RowReason::EachChokes:
            return RowOf(CheckKind::Gas).chokes;
        case RowReason::Named:
        case RowReason::NoResult:
            break;
    }
    return {};
}

bool SameReason(const RowChoice& a, const RowChoice& b) {
    // Two rows that fail on different checks have different reasons, though both say NoneDoes.
    return a.reason == b.reason && a.noneDoes == b.noneDoes;
}

}  // namespace

std::string RowReasonText(const RowChoice& choice) {
    std::string uncalculated = UncalculatedWalls(choice.failed);
    if (!uncalculated.empty()) {
        uncalculated += ": " + choice.firstFault;
    }
    if (choice.reason == RowReason::NoResult) {
        return choice.message;
    }
    const std::string_view reason = WordsOf(choice).row;
    if (reason.empty()) {
        return uncalculated;
    }
    // Both parts are joined as "No wall holds the design pressure; 8 walls ...".
    return uncalculated.empty() ? std::string(reason) : std::string(reason) + "; " + uncalculated;
}

std::string TableReason(std::span<const RowLightest> rows) {
    int failed = 0;
    for (const RowLightest& row : rows) {
        failed += row.choice.failed;
    }
    std::string reason;
    // The empty table is tested first because all_of is true for no rows, and front() would then
    // be read from an empty span.
    if (rows.empty()) {
        reason = "The data file holds no pipe";
    } else if (std::all_of(rows.begin(), rows.end(), [&](const RowLightest& row) {
                   return SameReason(row.choice, rows.front().choice);
               })) {
        if (rows.front().choice.reason == RowReason::NoResult) {
            return rows.front().choice.message;
        }
        reason = WordsOf(rows.front().choice).table;
    }
    // Still empty when the rows' reasons differ, or when the shared one has no words.
    if (reason.empty()) {
        reason = "No pipe of the table passes every check";
    }
    if (failed > 0) {
        reason += "; " + UncalculatedInTable(failed);
    }
    return reason;
}

}  // namespace ferrolin
