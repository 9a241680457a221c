// The user's cases for the run: each check's fields as the user left them (the settings
// file's at start-up, then the design window's), what they read as, the marking chosen, and
// whether any of it changed, for the save at close.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design_marks.h"
#include "design_settings.h"
#include "properties/section/chart_quantities.h"
#include "properties/selection/wall_checks.h"
#include "sheet/title_block.h"

namespace ferrolin {

class Cases {
public:
    Cases() = default;
    // The cases kept in the settings file: a code or a model it names and the program does
    // not know is no case until the user chooses one. An emptied field reads as it stands in
    // its check's defaults: the supports' and the flow's contents are water of `water`
    // kg/mm3.
    Cases(KeptDesign kept, float water, char decimalSeparator, TitleBlock sheetTitle = {});

    char DecimalSeparator() const { return decimalSeparator_; }

    // A check's fields as the user left them; what they read as, with each refused field's
    // message; its fields as a new case starts, what an emptied one stands for.
    template <CheckKind K>
    const EntryOf<K>& Fields() const {
        return kept_.Entry<K>();
    }
    const CaseEntries& Entries() const { return kept_.entries; }
    template <CheckKind K>
    const ReadingOf<K>& Read() const {
        return read_.Get<K>();
    }
    template <CheckKind K>
    const EntryOf<K>& Defaults() const {
        return defaults_.Get<K>();
    }
    // Where the settings file named a code (a support model) the program does not know: why,
    // until one is chosen; empty otherwise.
    const std::string& ChoiceProblem(CheckKind check) const { return kept_.ChoiceProblem(check); }
    // The fields changed: the cases are read again (the flow takes the supports' contents, the
    // gas the liquid's roughness and formula), and kept at close. Until a choice is made
    // (`choiceMade`), a code or a model the settings file named and the program does not know
    // stays no case.
    template <CheckKind K>
    void SetFields(const EntryOf<K>& entry, bool choiceMade = true) {
        std::string& problem = kept_.ChoiceProblem(K);
        const bool known = choiceMade || problem.empty();
        if (entry == kept_.Entry<K>() && known == problem.empty()) {
            return;
        }
        kept_.Entry<K>() = entry;
        if (known) {
            problem.clear();
        }
        ReadAll();
        Touch();
    }
    // The flow check takes the gas's fields while its fluid is a gas.
    bool FlowIsGas() const { return Fields<CheckKind::Flow>().fluid == Fluid::Gas; }

    const MarkChoice& Marking() const { return kept_.marking; }
    void SetMarking(const MarkChoice& marking);

    // The cases the marks answer, with the pressures in the units the window shows.
    MarkCases MarkedCases() const;
    // The cases set, whether the marks ask for them or not: what a calculation is checked
    // against.
    SetCases CasesSet() const;
    // The cases the marking asks about are set (with a spacing for the span, a limit for
    // the flow), whether or not the table is marked.
    bool MarkedCasesSet() const;
    // "Mark the table" is on and the cases it marks by are set.
    bool MarksTable() const { return kept_.marking.markTable && MarkedCasesSet(); }
    // The message of the first refused field of the cases the marking asks about (the
    // code's or the model's first); empty where none is refused.
    std::string FirstProblem() const;
    // Where an input's value came from, as the calculation sheet says it: "default" where
    // its field is empty or as a new case starts, else "entered: 20000 psi".
    std::string SourceOf(CaseInput input) const;
    // Whether the user works in US units (a design pressure in psi): the sheet's units.
    bool InUsUnits() const;
    // The unit the window shows the case's pressures in beside psi: bar for a pressure in
    // bar, else MPa.
    DesignUnit SiPressureUnit() const;

    // Whether anything changed in this run, and the [Design] keys to write at close: those
    // whose value is not the one read. A key nobody changed keeps its line as written,
    // present or absent, and a code or a model the file named and the program does not know
    // stays as written until the user chooses one.
    bool Changed() const { return changed_; }
    std::vector<std::pair<std::string_view, std::string>> ChangedKeys() const;
    // The calculation sheet's title block: it marks nothing, and is kept at close in the
    // [Sheet] section, each key whose value is not the one read.
    const TitleBlock& SheetTitle() const { return sheetTitle_; }
    void SetSheetTitle(const TitleBlock& title) { sheetTitle_ = title; }
    std::vector<std::pair<std::string_view, std::string>> ChangedSheetKeys() const;

    // Counts every change, so that what was made of the cases can tell it is out of date.
    std::uint64_t Generation() const { return generation_; }

private:
    // Each case read from its fields; a choice not made yet leaves its check no case.
    void ReadAll();
    void Touch();

    KeptDesign kept_;
    // The keys as the file's values read back, and by CheckKind whether the file named a
    // choice (a code, a model) the program does not know.
    std::vector<std::pair<std::string_view, std::string>> readKeys_;
    std::array<bool, kCheckCount> choiceUnknownAtRead_{};
    CaseReadings read_;
    char decimalSeparator_ = '.';
    CaseEntries defaults_ = DefaultsOf(kDefaultWaterDensity, '.');
    bool changed_ = false;
    std::uint64_t generation_ = 0;
    TitleBlock sheetTitle_;
    TitleBlock sheetTitleRead_;
};

}  // namespace ferrolin
