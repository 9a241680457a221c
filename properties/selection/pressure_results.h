// The pressure design check of a calculated wall: its results as the program shows them, how the
// run of every check runs it (its traits), and its rows of the table of quantities.
#pragma once

#include <optional>
#include <span>

#include "check_run.h"
#include "properties/design/design_codes.h"
#include "properties/design/design_entry.h"
#include "properties/design/input_keys.h"
#include "properties/design/pressure_check.h"
#include "quantity_row.h"

namespace ferrolin {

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

// The pressure check of the wall `wall` of a pipe of outside diameter `outside`, its
// pressures shown in `si` and `us`. A pipe no code checks, or a fault of the arithmetic
// (the check's or a shown value's), leaves no check and says why.
DesignResults CheckDesignOf(const DesignCase& design, float outside, float wall, DesignUnit si,
                            DesignUnit us);

// The hydrostatic test pressure of `design` added to its check's results, where the code
// has one (`hydrotest`) and it and its shown values compute (`testPressure`).
void AddHydrotest(DesignResults& results, const DesignCase& design);

template <>
struct CheckTraits<CheckKind::Pressure> : CheckTraitsBase {
    using Case = DesignCase;
    using Results = DesignResults;
    using Check = PressureCheck;
    static constexpr QuantityGroup kGroups[] = {QuantityGroup::Pressure};
    // Its rows of the table of quantities (below).
    static constexpr std::span<const QuantityRow> QuantityRows();

    static Results Run(const Case& design, const CheckedWall& wall, const ShownUnits& units) {
        return CheckDesignOf(design, wall.section.outsideDiameter, wall.section.wall,
                             units.siPressure, units.usPressure);
    }
    static bool Decides(const Case&) { return true; }
    static bool Fails(const Check& check) { return check.holds != Holds::Yes; }
    static bool Shows(const Case&, QuantityGroup) { return true; }
    static void Note(const Check& check, WallCandidate& wall) { wall.holds = check.holds; }

    // The user's case: its fields as typed and what they read as, kept in the settings
    // file's [Design] keys.
    using Input = DesignInput;
    static constexpr auto& kInputs = kDesignInputs;
    using Entry = DesignEntry;
    using Reading = DesignReading;
    // The key of a choice a file may name and the program not know: no case until chosen.
    static constexpr std::string_view kChoiceKey = "Code";

    static Entry Default(float, char separator) { return DefaultDesignEntry(separator); }
    template <typename Entries>
    static Reading Read(const Entries& entries, const Entries&, char separator) {
        return ReadDesignEntry(entries.template Get<CheckKind::Pressure>(), separator);
    }
    static const std::optional<Case>& CaseIn(const Reading& reading) { return reading.design; }
    static std::optional<Case>& CaseIn(Reading& reading) { return reading.design; }
    // The first refused field of those the code takes; empty for none.
    static std::string FirstProblem(const Entry& entry, const Reading& reading);
    // What an emptied field stands for: its code's default.
    static std::string DefaultText(const Entry& entry, const Entry&, Input input, char separator) {
        return ferrolin::DefaultText(input, entry.code, separator);
    }
    // The pressures are shown in bar beside psi where the design pressure is in bar, else in
    // MPa.
    template <typename Entries>
    static void Show(const Entries&, const Reading& reading, ShownUnits& units) {
        units.siPressure =
            reading.pressureUnit == DesignUnit::Bar ? DesignUnit::Bar : DesignUnit::MPa;
    }
    // A design pressure in psi: the sheet is written in US units.
    static bool InUsUnits(const Entry& entry) {
        return entry.Unit(DesignInput::Pressure) == DesignUnit::Psi;
    }
    // An option names the input the code reads it as (--joint-factor is EN 13480's z and
    // Barlow's E): the others of its name have none.
    static std::string_view OptionOf(const Case* set, Input input) {
        const std::string_view option = InfoOf(input).option;
        return InputOfOption(option, set != nullptr ? set->code : DesignCode::B31_3) == input
                   ? option
                   : std::string_view();
    }
    // The code's key, then each input's: a key several inputs share is read into each.
    static void ReadKeys(const KeyReader& read, Entry& entry, std::string& choiceProblem,
                         char separator);
    static void AppendKeys(const Entry& entry, SettingsKeys& keys);
};

namespace quantity_rows {

inline const PressureCheck* CheckOf(const R& r) {
    return r.design != nullptr && r.design->check ? &*r.design->check : nullptr;
}
// A wall of the check in mm or in; nothing without a check.
inline V Wall(const R& r, float PressureCheck::*wall, Units units) {
    const PressureCheck* check = CheckOf(r);
    const DesignUnit unit = units == Units::Us ? DesignUnit::Inch : DesignUnit::Millimetre;
    return check != nullptr ? V::Of(LengthIn(check->*wall, unit)) : V{};
}
// The MAWP in the pressure unit the results name for the unit system.
inline V Mawp(const R& r, Units units) {
    const PressureCheck* check = CheckOf(r);
    if (check == nullptr || !check->mawp) {
        return V{};
    }
    const DesignUnit unit =
        units == Units::Us ? r.design->usPressureUnit : r.design->siPressureUnit;
    return V::Of(PressureIn(*check->mawp, unit));
}
inline V Utilisation(const R& r) {
    const PressureCheck* check = CheckOf(r);
    return check != nullptr && check->utilisation ? V::Of(*check->utilisation) : V{};
}
inline V HoldsOf(const R& r) {
    const PressureCheck* check = CheckOf(r);
    return check != nullptr ? V::Saying(HoldsWord(check->holds)) : V{};
}

inline constexpr QuantityRow kPressureRows[] = {
    {Quantity::MinWall, kPressure, "Min wall", "Min wall", "", "mm", "in", F::Length, F::FineLength,
     [](const R& r) { return Wall(r, &PressureCheck::minWall, Units::Si); },
     [](const R& r) { return Wall(r, &PressureCheck::minWall, Units::Us); }},
    {Quantity::RequiredWall, kPressure, "Required wall", "Required wall", "", "mm", "in", F::Length,
     F::FineLength, [](const R& r) { return Wall(r, &PressureCheck::requiredWall, Units::Si); },
     [](const R& r) { return Wall(r, &PressureCheck::requiredWall, Units::Us); }},
    {Quantity::Mawp, kPressure, "MAWP", "MAWP", "", "", "", F::Pressure, F::Pressure,
     [](const R& r) { return Mawp(r, Units::Si); }, [](const R& r) { return Mawp(r, Units::Us); }},
    {Quantity::Utilisation, kPressure, "Utilisation", "Utilisation", "", "%", "%", F::Length,
     F::Length, Utilisation, Utilisation},
    {Quantity::Holds, kPressure, "Holds", "Holds", "", "", "", F::Length, F::Length, HoldsOf,
     HoldsOf},
};

}  // namespace quantity_rows

constexpr std::span<const QuantityRow> CheckTraits<CheckKind::Pressure>::QuantityRows() {
    return quantity_rows::kPressureRows;
}

}  // namespace ferrolin
