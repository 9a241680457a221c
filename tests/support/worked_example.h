// The worked example, 2" Sch 40 of the shipped data, as the calculation stores it.
#pragma once

#include "properties/section/calculate_properties.h"
#include "support/fake_table.h"

inline constexpr ferrolin::MaterialDensities kShippedDensities{0.00000785f, 0.00000833f};

inline ferrolin::SectionProperties WorkedExample(int material = 0) {
    ferrolin::SectionProperties p;
    ferrolin::CalculateProperties(FakeTable::WorkedExample(), 9, 7, material, kShippedDensities,
                                  '.', p);
    return p;
}
