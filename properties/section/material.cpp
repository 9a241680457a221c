#include "material.h"

#include "properties/numbers/number_formats.h"

namespace ferrolin {
namespace {

constexpr std::size_t kMaterialLabelLimit = 18;

}  // namespace

std::string MaterialHint(const MaterialDensities& densities, char separator) {
    // The first name and its " = " form one short text, bounded like the name field.
    std::string text = (std::string(Material(0).Name()) + " = ").substr(0, kMaterialLabelLimit);
    text += DensityFormat(densities.CarbonDensity, separator);
    text += ", ";
    text += Material(1).Name();
    text += " = ";
    text += DensityFormat(densities.StainlessDensity, separator);
    return text;
}

}  // namespace ferrolin
