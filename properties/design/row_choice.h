// Which wall of a row to name: the lightest that passes every check the user's cases ask
// (holds the design pressure, spans the supports, keeps within the flow's limits, any of
// them), chosen by one rule for the window's marks and for ferrolin-table --lightest, with
// the walls that have no result set apart and counted, and the stainless-only classes left
// out for carbon steel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pressure_check.h"

namespace ferrolin {

// Why a wall has no design result although its section computes, or none (it has one):
// a pipe with no bore, or one with no diameter or no wall, is not a pipe any code checks.
std::optional<std::string_view> WhyNoDesignResult(float outside, float wall);

// The classes that name stainless steel alone (the S schedules): carbon pipe is ordered by
// its own designation of the same wall. From the settings file's comma-separated list, each
// name's surrounding blanks dropped; with no list, the classes whose name ends in a digit
// and "S" ("Sch 40S").
class StainlessClasses {
public:
    StainlessClasses() = default;  // the classes by their names' ending
    explicit StainlessClasses(std::optional<std::string_view> listed);
    bool Contains(std::string_view className) const;

    // How a wall of the class stands when the lightest is named: for carbon steel a
    // stainless-only class is left out; for stainless it is named first of equal walls.
    enum class Standing : unsigned char { Named, LeftOut, Preferred };
    Standing StandingOf(std::string_view className, bool stainless) const;

private:
    std::optional<std::vector<std::string>> listed_;
};

// One wall cell of a row, as the checks leave it.
struct WallCandidate {
    enum class Result : unsigned char {
        Checked,   // the checks ran: `does` and `holds` say what they found
        NoDesign,  // the section computes but no code checks this pipe (`message` says why)
        Failed,    // the cell could not be calculated, or a check faulted (`message`)
        LeftOut,   // a class this material is not named by
    };
    Result result = Result::Checked;
    float wall = 0;            // the stored wall, where it read
    float mass = 0;            // the stored mass per metre, where it read
    float outside = 0;         // the stored outside diameter, where it read
    bool does = false;         // passes every check asked
    Holds holds = Holds::Yes;  // the pressure check's word, Yes where it was not asked
    // The place, in the checks' order, of the first check asked that the wall computed and
    // fails; none where it fails none.
    std::optional<std::size_t> firstFails;
    bool choked = false;     // the gas flow asked chokes in this bore
    bool preferred = false;  // named first of equal walls (a stainless class for stainless)
    std::string message;
};

// The reason a row names no wall.
enum class RowReason : unsigned char {
    Named,       // a wall is named
    Beyond,      // every wall checked lies beyond the pressure code's formula
    NoneDoes,    // no wall passes the check at `noneDoes` (some pass those before it)
    EachChokes,  // no wall passes: the gas chokes in every wall's bore
    NoResult,    // no wall has a result: `message` is the first wall's own
};

struct RowChoice {
    std::optional<std::size_t> lightest;  // an index into the candidates
    RowReason reason = RowReason::NoResult;
    // With NoneDoes, the place in the checks' order of the check no wall passes: the
    // furthest any wall got, so that the reason is true of every wall.
    std::size_t noneDoes = 0;
    std::string message;     // with NoResult, the first wall's reason it has none
    int failed = 0;          // walls that could not be calculated
    std::string firstFault;  // the first of those walls' messages
    bool anyChecked = false;
};

// The lightest of `walls` (a row's wall cells in its order) that does what is asked: the
// smallest wall, of equal ones the first preferred, else the first.
RowChoice ChooseLightest(std::span<const WallCandidate> walls);

// "2 walls of this size could not be calculated", "1 wall of ..."; empty for none.
std::string UncalculatedWalls(int failed);

// "2 walls of the table could not be calculated"; empty for none.
std::string UncalculatedInTable(int failed);

// What a row names for the choice of the table's lightest pipe: the row's lightest wall
// (none where it names none) and its choice.
struct RowLightest {
    std::optional<WallCandidate> wall;
    RowChoice choice;
    std::int32_t row = 0;  // where the row and its wall stand in the table
    std::int32_t column = 0;
};

// Of the rows' lightest walls, the one of least stored mass per metre; of equal masses the
// smaller outside diameter, then the first row. None where no row names a wall.
std::optional<std::size_t> LightestOfTable(std::span<const RowLightest> rows);

}  // namespace ferrolin
