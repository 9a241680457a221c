// What each check of a calculated cell gives: its check, or why there is none, and the units
// its values are shown in.
#pragma once

#include <optional>
#include <string>

#include "properties/design/flow_check.h"
#include "properties/design/gas_check.h"
#include "properties/design/pressure_check.h"
#include "properties/design/span_check.h"
#include "properties/design/units.h"

namespace ferrolin {

// Why a check of a calculated cell has no result: the pipe is none a code checks (a wall
// not less than half the diameter, say), or its arithmetic faulted, in the check or in a
// unit a value of it is shown in. The message is as ferrolin-table's Error writes it.
struct CheckFault {
    enum class Kind : unsigned char { None, NoDesign, Arithmetic };
    Kind kind = Kind::None;
    std::string message;
};

// The pressure design check of a calculation, and the units its pressures are shown in.
struct DesignResults {
    std::optional<PressureCheck> check;  // none: see `why`
    DesignUnit siPressureUnit = DesignUnit::MPa;
    DesignUnit usPressureUnit = DesignUnit::Psi;
    CheckFault why;
    // Whether the case's code has a hydrostatic test pressure (B31.3), and PT in N/mm2; none
    // for another code, or where its arithmetic faulted. It is the case's, the same for every
    // wall. Set by AddHydrotest.
    bool hydrotest = false;
    std::optional<float> testPressure;
};

// The span check of a calculation; none where it has no result (see `why`).
struct SpanResults {
    std::optional<SpanCheck> check;
    CheckFault why;
};

// The flow check of a calculation; none where it has no result (see `why`).
struct FlowResults {
    std::optional<FlowCheck> check;
    CheckFault why;
};

// The gas check of a calculation; none where it has no result (see `why`). Its pressures
// are shown in the inlet pressure's unit, in SI and US alike.
struct GasResults {
    std::optional<GasCheck> check;
    DesignUnit pressureUnit = DesignUnit::AbsoluteBar;
    CheckFault why;
};

}  // namespace ferrolin
