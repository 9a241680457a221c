/*
 * Converts design quantities between the units a user types and the units the calculations run in,
 * and matches unit texts to their enumerators. Input text is split into a number and a unit by
 * SplitNumberAndUnit, or a lone unit is found by UnitAmong; the parsed number then goes through
 * InCheckUnits together with that enumerator. Results go the other way, from stored singles
 * through the small functions at the end, which work in extended precision and round to a single
 * as the last step. Nothing here keeps state, and arithmetic faults surface as the Error thrown by
 * the checked operations.
 */
#include "units.h"

#include <algorithm>
#include <cctype>

#include "properties/numbers/unit_definitions.h"

namespace ferrolin {
namespace {

// The units' exact definitions, each the extended number nearest the decimal; those the
// chart shares are in properties/numbers/unit_definitions.h.
constexpr CheckedNumber kBarsPerMegapascal{10};
// The L suffix is required: CheckedNumber deletes its double constructor, so a plain decimal
// literal would not compile.
constexpr CheckedNumber kNewtonsPerPoundForce{4.4482216152605L};
constexpr CheckedNumber kSecondsPerHour{3600};
constexpr CheckedNumber kCubicMetresPerGallon{0.003785411784L};  // the US gallon
// 4.4482216152605 N on 0.00064516 m2.
constexpr CheckedNumber kPascalsPerPsi{6894.757293168361L};
// Also the metres in 100 feet, which is how the psi/100ft conversions use it.
constexpr CheckedNumber kCentimetresPerFoot{30.48L};

// A unit's other spelling, where it has one.
std::string_view OtherSpelling(DesignUnit unit) {
    switch (unit) {
        case DesignUnit::PascalSecond:
            return "Pa.s";
        case DesignUnit::AbsoluteBar:
            return "bara";
        case DesignUnit::AbsolutePsi:
            return "psia";
        case DesignUnit::Celsius:
            return "C";
        case DesignUnit::Fahrenheit:
            return "F";
        default:
            return "";
    }
}

}  // namespace

// The size test comes first because std::equal takes only the start of b and would read past its
// end if b were shorter.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, and the bytes of "°" or
               // "·" are negative where char is signed, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The views refer to string literals, so they stay valid for the whole run. The switch has no
// default, which lets GCC and Clang warn when a new enumerator has no text here.
std::string_view UnitText(DesignUnit unit) {
    switch (unit) {
        case DesignUnit::MPa:
            return "MPa";
        case DesignUnit::Bar:
            return "bar";
        case DesignUnit::Psi:
            return "psi";
        case DesignUnit::Millimetre:
            return "mm";
        case DesignUnit::Inch:
            return "in";
        case DesignUnit::Percent:
            return "%";
        case DesignUnit::KilogramPerCubicMetre:
            return "kg/m3";
        case DesignUnit::PoundPerCubicFoot:
            return "lb/ft3";
        case DesignUnit::KilogramPerMetre:
            return "kg/m";
        case DesignUnit::PoundPerFoot:
            return "lb/ft";
        case DesignUnit::GPa:
            return "GPa";
        case DesignUnit::Metre:
            return "m";
        case DesignUnit::Foot:
            return "ft";
        case DesignUnit::CubicMetrePerHour:
            return "m3/h";
        case DesignUnit::LitrePerSecond:
            return "L/s";
        case DesignUnit::LitrePerMinute:
            return "L/min";
        case DesignUnit::GallonPerMinute:
            return "gpm";
        case DesignUnit::KilogramPerHour:
            return "kg/h";
        case DesignUnit::PoundPerHour:
            return "lb/h";
        case DesignUnit::Centipoise:
            return "cP";
        case DesignUnit::PascalSecond:
            return "Pa\u00b7s";
        case DesignUnit::MetrePerSecond:
            return "m/s";
        case DesignUnit::FootPerSecond:
            return "ft/s";
        case DesignUnit::KilopascalPer100Metres:
            return "kPa/100m";
        case DesignUnit::BarPer100Metres:
            return "bar/100m";
        case DesignUnit::PascalPerMetre:
            return "Pa/m";
        case DesignUnit::PsiPer100Feet:
            return "psi/100ft";
        // The absolute pressures share their texts with the plain ones, so a text alone does not
        // identify an enumerator; the list a caller passes to the matching functions decides which
        // one is found.
        case DesignUnit::AbsoluteMPa:
            return "MPa";
        case DesignUnit::AbsoluteBar:
            return "bar";
        case DesignUnit::AbsoluteKilopascal:
            return "kPa";
        case DesignUnit::AbsolutePsi:
            return "psi";
        case DesignUnit::NormalCubicMetrePerHour:
            return "Nm3/h";
        case DesignUnit::StandardCubicMetrePerHour:
            return "Sm3/h";
        case DesignUnit::StandardCubicFootPerMinute:
            return "scfm";
        case DesignUnit::MillionStandardCubicFeetPerDay:
            return "MMscfd";
        case DesignUnit::Celsius:
            return "\u00b0C";
        case DesignUnit::Kelvin:
            return "K";
        case DesignUnit::Fahrenheit:
            return "\u00b0F";
        case DesignUnit::GramPerMole:
            return "g/mol";
        case DesignUnit::None:
            break;
    }
    return {};
}

// The whole text must match, with no spaces trimmed, and the first match in list order wins.
std::optional<DesignUnit> UnitAmong(std::span<const DesignUnit> units, std::string_view text) {
    for (const DesignUnit unit : units) {
        // The empty test keeps a unit without a second spelling from matching an empty text.
        if (SameLetters(UnitText(unit), text) ||
            (!OtherSpelling(unit).empty() && SameLetters(OtherSpelling(unit), text))) {
            return unit;
        }
    }
    return std::nullopt;
}

// Lists only the main texts, in list order; the other spellings are accepted but not mentioned.
std::string UnitsProblem(std::string_view name, std::span<const DesignUnit> units) {
    std::string message = std::string(name) + " takes one of the units ";
    for (std::size_t i = 0; i < units.size(); ++i) {
        message += (i == 0 ? "" : ", ") + std::string(UnitText(units[i]));
    }
    return message;
}

// The returned number is a view into the caller's text, so that text must outlive it. It is
// neither parsed nor trimmed: "40 bar" gives "40 " with its space, and "bar" alone gives an empty
// number.
std::optional<std::pair<std::string_view, DesignUnit>> SplitNumberAndUnit(
    std::span<const DesignUnit> units, std::string_view text) {
    std::optional<std::pair<std::string_view, DesignUnit>> best;
    std::size_t bestSize = 0;
    for (const DesignUnit unit : units) {
        for (const std::string_view name : {UnitText(unit), OtherSpelling(unit)}) {
            // An empty name would match the end of any text, so it is skipped. A match of equal or
            // greater length is kept: in "20°C", "°C" matches first and the shorter "C" cannot
            // replace it, which would leave "20°" as the number.
            if (name.empty() || text.size() < name.size() || (best && bestSize >= name.size())) {
                continue;
            }
            if (SameLetters(text.substr(text.size() - name.size()), name)) {
                best = {{text.substr(0, text.size() - name.size()), unit}};
                bestSize = name.size();
            }
        }
    }
    // Calling back() on an empty view is undefined, so emptiness is tested first. With the spacing
    // units, "3mm" matches "m" and leaves "3m", whose last letter rejects the text.
    if (best && !best->first.empty() &&
        std::isalpha(static_cast<unsigned char>(best->first.back())) != 0) {
        return std::nullopt;
    }
    return best;
}

// The enumerator alone selects the target unit: 1 Bar becomes 0.1 N/mm2, while 1 AbsoluteBar
// becomes 100000 Pa. Integer factors convert implicitly and exactly, so they add no rounding of
// their own.
CheckedNumber InCheckUnits(CheckedNumber x, DesignUnit unit) {
    switch (unit) {
        case DesignUnit::Bar:
            return x / kBarsPerMegapascal;
        case DesignUnit::Psi:
            // Pounds-force per square inch to newtons per square millimetre: 1000 psi gives about
            // 6.895.
            return x * kNewtonsPerPoundForce / kSquareMillimetresPerSquareInch;
        case DesignUnit::Inch:
            return x * kMillimetresPerInch;
        case DesignUnit::KilogramPerCubicMetre:
            return x / kCubicMillimetresPerCubicMetre;
        case DesignUnit::PoundPerCubicFoot:
            return x * kKilogramsPerPound / kCubicMetresPerCubicFoot /
                   kCubicMillimetresPerCubicMetre;
        case DesignUnit::PoundPerFoot:
            return x * kKilogramsPerPound / kMetresPerFoot;
        case DesignUnit::GPa:
            return x * 1000;
        case DesignUnit::Foot:
        case DesignUnit::FootPerSecond:
            return x * kMetresPerFoot;
        case DesignUnit::CubicMetrePerHour:
        case DesignUnit::KilogramPerHour:
            return x / kSecondsPerHour;
        case DesignUnit::LitrePerSecond:
            return x / 1000;
        case DesignUnit::LitrePerMinute:
            // 1000 litres to the cubic metre times 60 seconds to the minute.
            return x / 60000;
        case DesignUnit::GallonPerMinute:
            return x * kCubicMetresPerGallon / 60;
        case DesignUnit::PoundPerHour:
            return x * kKilogramsPerPound / kSecondsPerHour;
        case DesignUnit::Centipoise:
            return x / 1000;
        case DesignUnit::KilopascalPer100Metres:
            // 1000 Pa over 100 m is 10 Pa/m; for bar in the next case, 100000 Pa over 100 m is
            // 1000 Pa/m.
            return x * 10;
        case DesignUnit::BarPer100Metres:
            return x * 1000;
        case DesignUnit::PsiPer100Feet:
            // 100 feet are 30.48 m, so 1 psi/100ft is about 226.2 Pa/m.
            return x * kPascalsPerPsi / kCentimetresPerFoot;
        case DesignUnit::AbsoluteMPa:
            return x * 1000000;
        case DesignUnit::AbsoluteBar:
            return x * 100000;
        case DesignUnit::AbsoluteKilopascal:
            return x * 1000;
        case DesignUnit::AbsolutePsi:
            return x * kPascalsPerPsi;
        case DesignUnit::NormalCubicMetrePerHour:
        case DesignUnit::StandardCubicMetrePerHour:
            return x / kSecondsPerHour;
        case DesignUnit::StandardCubicFootPerMinute:
            return x * kCubicMetresPerCubicFoot / 60;
        case DesignUnit::MillionStandardCubicFeetPerDay:
            // 86400 is the seconds in a day; 1 MMscfd gives about 0.3277 m3/s.
            return x * 1000000 * kCubicMetresPerCubicFoot / 86400;
        case DesignUnit::Celsius:
            return x + kZeroCelsius;
        case DesignUnit::Fahrenheit:
            // The offset is added before the division: the sum is in degrees Rankine, which the
            // ratio then turns into kelvins.
            return (x + kZeroFahrenheitInRankine) / kRankinePerKelvin;
        case DesignUnit::GramPerMole:
            return x / 1000;
        case DesignUnit::None:
        case DesignUnit::MPa:
        case DesignUnit::Millimetre:
        case DesignUnit::Percent:
        case DesignUnit::KilogramPerMetre:
        case DesignUnit::Metre:
        case DesignUnit::PascalSecond:
        case DesignUnit::MetrePerSecond:
        case DesignUnit::PascalPerMetre:
        case DesignUnit::Kelvin:
            break;
    }
    // These units are already the ones the checks take, so the value passes unchanged; a
    // percentage stays 12.5 and does not become 0.125.
    return x;
}

// The reverse of InCheckUnits for MPa, Bar and Psi. Any other unit, the absolute ones included,
// returns the stored value unconverted, so the caller must pass one of these three.
float PressureIn(float newtonsPerSquareMillimetre, DesignUnit unit) {
    const CheckedNumber x = Stored(newtonsPerSquareMillimetre);
    switch (unit) {
        case DesignUnit::Bar:
            return Single(x * kBarsPerMegapascal);
        case DesignUnit::Psi:
            // Single throws the overflow Error if the converted value no longer fits a float.
            return Single(x * kSquareMillimetresPerSquareInch / kNewtonsPerPoundForce);
        default:
            return newtonsPerSquareMillimetre;
    }
}

// Starts from pascals, not N/mm2, so it is not interchangeable with PressureIn; a unit outside the
// four absolute ones returns the pascals unchanged.
float AbsolutePressureIn(float pascals, DesignUnit unit) {
    const CheckedNumber x = Stored(pascals);
    switch (unit) {
        case DesignUnit::AbsoluteMPa:
            return Single(x / 1000000);
        case DesignUnit::AbsoluteBar:
            return Single(x / 100000);
        case DesignUnit::AbsoluteKilopascal:
            return Single(x / 1000);
        case DesignUnit::AbsolutePsi:
            return Single(x / kPascalsPerPsi);
        default:
            return pascals;
    }
}

float LengthIn(float millimetres, DesignUnit unit) {
    return unit == DesignUnit::Inch ? Single(Stored(millimetres) / kMillimetresPerInch)
                                    : millimetres;
}

// Multiplying by metres per foot gives kilograms per foot, then the division gives pounds: 1 kg/m
// is about 0.672 lb/ft.
float PoundsPerFoot(float kilogramsPerMetre) {
    return Single(Stored(kilogramsPerMetre) * kMetresPerFoot / kKilogramsPerPound);
}

float Feet(float metres) { return Single(Stored(metres) / kMetresPerFoot); }

// InCheckUnits returns kg/s for these two units and m3/s for the other flow rates, so a caller
// needs this answer to know which of the two it holds.
bool IsMassFlow(DesignUnit unit) {
    return unit == DesignUnit::KilogramPerHour || unit == DesignUnit::PoundPerHour;
}

float FeetPerSecond(float metresPerSecond) {
    return Single(Stored(metresPerSecond) / kMetresPerFoot);
}

float KilopascalsPer100Metres(float pascalsPerMetre) {
    return Single(Stored(pascalsPerMetre) / 10);
}

// Multiplying by 30.48 gives the drop in pascals over 100 feet, which is then expressed in psi.
float PsiPer100Feet(float pascalsPerMetre) {
    return Single(Stored(pascalsPerMetre) * kCentimetresPerFoot / kPascalsPerPsi);
}

}  // namespace ferrolin
