#include "sheet_pages.h"

#include <algorithm>

namespace ferrolin {
namespace {

// A line that stands for what follows it: a heading, in capitals after a blank line.
bool IsHeading(const std::vector<std::string>& lines, std::size_t i) {
    return i > 0 && lines[i - 1].empty() && !lines[i].empty() && lines[i][0] != ' ';
}

}  // namespace

std::vector<std::vector<std::string>> SheetPages(const CalculationSheet& sheet,
                                                 std::size_t linesPerPage) {
    const std::vector<std::string>& lines = sheet.lines;
    std::vector<std::vector<std::string>> pages;
    std::size_t next = 0;
    while (next < lines.size() || pages.empty()) {
        std::vector<std::string> page;
        if (!pages.empty()) {
            page = {sheet.heading, std::string()};
        }
        // The room left above the blank line and the footer.
        const std::size_t room = std::max<std::size_t>(
            1, linesPerPage > page.size() + 2 ? linesPerPage - page.size() - 2 : 1);
        std::size_t end = std::min(lines.size(), next + room);
        // A heading (and the blank before it) does not end a page.
        while (end < lines.size() && end - 1 > next &&
               (IsHeading(lines, end - 1) || lines[end - 1].empty())) {
            --end;
        }
        // A page after the first does not begin with a blank line.
        if (!pages.empty()) {
            while (next < end && lines[next].empty()) {
                ++next;
            }
        }
        page.insert(page.end(), lines.begin() + static_cast<std::ptrdiff_t>(next),
                    lines.begin() + static_cast<std::ptrdiff_t>(end));
        pages.push_back(std::move(page));
        next = end;
        if (next >= lines.size()) {
            break;
        }
    }
    const std::string total = std::to_string(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i].emplace_back();
        pages[i].push_back("Page " + std::to_string(i + 1) + " of " + total);
    }
    return pages;
}

}  // namespace ferrolin
