#include "mark_by.h"

#include <vector>

namespace ferrolin {
namespace {

// The words of each check, in the order pressure, span, flow.
struct CheckWords {
    std::string_view does;      // "holds the design pressure"
    std::string_view doesNot;   // "hold the design pressure", after "does not"
    std::string_view legend;    // "holds the pressure", of the wall in a legend of several
    std::string_view verdict;   // "holds", of the lightest
    std::string_view none;      // "holds the design pressure", after "No wall of this size"
    std::string_view enter[2];  // what the check waits for
    std::string_view value;     // "pressure", in [Design] Mark's list
};

constexpr CheckWords kWords[] = {
    {"holds the design pressure",
     "hold the design pressure",
     "holds the pressure",
     "holds",
     "holds the design pressure",
     {"the design pressure", "the allowable stress"},
     "pressure"},
    {"reaches the support spacing",
     "reach the support spacing",
     "reaches the spacing",
     "spans",
     "spans the support spacing",
     {"the allowable bending stress", "the support spacing"},
     "span"},
    {"keeps within the flow's limits",
     "keep within the flow's limits",
     "keeps within the flow's limits",
     "fits the flow",
     "keeps within the flow's limits",
     {"the flow rate", "a velocity or pressure drop limit"},
     "flow"},
};

std::vector<const CheckWords*> Chosen(MarkBy by) {
    std::vector<const CheckWords*> chosen;
    for (const auto& [asked, words] :
         {std::pair{by.pressure, &kWords[0]}, std::pair{by.span, &kWords[1]},
          std::pair{by.flow, &kWords[2]}}) {
        if (asked) {
            chosen.push_back(words);
        }
    }
    return chosen;
}

// "a", "a and b", "a, b and c".
std::string Joined(const std::vector<std::string_view>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        list += i == 0 ? "" : i + 1 == items.size() ? " and " : ", ";
        list += items[i];
    }
    return list;
}

// The chosen checks' words of one kind, joined.
std::string Listed(MarkBy by, std::string_view CheckWords::*part) {
    std::vector<std::string_view> items;
    for (const CheckWords* words : Chosen(by)) {
        items.push_back(words->*part);
    }
    return Joined(items);
}

}  // namespace

std::string MarkByValue(MarkBy by) {
    if (by == kByPressure) {
        return "pressure";
    }
    if (by == kBySpan) {
        return "span";
    }
    if (by == kByPressureAndSpan) {
        return "both";
    }
    std::string value;
    for (const CheckWords* words : Chosen(by)) {
        value += (value.empty() ? "" : ",") + std::string(words->value);
    }
    return value;
}

std::optional<MarkBy> MarkByOfValue(std::string_view value) {
    if (value == "both") {
        return kByPressureAndSpan;
    }
    MarkBy by{false, false, false};
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        const std::string_view name = value.substr(0, comma);
        if (name == "pressure") {
            by.pressure = true;
        } else if (name == "span") {
            by.span = true;
        } else if (name == "flow") {
            by.flow = true;
        } else {
            return std::nullopt;
        }
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
    return by.Any() ? std::optional<MarkBy>(by) : std::nullopt;
}

std::string MarkDoes(MarkBy by) { return Listed(by, &CheckWords::does); }

std::string MarkDoesNot(MarkBy by) { return "does not " + Listed(by, &CheckWords::doesNot); }

std::string LegendOfMarked(MarkBy by) {
    // One check is said in full; several in short, so that the line stays one.
    return "The wall " +
           Listed(by, Chosen(by).size() == 1 ? &CheckWords::does : &CheckWords::legend);
}

std::string LegendOfLightest(MarkBy by) {
    if (by == kByPressure) {
        return "The lightest wall of its size that holds (bold)";
    }
    if (by == kBySpan) {
        return "The lightest wall of its size that reaches it (bold)";
    }
    if (by == kByFlow) {
        return "The lightest wall of its size that keeps within them (bold)";
    }
    return Chosen(by).size() == 2 ? "The lightest wall of its size that does both (bold)"
                                  : "The lightest wall of its size that does all three (bold)";
}

std::string LightestThat(MarkBy by) { return "Lightest that " + Listed(by, &CheckWords::verdict); }

std::string NoWallOfSize(MarkBy by) {
    return "No wall of this size " + Listed(by, &CheckWords::none) + ".";
}

std::string EnterForMarks(MarkBy by) {
    std::vector<std::string_view> items;
    for (const CheckWords* words : Chosen(by)) {
        items.insert(items.end(), std::begin(words->enter), std::end(words->enter));
    }
    return "Enter " + Joined(items) + ".";
}

}  // namespace ferrolin
