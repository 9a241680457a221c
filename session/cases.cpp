#include "cases.h"

#include <variant>

#include "sheet_settings.h"

namespace ferrolin {
namespace {

// Where a field's value came from, as the sheet says it: its default, or what was typed.
std::string EnteredSource(const std::string& text, DesignUnit unit, const std::string& byDefault,
                          DesignUnit defaultUnit) {
    if (text.empty() || (text == byDefault && unit == defaultUnit)) {
        return "default";
    }
    const std::string_view unitText = UnitText(unit);
    return "entered: " + text + (unitText.empty() ? "" : " " + std::string(unitText));
}

template <typename Entry, typename Input>
std::string EnteredSource(const Entry& entry, const Entry& defaults, Input input) {
    return EnteredSource(entry.Text(input), entry.Unit(input), defaults.Text(input),
                         defaults.Unit(input));
}

}  // namespace

Cases::Cases(KeptDesign kept, LoadEntry loadDefaults, char decimalSeparator, TitleBlock sheetTitle)
    : kept_(std::move(kept)),
      readKeys_(KeptDesignKeys(kept_)),
      codeKnownAtRead_(kept_.codeProblem.empty()),
      modelKnownAtRead_(kept_.modelProblem.empty()),
      decimalSeparator_(decimalSeparator),
      loadDefaults_(std::move(loadDefaults)),
      sheetTitle_(sheetTitle),
      sheetTitleRead_(std::move(sheetTitle)) {
    designRead_ = ReadDesignEntry(kept_.entry, decimalSeparator_);
    loadRead_ = ReadLoadEntry(kept_.load, loadDefaults_, decimalSeparator_);
    flowRead_ = ReadFlowEntry(kept_.flow, kept_.load, loadDefaults_, decimalSeparator_);
    gasRead_ = ReadGasEntry(kept_.gas, kept_.flow, decimalSeparator_);
    if (!kept_.modelProblem.empty()) {
        loadRead_.load.reset();
    }
    if (!kept_.codeProblem.empty()) {
        designRead_.design.reset();
    }
}

void Cases::SetDesignFields(const DesignEntry& entry, bool codeChosen) {
    const bool codeKnown = codeChosen || kept_.codeProblem.empty();
    if (entry == kept_.entry && codeKnown == kept_.codeProblem.empty()) {
        return;
    }
    kept_.entry = entry;
    if (codeKnown) {
        kept_.codeProblem.clear();
    }
    designRead_ = ReadDesignEntry(entry, decimalSeparator_);
    if (!codeKnown) {
        designRead_.design.reset();
    }
    Touch();
}

void Cases::SetLoadFields(const LoadEntry& entry, bool modelChosen) {
    const bool modelKnown = modelChosen || kept_.modelProblem.empty();
    if (entry == kept_.load && modelKnown == kept_.modelProblem.empty()) {
        return;
    }
    kept_.load = entry;
    if (modelKnown) {
        kept_.modelProblem.clear();
    }
    loadRead_ = ReadLoadEntry(entry, loadDefaults_, decimalSeparator_);
    if (!modelKnown) {
        loadRead_.load.reset();
    }
    flowRead_ = ReadFlowEntry(kept_.flow, kept_.load, loadDefaults_, decimalSeparator_);
    Touch();
}

void Cases::SetFlowFields(const FlowEntry& entry) {
    if (entry == kept_.flow) {
        return;
    }
    kept_.flow = entry;
    flowRead_ = ReadFlowEntry(kept_.flow, kept_.load, loadDefaults_, decimalSeparator_);
    gasRead_ = ReadGasEntry(kept_.gas, kept_.flow, decimalSeparator_);
    Touch();
}

void Cases::SetGasFields(const GasEntry& entry) {
    if (entry == kept_.gas) {
        return;
    }
    kept_.gas = entry;
    gasRead_ = ReadGasEntry(kept_.gas, kept_.flow, decimalSeparator_);
    Touch();
}

void Cases::SetMarking(const MarkChoice& marking) {
    if (marking == kept_.marking) {
        return;
    }
    kept_.marking = marking;
    Touch();
}

std::vector<std::pair<std::string_view, std::string>> Cases::ChangedKeys() const {
    std::vector<std::pair<std::string_view, std::string>> keys = KeptDesignKeys(kept_);
    std::vector<std::pair<std::string_view, std::string>> changed;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool chosen =
            (keys[i].first == "Code" && !codeKnownAtRead_ && kept_.codeProblem.empty()) ||
            (keys[i].first == "SpanModel" && !modelKnownAtRead_ && kept_.modelProblem.empty());
        if (chosen || i >= readKeys_.size() || keys[i] != readKeys_[i]) {
            changed.push_back(std::move(keys[i]));
        }
    }
    return changed;
}

std::vector<std::pair<std::string_view, std::string>> Cases::ChangedSheetKeys() const {
    return ChangedTitleKeys(sheetTitleRead_, sheetTitle_);
}

void Cases::Touch() {
    changed_ = true;
    ++generation_;
}

MarkCases Cases::MarkedCases() const { return {kept_.marking.by, CasesSet()}; }

SetCases Cases::CasesSet() const {
    // One fluid at a time: the other's fields are kept, but checked against nothing.
    const bool gas = FlowIsGas();
    const DesignUnit inletUnit = kept_.gas.Unit(GasInput::InletPressure);
    SetCases set;
    set.Set<CheckKind::Pressure>(designRead_.design ? &*designRead_.design : nullptr);
    set.Set<CheckKind::Span>(loadRead_.load ? &*loadRead_.load : nullptr);
    set.Set<CheckKind::Flow>(!gas && flowRead_.flow ? &*flowRead_.flow : nullptr);
    set.Set<CheckKind::Gas>(gas && gasRead_.gas ? &*gasRead_.gas : nullptr);
    set.units = {.gasPressure = inletUnit == DesignUnit::None ? DesignUnit::AbsoluteBar : inletUnit,
                 .siPressure = SiPressureUnit()};
    return set;
}

bool Cases::MarkedCasesSet() const {
    // Every check the marks answer can pass or fail.
    const MarkBy by = kept_.marking.by;
    return by.Any() && by.Within(DecidingOf(CasesSet()).Boxes());
}

std::string Cases::FirstProblem() const {
    if (kept_.marking.by.Of(CheckKind::Pressure)) {
        if (!kept_.codeProblem.empty()) {
            return kept_.codeProblem;
        }
        for (std::size_t i = 0; i < kDesignInputCount; ++i) {
            if (AppliesTo(static_cast<DesignInput>(i), kept_.entry.code) &&
                !designRead_.problems[i].empty()) {
                return designRead_.problems[i];
            }
        }
    }
    if (kept_.marking.by.Of(CheckKind::Span)) {
        if (!kept_.modelProblem.empty()) {
            return kept_.modelProblem;
        }
        for (const std::string& problem : loadRead_.problems) {
            if (!problem.empty()) {
                return problem;
            }
        }
    }
    if (kept_.marking.by.Of(CheckKind::Flow) && FlowIsGas()) {
        for (const std::string& problem : gasRead_.problems) {
            if (!problem.empty()) {
                return problem;
            }
        }
        return gasRead_.roughnessProblem;
    }
    if (kept_.marking.by.Of(CheckKind::Flow)) {
        if (!flowRead_.densityProblem.empty()) {
            return flowRead_.densityProblem;
        }
        for (const std::string& problem : flowRead_.problems) {
            if (!problem.empty()) {
                return problem;
            }
        }
    }
    return {};
}

std::string Cases::SourceOf(CaseInput input) const {
    const char separator = decimalSeparator_;
    if (const auto* design = std::get_if<DesignInput>(&input)) {
        // A design field's default is its code's.
        const DesignEntry& entry = kept_.entry;
        return EnteredSource(entry.Text(*design), entry.Unit(*design),
                             DefaultText(*design, entry.code, separator),
                             DefaultDesignEntry(separator).Unit(*design));
    }
    if (const auto* load = std::get_if<LoadInput>(&input)) {
        return EnteredSource(kept_.load, loadDefaults_, *load);
    }
    if (const auto* flow = std::get_if<FlowInput>(&input)) {
        return EnteredSource(kept_.flow, DefaultFlowEntry(separator), *flow);
    }
    return EnteredSource(kept_.gas, DefaultGasEntry(separator), std::get<GasInput>(input));
}

DesignUnit Cases::SiPressureUnit() const {
    return designRead_.pressureUnit == DesignUnit::Bar ? DesignUnit::Bar : DesignUnit::MPa;
}

}  // namespace ferrolin
