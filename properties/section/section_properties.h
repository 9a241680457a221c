// The inputs and results of the last calculation, and the materials it can use.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "properties/numbers/extended.h"

namespace ferrolin {

// All quantities in mm, mm2, mm3, mm4, kg/m and kg/mm3. Every number is a single, stored
// at its own step of CalculateProperties; the texts hold at most kMaxStoredText bytes.
struct SectionProperties {
    float Density = 0;
    float WallThickness = 0;
    float OutsideDiameter = 0;
    float InsideDiameter = 0;
    float MassPerMetre = 0;
    float CrossSectionArea = 0;
    float OutsideArea = 0;
    float InsideArea = 0;
    float SectionModulus = 0;
    float MomentOfInertia = 0;
    float RadiusOfGyration = 0;
    std::string SizeText;
    std::string ClassText;
    std::string BoreText;

    bool operator==(const SectionProperties&) const = default;
};

inline constexpr std::size_t kMaxStoredText = 255;

// The material names, by their index in the material choice.
inline constexpr std::array<std::string_view, 2> MaterialList = {"Carbon steel", "Stainless steel"};

// The name of a material index, as the density rule reads it: any index but 1 is carbon
// steel.
inline std::string_view MaterialName(int index) {
    return index == 1 ? MaterialList[1] : MaterialList[0];
}

// Half the inside diameter, never stored; exact in extended precision.
inline Extended Radius(const SectionProperties& properties) {
    return static_cast<Extended>(properties.InsideDiameter) / 2;
}

}  // namespace ferrolin
