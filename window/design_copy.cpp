#include "design_copy.h"

namespace ferrolin {
namespace {

// A field of a case as Copy writes it: its name, its text and its unit, tab-separated.
void AppendFieldLine(std::string& text, std::string_view name, std::string_view typed,
                     DesignUnit unit) {
    text += name;
    text += '\t';
    text += typed;
    text += '\t';
    text += UnitText(unit);
    text += '\n';
}

}  // namespace

std::string DesignSheetText(const SheetPipe& pipe, const DesignEntry& entry, const LoadEntry& load,
                            const FlowEntry& flow, const GasEntry& gas,
                            const std::vector<SheetRow>& rows, std::string_view verdict) {
    std::string text;
    if (!pipe.pipe.empty()) {
        text += "Pipe\t" + pipe.pipe + "\nMaterial\t" + pipe.material + "\n";
    }
    text += "Code\t" + std::string(CodeRow(entry.code).shortName) + "\n";
    for (std::size_t i = 0; i < kDesignInputCount; ++i) {
        const auto input = static_cast<DesignInput>(i);
        if (!AppliesTo(input, entry.code)) {
            continue;
        }
        AppendFieldLine(text, NameOf(input, entry.code), entry.texts[i], entry.units[i]);
    }
    text += "Support model\t" + std::string(RowOf(load.model).name) + "\n";
    for (std::size_t i = 0; i < kLoadInputCount; ++i) {
        AppendFieldLine(text, InfoOf(static_cast<LoadInput>(i)).name, load.texts[i], load.units[i]);
    }
    if (flow.fluid == Fluid::Gas && !gas.Text(GasInput::FlowRate).empty()) {
        text += "Fluid\t" + std::string(RowOf(flow.fluid).name) + "\n";
        text += "Friction formula\t" + std::string(RowOf(flow.friction).name) + "\n";
        AppendFieldLine(text, InfoOf(FlowInput::Roughness).name, flow.Text(FlowInput::Roughness),
                        flow.Unit(FlowInput::Roughness));
        for (std::size_t i = 0; i < kGasInputCount; ++i) {
            AppendFieldLine(text, InfoOf(static_cast<GasInput>(i)).name, gas.texts[i],
                            gas.units[i]);
        }
    } else if (flow.fluid == Fluid::Liquid && !flow.Text(FlowInput::FlowRate).empty()) {
        text += "Friction formula\t" + std::string(RowOf(flow.friction).name) + "\n";
        for (std::size_t i = 0; i < kFlowInputCount; ++i) {
            AppendFieldLine(text, InfoOf(static_cast<FlowInput>(i)).name, flow.texts[i],
                            flow.units[i]);
        }
    }
    text += SheetText(rows);
    if (!verdict.empty()) {
        text += verdict;
        text += '\n';
    }
    return text;
}

}  // namespace ferrolin
