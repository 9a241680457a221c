/*
 * Builds the copied text by appending to one string in a fixed order: the pipe, the lines
 * DesignWindow::AppendCaseLines adds for the case, the result rows and the verdict.
 */
#include "design_copy.h"

#include "design_window.h"

namespace ferrolin {

void AppendFieldLine(std::string& text, std::string_view name, std::string_view typed,
                     DesignUnit unit) {
    text += name;
    text += '\t';
    text += typed;
    // Written even when the unit's text is empty, so a line keeps three columns.
    text += '\t';
    text += UnitText(unit);
    text += '\n';
}

std::string DesignSheetText(const SheetPipe& pipe, const CaseEntries& entries,
                            const std::vector<SheetRow>& rows, std::string_view verdict) {
    std::string text;
    if (!pipe.pipe.empty()) {
        text += "Pipe\t" + pipe.pipe + "\nMaterial\t" + pipe.material + "\n";
    }
    DesignWindow::AppendCaseLines(entries, text);
    text += SheetText(rows);
    if (!verdict.empty()) {
        text += verdict;
        text += '\n';
    }
    return text;
}

}  // namespace ferrolin
