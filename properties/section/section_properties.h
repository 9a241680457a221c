// The inputs and results of the last calculation.
#pragma once

#include <cstddef>
#include <string>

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

// Half the inside diameter, never stored; exact in extended precision.
inline Extended Radius(const SectionProperties& properties) {
    return static_cast<Extended>(properties.InsideDiameter) / 2;
}

}  // namespace ferrolin
