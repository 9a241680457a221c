#include "property_sheet.h"

#include "quantity_texts.h"

namespace ferrolin {

namespace {

// A quantity without a value, as the window shows it.
constexpr std::string_view kNoValue = "\u2014";

std::string OrDash(std::string text) { return text.empty() ? std::string(kNoValue) : text; }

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

std::vector<SheetRow> SheetRows(const SectionProperties& p, const ChartQuantities& c,
                                char decimalSeparator, const WallChecks& checks) {
    const DesignResults* design = checks.Design();
    const CalculationResults results{p, c, design, checks.Span(), checks.Flow(), checks.Gas()};
    std::vector<SheetRow> rows;
    const CaseGroups groups{checks.design.has_value(), checks.span.has_value(),
                            checks.span.has_value(),   checks.flow.has_value(),
                            checks.flow.has_value(),   checks.gas.has_value(),
                            checks.gas.has_value(),    checks.gas.has_value()};
    for (const Quantity quantity : Shown(kSheetQuantities, groups)) {
        rows.push_back({QuantityName(quantity),
                        OrDash(QuantityText(quantity, Units::Si, results, decimalSeparator)),
                        UnitOf(quantity, Units::Si, design, checks.Gas()),
                        OrDash(QuantityText(quantity, Units::Us, results, decimalSeparator)),
                        UnitOf(quantity, Units::Us, design, checks.Gas())});
    }
    return rows;
}

std::vector<SheetRow> DesignSheetRows(const SectionProperties& p, const WallChecks& checks,
                                      char decimalSeparator) {
    const DesignResults* design = checks.Design();
    std::vector<SheetRow> rows = SheetRows(p, ChartQuantities{}, decimalSeparator, checks);
    rows.erase(rows.begin(),
               rows.begin() + static_cast<std::ptrdiff_t>(Shown(kSheetQuantities, {}).size()));
    if (design != nullptr && design->hydrotest) {
        const auto after = rows.begin() + static_cast<std::ptrdiff_t>(
                                              quantity_rows::CountOf(QuantityGroup::Pressure));
        rows.insert(after, HydrotestRow(*design, decimalSeparator));
    }
    return rows;
}

SheetRow HydrotestRow(const DesignResults& design, char decimalSeparator) {
    SheetRow row{
        kHydrotestName, {}, UnitText(design.siPressureUnit), {}, UnitText(design.usPressureUnit)};
    if (design.testPressure) {
        AppendQuantityText(
            row.si, Quantity::Mawp, Units::Si,
            QuantityValue::Of(PressureIn(*design.testPressure, design.siPressureUnit)),
            decimalSeparator, &design);
        AppendQuantityText(
            row.us, Quantity::Mawp, Units::Us,
            QuantityValue::Of(PressureIn(*design.testPressure, design.usPressureUnit)),
            decimalSeparator, &design);
    }
    row.si = OrDash(row.si);
    row.us = OrDash(row.us);
    return row;
}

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

std::string SheetTitle(const SectionProperties& p, std::string_view materialName) {
    return p.SizeText + " " + p.ClassText + ", " + std::string(materialName);
}

std::string SheetText(const std::vector<SheetRow>& rows) {
    std::string text = "Quantity\tSI\tSI unit\tUS\tUS unit\n";
    for (const SheetRow& row : rows) {
        text += row.quantity;
        text += '\t';
        text += row.si;
        text += '\t';
        text += row.siUnit;
        text += '\t';
        text += row.us;
        text += '\t';
        text += row.usUnit;
        text += '\n';
    }
    return text;
}

}  // namespace ferrolin
