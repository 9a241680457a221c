#include "design_copy.h"

namespace ferrolin {
namespace {

// Each check's lines, in the check table's order.
struct CopyPart {
    CheckKind check;
    void (*append)(const CaseEntries& entries, std::string& text);
};

constexpr CopyPart kCopyParts[] = {
    {CheckKind::Pressure, AppendPressureCopy},
    {CheckKind::Span, AppendSupportsCopy},
    {CheckKind::Flow, AppendFlowCopy},
    {CheckKind::Gas, AppendGasCopy},
};
static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kCopyParts); ++i) {
            if (static_cast<std::size_t>(kCopyParts[i].check) != i) {
                return false;
            }
        }
        return std::size(kCopyParts) == kCheckCount;
    }(),
    "Copy's lines for each check, in the check table's order");

}  // namespace

void AppendFieldLine(std::string& text, std::string_view name, std::string_view typed,
                     DesignUnit unit) {
    text += name;
    text += '\t';
    text += typed;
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
    for (const CopyPart& part : kCopyParts) {
        part.append(entries, text);
    }
    text += SheetText(rows);
    if (!verdict.empty()) {
        text += verdict;
        text += '\n';
    }
    return text;
}

}  // namespace ferrolin
