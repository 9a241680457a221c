#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "design_labels.h"
#include "design_window.h"
#include "qt/text_codec.h"

// The flow's fields: the friction formula, each input's label, field, unit and message, and
// the hints on roughness, viscosity and the regimes.
namespace ferrolin {
namespace {

constexpr const char* kRoughnessHint =
    "0.045 mm is commercial steel; drawn stainless is about 0.0015 mm, and a corroded pipe "
    "0.15 mm or more.";
// "Darcy's friction factor. Below Re 2000 Colebrook-White and Swamee-Jain take 64/Re; from
// 2000 below 4000 the flow is transitional and no formula is reliable."
QString FrictionHint() {
    return QString(
               "Darcy's friction factor. Below Re %1 Colebrook-White and Swamee-Jain take "
               "64/Re; from %1 below %2 the flow is transitional and no formula is reliable.")
        .arg(kLaminarBelowRe)
        .arg(kTurbulentFromRe);
}
constexpr const char* kViscosityHint = "The dynamic viscosity: 1 cP is water near 20 \u00B0C.";

}  // namespace

void DesignWindow::BuildFlowFields(QGridLayout& grid) {
    FrictionBox = new QComboBox(this);
    FrictionBox->setAccessibleName("Friction formula");
    for (const FrictionFormulaRow& row : kFrictionFormulas) {
        FrictionBox->addItem(DecodeBytes(row.name));
    }
    FrictionBox->setToolTip(FrictionHint());
    auto* frictionLabel = PlainLabel("Fr&iction:", this);
    frictionLabel->setTextFormat(Qt::AutoText);  // for its mnemonic
    frictionLabel->setBuddy(FrictionBox);
    grid.addWidget(frictionLabel, 0, 0);
    grid.addWidget(FrictionBox, 0, 1, 1, 2);
    connect(FrictionBox, &QComboBox::currentIndexChanged, this, &DesignWindow::FieldsChanged);
    CheckInputs& inputs = Sized(CheckKind::Flow, kFlowInputCount);
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        const FlowInputInfo& info = InfoOf(static_cast<FlowInput>(i));
        const int row = 1 + 2 * static_cast<int>(i);
        const UnitInput added = AddUnitInput(grid, row, info.name, info.units);
        inputs.fields[i] = added.field;
        inputs.units[i] = added.units;
        inputs.problems[i] = added.problem;
    }
    // What an emptied field stands for, greyed: its default in its own unit.
    const FlowEntry defaults = DefaultFlowEntry(cases_.DecimalSeparator());
    for (std::size_t i = 0; i < kFlowInputCount; ++i) {
        if (TakesDefaultWhenEmpty(static_cast<FlowInput>(i))) {
            inputs.fields[i]->setPlaceholderText(
                DecodeBytes(defaults.texts[i] + " " + std::string(UnitText(defaults.units[i]))));
        }
    }
    Field(FlowInput::Roughness)->setToolTip(kRoughnessHint);
    Field(FlowInput::Viscosity)->setToolTip(kViscosityHint);
}

}  // namespace ferrolin
