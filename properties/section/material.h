// The two materials a pipe is computed for: their names, as the window and the report spell
// them, the density each takes, and the hint that shows both densities.
#pragma once

#include <string>
#include <string_view>

namespace ferrolin {

// kg/mm3, as the settings file gives them.
struct MaterialDensities {
    float CarbonDensity = 0;
    float StainlessDensity = 0;
};

class Material {
public:
    // The materials of the choice, by index: 0 carbon steel, 1 stainless steel.
    static constexpr int kCount = 2;

    // The material at `index` of the choice, as the density rule reads it: any index but 1
    // is carbon steel.
    explicit constexpr Material(int index) : stainless_(index == 1) {}

    constexpr std::string_view Name() const {
        return stainless_ ? "Stainless steel" : "Carbon steel";
    }
    constexpr bool Stainless() const { return stainless_; }
    constexpr float DensityIn(const MaterialDensities& densities) const {
        return stainless_ ? densities.StainlessDensity : densities.CarbonDensity;
    }

private:
    bool stainless_;
};

// "Carbon steel = 7.850E-06, Stainless steel = 8.330E-06"
std::string MaterialHint(const MaterialDensities& densities, char decimalSeparator);

}  // namespace ferrolin
