#include "pressure_results.h"

#include "properties/design/hydrotest.h"

namespace ferrolin {

DesignResults CheckDesignOf(const DesignCase& design, float outside, float wall, DesignUnit si,
                            DesignUnit us) {
    DesignResults results;
    results.siPressureUnit = si;
    results.usPressureUnit = us;
    check_run::Checked(results, outside, wall, [&] {
        results.check = CheckPressure(design, outside, wall);
        // Of the values shown, only the MAWP's larger units (bar, psi) can overflow a single.
        if (results.check->mawp) {
            PressureIn(*results.check->mawp, si);
            PressureIn(*results.check->mawp, us);
        }
    });
    return results;
}

void AddHydrotest(DesignResults& results, const DesignCase& design) {
    // The code has one whether or not its arithmetic faults for this case.
    results.hydrotest = HasHydrotest(design);
    try {
        if (const std::optional<HydrotestSteps> steps = HydrotestOf(design)) {
            PressureIn(steps->pressure, results.siPressureUnit);
            PressureIn(steps->pressure, results.usPressureUnit);
            results.testPressure = steps->pressure;
        }
    } catch (const std::exception&) {
        // Shown as no value: the sheet, which shows the test pressure's steps, says which
        // fault it was.
        results.testPressure.reset();
    }
}

namespace {

// Whether an earlier input's row has the same key: z and E are one key, the chosen code's.
bool KeyWrittenBefore(std::size_t index) {
    for (std::size_t i = 0; i < index; ++i) {
        if (kDesignInputs[i].settingsKey == kDesignInputs[index].settingsKey) {
            return true;
        }
    }
    return false;
}

// The text a key shared by several inputs holds: that of the code's own input.
const std::string& KeyText(const DesignEntry& entry, const DesignInputInfo& info) {
    const DesignInput joint = CodeRow(entry.code).jointInput;
    const bool shared = info.settingsKey == InfoOf(joint).settingsKey;
    return entry.Text(shared ? joint : info.input);
}

}  // namespace

std::string CheckTraits<CheckKind::Pressure>::FirstProblem(const Entry& entry,
                                                           const Reading& reading) {
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        if (AppliesTo(static_cast<DesignInput>(i), entry.code) && !reading.problems[i].empty()) {
            return reading.problems[i];
        }
    }
    return {};
}

void CheckTraits<CheckKind::Pressure>::ReadKeys(const KeyReader& read, Entry& entry,
                                                std::string& choiceProblem, char separator) {
    if (const auto code = read("Code")) {
        if (const std::optional<DesignCode> known = CodeOfSettingsValue(*code)) {
            ChooseCode(entry, *known, separator);
        } else {
            std::string names;
            for (const DesignCodeRow& row : DesignCodes()) {
                names += (names.empty() ? "" : ", ") + std::string(row.settingsValue);
            }
            choiceProblem = "Code takes one of " + names;
        }
    }
    // A key shared by several inputs sets each of them.
    ReadInputKeys(kDesignInputs, read, entry);
    // A file written before Barlow's SMYS had keys of its own holds it under Stress.
    if (AppliesTo(DesignInput::Smys, entry.code) && choiceProblem.empty() && !read("Smys")) {
        entry.Text(DesignInput::Smys) = entry.Text(DesignInput::Stress);
        entry.Unit(DesignInput::Smys) = entry.Unit(DesignInput::Stress);
    }
}

void CheckTraits<CheckKind::Pressure>::AppendKeys(const Entry& entry, SettingsKeys& keys) {
    keys.emplace_back("Code", CodeRow(entry.code).settingsValue);
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const DesignInputInfo& k = kDesignInputs[i];
        if (KeyWrittenBefore(i)) {
            continue;
        }
        keys.emplace_back(k.settingsKey, OneLine(KeyText(entry, k)));
        if (!k.unitKey.empty()) {
            keys.emplace_back(k.unitKey, UnitText(entry.Unit(k.input)));
        }
    }
}

}  // namespace ferrolin
