// The worked natural gas line, as a user types it: 10 bar absolute, 15 °C, 17.4 g/mol,
// Z 0.98, 0.011 cP over 500 m, at `normal` Nm3/h.
#pragma once

#include "properties/design/gas_entry.h"

inline ferrolin::GasEntry NaturalGasEntry(const char* normal = "5000") {
    using namespace ferrolin;
    GasEntry entry = DefaultGasEntry('.');
    const auto set = [&](GasInput input, const char* text, DesignUnit unit) {
        entry.Text(input) = text;
        entry.Unit(input) = unit;
    };
    set(GasInput::FlowRate, normal, DesignUnit::NormalCubicMetrePerHour);
    set(GasInput::InletPressure, "10", DesignUnit::AbsoluteBar);
    set(GasInput::Temperature, "15", DesignUnit::Celsius);
    set(GasInput::MolarMass, "17.4", DesignUnit::GramPerMole);
    set(GasInput::Compressibility, "0.98", DesignUnit::None);
    set(GasInput::Viscosity, "0.011", DesignUnit::Centipoise);
    set(GasInput::Length, "500", DesignUnit::Metre);
    return entry;
}
