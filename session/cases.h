// The user's cases for the run: the design case's and the load case's fields as the user
// left them (the settings file's at start-up, then the design window's), what they read as,
// the marking chosen, and whether any of it changed, for the save at close.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design_marks.h"
#include "design_settings.h"
#include "properties/design/design_entry.h"
#include "properties/design/flow_entry.h"
#include "properties/design/gas_entry.h"
#include "properties/design/load_entry.h"
#include "properties/section/chart_quantities.h"
#include "properties/selection/wall_checks.h"
#include "sheet/title_block.h"

namespace ferrolin {

class Cases {
public:
    Cases() = default;
    // The cases kept in the settings file: a code or a model it names and the program does
    // not know is no case until the user chooses one.
    // An emptied field of the load or the flow reads as it stands in `loadDefaults` and the
    // flow's defaults.
    Cases(KeptDesign kept, LoadEntry loadDefaults, char decimalSeparator,
          TitleBlock sheetTitle = {});

    char DecimalSeparator() const { return decimalSeparator_; }
    // The load fields as a new case starts: what an emptied one stands for.
    const LoadEntry& LoadDefaults() const { return loadDefaults_; }

    const DesignEntry& DesignFields() const { return kept_.entry; }
    // What the fields make of the case, with each refused field's message; the code's
    // problem where the settings file named no code the program knows.
    const DesignReading& DesignRead() const { return designRead_; }
    const std::string& DesignCodeProblem() const { return kept_.codeProblem; }
    // The fields changed: the case is read again, and kept at close. Until a code is
    // chosen, a code the settings file named and the program does not know stays no case.
    void SetDesignFields(const DesignEntry& entry, bool codeChosen = true);

    const LoadEntry& LoadFields() const { return kept_.load; }
    const LoadReading& LoadRead() const { return loadRead_; }
    const std::string& LoadModelProblem() const { return kept_.modelProblem; }
    // Until a model is chosen, a model the settings file named and the program does not
    // know stays no case.
    void SetLoadFields(const LoadEntry& entry, bool modelChosen = true);

    // The flow case's fields; its density is the load case's contents, so a change of
    // those reads the flow again too.
    const FlowEntry& FlowFields() const { return kept_.flow; }
    const FlowReading& FlowRead() const { return flowRead_; }
    // Its fluid too; the gas takes the liquid's roughness and formula, so a change of
    // those reads the gas again.
    void SetFlowFields(const FlowEntry& entry);

    // The gas's own fields, which the flow check takes while its fluid is a gas.
    const GasEntry& GasFields() const { return kept_.gas; }
    const GasReading& GasRead() const { return gasRead_; }
    void SetGasFields(const GasEntry& entry);
    bool FlowIsGas() const { return kept_.flow.fluid == Fluid::Gas; }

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
    void Touch();

    KeptDesign kept_;
    // The keys as the file's values read back, and whether its code and model were known.
    std::vector<std::pair<std::string_view, std::string>> readKeys_;
    bool codeKnownAtRead_ = true;
    bool modelKnownAtRead_ = true;
    DesignReading designRead_;
    LoadReading loadRead_;
    FlowReading flowRead_;
    GasReading gasRead_;
    char decimalSeparator_ = '.';
    LoadEntry loadDefaults_ = DefaultLoadEntry(kDefaultWaterDensity, '.');
    bool changed_ = false;
    std::uint64_t generation_ = 0;
    TitleBlock sheetTitle_;
    TitleBlock sheetTitleRead_;
};

}  // namespace ferrolin
