/*
 * Turns a set of checks into its settings value and back, and into the sentences shown for it. For
 * most sentences Chosen picks the set's rows of kChecks, Listed takes one kind of word from each,
 * and Joined makes one list of them. The words follow the table's order, whatever order the checks
 * were chosen in.
 */
#include "mark_by.h"

#include <algorithm>
#include <vector>

namespace ferrolin {
namespace {

// The pointers lead into kChecks itself, so the loop must take its rows by reference; pointers
// into a copy would dangle.
std::vector<const CheckMarkWords*> Chosen(MarkBy by) {
    std::vector<const CheckMarkWords*> chosen;
    for (const CheckRow& check : kChecks) {
        if (by.Of(check.kind)) {
            chosen.push_back(&check.words);
        }
    }
    return chosen;
}

// "a", "a and b", "a, b and c".
std::string Joined(const std::vector<std::string_view>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item is tested before the last, so a list of one gets no " and ". Of three,
        // the second is led by ", " and the third by " and ".
        list += i == 0 ? "" : i + 1 == items.size() ? " and " : ", ";
        list += items[i];
    }
    return list;
}

// The chosen checks' words of one kind, joined.
std::string Listed(MarkBy by, std::string_view CheckMarkWords::*part) {
    std::vector<std::string_view> items;
    for (const CheckMarkWords* words : Chosen(by)) {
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
    for (const CheckRow& check : kChecks) {
        if (by.Of(check.kind)) {
            value += (value.empty() ? "" : ",") + std::string(check.markValue);
        }
    }
    return value;
}

std::optional<MarkBy> MarkByOfValue(std::string_view value) {
    if (value == "both") {
        return kByPressureAndSpan;
    }
    MarkBy by;
    while (!value.empty()) {
        // "pressure,flow" gives "pressure", then "flow", where no comma is found and the rest is
        // taken whole. One unknown name refuses the entire value; a name given twice just sets its
        // check again.
        const std::size_t comma = value.find(',');
        const std::string_view name = value.substr(0, comma);
        const auto* check =
            std::find_if(std::begin(kChecks), std::end(kChecks),
                         [&](const CheckRow& row) { return row.markValue == name; });
        if (check == std::end(kChecks)) {
            return std::nullopt;
        }
        by.Set(check->kind, true);
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
    // An empty value skips the loop and ends here as none.
    return by.Any() ? std::optional<MarkBy>(by) : std::nullopt;
}

std::string MarkDoes(MarkBy by) { return Listed(by, &CheckMarkWords::does); }

std::string MarkDoesNot(MarkBy by) { return "does not " + Listed(by, &CheckMarkWords::doesNot); }

std::string LegendOfMarked(MarkBy by) {
    // One check is said in full; several in short, so that the line stays one.
    return "The wall " +
           Listed(by, by.Count() == 1 ? &CheckMarkWords::does : &CheckMarkWords::legend);
}

std::string LegendOfLightest(MarkBy by) {
    if (by.Count() == 1) {
        return "The lightest wall of its size that " + Listed(by, &CheckMarkWords::lightest) +
               " (bold)";
    }
    // Of several: "both", "all three".
    constexpr std::string_view kAllOf[] = {"both", "all three", "all four", "all five"};
    // A count of 2 takes index 0, "both", and 5 takes index 3, "all five". A sixth check stops the
    // build here until the array has a word for it.
    static_assert(kCheckCount - 1 <= std::size(kAllOf), "a word for all the checks");
    return "The lightest wall of its size that does " + std::string(kAllOf[by.Count() - 2]) +
           " (bold)";
}

std::string LightestThat(MarkBy by) {
    return "Lightest that " + Listed(by, &CheckMarkWords::verdict);
}

std::string NoWallOfSize(MarkBy by) {
    return "No wall of this size " + Listed(by, &CheckMarkWords::none) + ".";
}

std::string EnterForMarks(MarkBy by) {
    const auto& flow = RowOf(CheckKind::Flow).words.enter;
    return EnterForMarks(by, std::vector<std::string>(flow.begin(), flow.end()));
}

std::string EnterForMarks(MarkBy by, const std::vector<std::string>& flowWords) {
    // The items of all the chosen checks go into one flat list, so that " and " comes only before
    // the very last. The views into `flowWords` stay valid, as the list is joined before the
    // return.
    std::vector<std::string_view> items;
    for (const CheckRow& check : kChecks) {
        if (!by.Of(check.kind)) {
            continue;
        }
        if (check.kind == CheckKind::Flow) {
            items.insert(items.end(), flowWords.begin(), flowWords.end());
        } else {
            items.insert(items.end(), std::begin(check.words.enter), std::end(check.words.enter));
        }
    }
    return "Enter " + Joined(items) + ".";
}

}  // namespace ferrolin
