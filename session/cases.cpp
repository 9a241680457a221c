/*
 * Keeps the user's fields, what they read as and what the file held at the start, and answers from
 * them what is checked, marked and saved. A change of fields goes through ReadAll, which renews
 * every reading, then Touch, which raises the generation. CasesSet gives pointers into those
 * readings, so a set has to be taken again after such a change. Saving compares the present keys
 * with readKeys_, captured in the constructor before any change.
 */
#include "cases.h"

#include <variant>

#include "sheet_settings.h"

namespace ferrolin {
namespace {

// Where a field's value came from, as the sheet says it: its default, or what was typed.
std::string EnteredSource(const std::string& text, DesignUnit unit, const std::string& byDefault,
                          DesignUnit defaultUnit) {
    // The default's text in another unit still counts as entered: both the text and the unit have
    // to match.
    if (text.empty() || (text == byDefault && unit == defaultUnit)) {
        return "default";
    }
    const std::string_view unitText = UnitText(unit);
    return "entered: " + text + (unitText.empty() ? "" : " " + std::string(unitText));
}

}  // namespace

// Members are initialised in the order they are declared: kept_ is filled before readKeys_ is made
// from it, and sheetTitle_ is copied before the parameter is moved from.
Cases::Cases(KeptDesign kept, float water, char decimalSeparator, TitleBlock sheetTitle)
    : kept_(std::move(kept)),
      readKeys_(KeptDesignKeys(kept_)),
      decimalSeparator_(decimalSeparator),
      defaults_(DefaultsOf(water, decimalSeparator)),
      sheetTitle_(sheetTitle),
      sheetTitleRead_(std::move(sheetTitle)) {
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        choiceUnknownAtRead_[i] = !kept_.choiceProblems[i].empty();
    }
    ReadAll();
}

void Cases::ReadAll() {
    ForEachCheck([&]<CheckKind K>() {
        ReadingOf<K>& reading = read_.Get<K>();
        reading = CheckTraits<K>::Read(kept_.entries, defaults_, decimalSeparator_);
        if (!kept_.ChoiceProblem(K).empty()) {
            // The fields may read well, but an unknown code or model leaves nothing to check
            // against, so the case is dropped.
            CheckTraits<K>::CaseIn(reading).reset();
        }
    });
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
        // A choice the file named and the program did not know is written once made.
        bool chosen = false;
        ForEachCheck([&]<CheckKind K>() {
            constexpr std::string_view key = CheckTraits<K>::kChoiceKey;
            chosen = chosen || (!key.empty() && keys[i].first == key &&
                                choiceUnknownAtRead_[static_cast<std::size_t>(K)] &&
                                kept_.ChoiceProblem(K).empty());
        });
        // Keys are compared by position, so KeptDesignKeys has to keep its order between calls; a
        // key beyond those read counts as changed.
        if (chosen || i >= readKeys_.size() || keys[i] != readKeys_[i]) {
            changed.push_back(std::move(keys[i]));
        }
    }
    return changed;
}

// Setting the title does not raise changed_ or the generation, so an edited title shows here and
// not in Changed().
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
    SetCases set;
    ForEachCheck([&]<CheckKind K>() {
        const auto& held = CheckTraits<K>::CaseIn(Read<K>());
        set.Set<K>(CheckTraits<K>::InEffect(kept_.entries) && held ? &*held : nullptr);
        // Called for a check without a case too, so the units can follow the fields even when
        // nothing is set.
        CheckTraits<K>::Show(kept_.entries, Read<K>(), set.units);
    });
    return set;
}

bool Cases::MarkedCasesSet() const {
    // Every check the marks answer can pass or fail.
    const MarkBy by = kept_.marking.by;
    // A marking by nothing counts as not set, and one box whose check cannot decide, such as
    // supports without a spacing, makes the whole answer false.
    return by.Any() && by.Within(DecidingOf(CasesSet()).Boxes());
}

std::string Cases::FirstProblem() const {
    std::string first;
    EachCheckWhile([&]<CheckKind K>() {
        if (!kept_.marking.by.Of(BoxOf(K)) || !CheckTraits<K>::InEffect(kept_.entries)) {
            return true;
        }
        first = kept_.ChoiceProblem(K);
        if (first.empty()) {
            first = CheckTraits<K>::FirstProblem(Fields<K>(), Read<K>());
        }
        return first.empty();
    });
    return first;
}

std::string Cases::SourceOf(CaseInput input) const {
    return std::visit(
        [&](auto in) {
            // The input's type alone fixes the check, at compile time; its value then picks the
            // field within the entry.
            constexpr CheckKind K = CheckOf(decltype(in){});
            const EntryOf<K>& entry = Fields<K>();
            const EntryOf<K>& defaults = Defaults<K>();
            return EnteredSource(
                entry.Text(in), entry.Unit(in),
                CheckTraits<K>::DefaultText(entry, defaults, in, decimalSeparator_),
                defaults.Unit(in));
        },
        input);
}

bool Cases::InUsUnits() const {
    bool us = false;
    ForEachCheck([&]<CheckKind K>() { us = us || CheckTraits<K>::InUsUnits(Fields<K>()); });
    return us;
}

DesignUnit Cases::SiPressureUnit() const { return CasesSet().units.siPressure; }

}  // namespace ferrolin
