#include "units.h"

#include <algorithm>
#include <cctype>

namespace ferrolin {
namespace {

// The units' exact definitions, each the extended number nearest the decimal.
constexpr CheckedNumber kBarsPerMegapascal{10};
constexpr CheckedNumber kNewtonsPerPoundForce{4.4482216152605L};
constexpr CheckedNumber kSquareMillimetresPerSquareInch{645.16L};
constexpr CheckedNumber kMillimetresPerInch{25.4L};
constexpr CheckedNumber kKilogramsPerPound{0.45359237L};
constexpr CheckedNumber kCubicMetresPerCubicFoot{0.028316846592L};
constexpr CheckedNumber kCubicMillimetresPerCubicMetre{1000000000};
constexpr CheckedNumber kMetresPerFoot{0.3048L};

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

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
        case DesignUnit::None:
            break;
    }
    return {};
}

std::optional<DesignUnit> UnitAmong(std::span<const DesignUnit> units, std::string_view text) {
    for (const DesignUnit unit : units) {
        if (SameLetters(UnitText(unit), text)) {
            return unit;
        }
    }
    return std::nullopt;
}

std::string UnitsProblem(std::string_view name, std::span<const DesignUnit> units) {
    std::string message = std::string(name) + " takes one of the units ";
    for (std::size_t i = 0; i < units.size(); ++i) {
        message += (i == 0 ? "" : ", ") + std::string(UnitText(units[i]));
    }
    return message;
}

std::optional<std::pair<std::string_view, DesignUnit>> SplitNumberAndUnit(
    std::span<const DesignUnit> units, std::string_view text) {
    std::optional<std::pair<std::string_view, DesignUnit>> best;
    for (const DesignUnit unit : units) {
        const std::string_view name = UnitText(unit);
        if (text.size() < name.size() || (best && UnitText(best->second).size() >= name.size())) {
            continue;
        }
        if (SameLetters(text.substr(text.size() - name.size()), name)) {
            best = {{text.substr(0, text.size() - name.size()), unit}};
        }
    }
    if (best && !best->first.empty() &&
        std::isalpha(static_cast<unsigned char>(best->first.back())) != 0) {
        return std::nullopt;
    }
    return best;
}

CheckedNumber InCheckUnits(CheckedNumber x, DesignUnit unit) {
    switch (unit) {
        case DesignUnit::Bar:
            return x / kBarsPerMegapascal;
        case DesignUnit::Psi:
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
            return x * kMetresPerFoot;
        case DesignUnit::None:
        case DesignUnit::MPa:
        case DesignUnit::Millimetre:
        case DesignUnit::Percent:
        case DesignUnit::KilogramPerMetre:
        case DesignUnit::Metre:
            break;
    }
    return x;
}

float PressureIn(float newtonsPerSquareMillimetre, DesignUnit unit) {
    const CheckedNumber x = Stored(newtonsPerSquareMillimetre);
    switch (unit) {
        case DesignUnit::Bar:
            return Single(x * kBarsPerMegapascal);
        case DesignUnit::Psi:
            return Single(x * kSquareMillimetresPerSquareInch / kNewtonsPerPoundForce);
        default:
            return newtonsPerSquareMillimetre;
    }
}

float LengthIn(float millimetres, DesignUnit unit) {
    return unit == DesignUnit::Inch ? Single(Stored(millimetres) / kMillimetresPerInch)
                                    : millimetres;
}

float PoundsPerFoot(float kilogramsPerMetre) {
    return Single(Stored(kilogramsPerMetre) * kMetresPerFoot / kKilogramsPerPound);
}

float Feet(float metres) { return Single(Stored(metres) / kMetresPerFoot); }

}  // namespace ferrolin
