// Every design code, every input of the cases and every fluid, walked from its row to each reader
// of a case: the settings file's keys both ways, ferrolin-table's options, the copied sheet's names
// and the design window's list and fields. A row one of them misses fails here.
#include <QComboBox>
#include <QLineEdit>

#include "properties/design/design_codes.h"
#include "properties/selection/property_sheet.h"
#include "session/design_settings.h"
#include "table/command_line.h"
#include "table/design_options.h"
#include "window/design_copy.h"
#include "window/design_window.h"
#include "window_fixture.h"

using namespace ferrolin;

namespace {

// Looks at the key alone, so a caller that cares about the value written beside it must compare
// that separately, as everyCode does for the code.
bool HasKey(const std::vector<std::pair<std::string_view, std::string>>& keys,
            std::string_view key) {
    return std::any_of(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; });
}

// The name must match whole and is given without leading dashes, as in IsOption("friction").
bool IsOption(std::string_view option) {
    const std::vector<std::string> names = LongOptionNames();
    return std::find(names.begin(), names.end(), option) != names.end();
}

}  // namespace

// Both slots loop over the rows inside one test function, and a failing QVERIFY or QCOMPARE
// returns from its slot, so the first row that fails hides those after it. Each slot starts its
// own WindowFixture, so neither depends on the other having run.
class TestCaseRows : public QObject {
    Q_OBJECT

private slots:
    void everyCode() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        // Ctrl+E on the table opens the design window. Design is dereferenced right after with no
        // wait, so the key has to be handled before this call returns.
        QTest::keyClick(f.form->StringGrid1, Qt::Key_E, Qt::ControlModifier);
        const QComboBox* box = f.form->Design->CodeBox;
        // The loop below looks up only the codes it knows; the count is what catches an extra item
        // in the list.
        QCOMPARE(box->count(), int(DesignCodes().size()));
        for (const DesignCodeRow& row : DesignCodes()) {
            // The enumerator's value serves as the list index, so the box must be filled in the
            // order of the enum, whatever the order of DesignCodes().
            const auto index = static_cast<int>(row.code);
            QCOMPARE(box->itemText(index), QString::fromUtf8(row.title.data(), row.title.size()));
            // The settings file, both ways.
            const KeptDesign kept = ReadKeptDesign(
                "[Design]\nCode=" + std::string(row.settingsValue) + "\n", '.', 0.000001f);
            // Checked ahead of the code itself: a value reported as a problem should fail here,
            // not pass below because the code held happens to be the same.
            QVERIFY(kept.ChoiceProblem(CheckKind::Pressure).empty());
            QCOMPARE(kept.Entry<CheckKind::Pressure>().code, row.code);
            const auto keys = KeptDesignKeys(kept);
            // The code has to be the first key written; a key put ahead of it in KeptDesignKeys
            // breaks this line.
            QCOMPARE(keys.front().second, std::string(row.settingsValue));
            // The command line and its help.
            QCOMPARE(CodeOfOptionValue(row.optionValue), std::optional(row.code));
            QVERIFY(HelpText().find(std::string(row.optionValue)) != std::string::npos);
            // The copied sheet, and what the code takes: every input of it a field there.
            const std::string sheet = DesignSheetText({}, kept.entries, {}, "");
            // The closing newline makes the short name match whole, so a longer name that begins
            // with it does not pass.
            QVERIFY(sheet.starts_with("Code\t" + std::string(row.shortName) + "\n"));
            for (const DesignInput input : row.inputs) {
                // An input's name can depend on the code, hence NameOf with both. The tab that
                // ends a name in the sheet keeps a longer name with the same beginning from
                // matching.
                QVERIFY(sheet.find(std::string(NameOf(input, row.code)) + "\t") !=
                        std::string::npos);
            }
            // With no inputs the loop above would pass without checking anything, so an empty list
            // is refused here.
            QVERIFY(!row.inputs.empty() && row.thickness && row.beyond && row.mawp);
        }
    }

    // Takes the design, load, flow and gas inputs table by table, then the fluids. The messages
    // carry the row's name because a failure inside a loop would otherwise not tell which row it
    // was.
    void everyInput() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        QTest::keyClick(f.form->StringGrid1, Qt::Key_E, Qt::ControlModifier);
        const DesignWindow& window = *f.form->Design;
        // Read from empty settings, so the keys compared below must be written even when the user
        // has entered nothing.
        const KeptDesign kept = ReadKeptDesign({}, '.', 0.000001f);
        const auto keys = KeptDesignKeys(kept);
        for (const DesignInputInfo& info : kDesignInputs) {
            const QString name = QString::fromUtf8(info.name.data(), info.name.size());
            QVERIFY2(HasKey(keys, info.settingsKey), qPrintable(name));
            // An empty unitKey marks an input without a unit; only a key that is given must be
            // among those written.
            QVERIFY2(info.unitKey.empty() || HasKey(keys, info.unitKey), qPrintable(name));
            QVERIFY2(IsOption(info.option), qPrintable(name));
            QCOMPARE(window.Field(info.input)->accessibleName(), name);
            // An input that no code takes would have a row but never apply, so at least one code
            // must claim it.
            QVERIFY2(std::any_of(DesignCodes().begin(), DesignCodes().end(),
                                 [&](const DesignCodeRow& code) {
                                     return AppliesTo(info.input, code.code);
                                 }),
                     qPrintable(name));
        }
        for (const LoadInputInfo& info : kLoadInputs) {
            const QString name = QString::fromUtf8(info.name.data(), info.name.size());
            // Unlike the design inputs, a load must have a unit key; there is no exception for an
            // empty one.
            QVERIFY2(HasKey(keys, info.settingsKey) && HasKey(keys, info.unitKey),
                     qPrintable(name));
            QVERIFY2(IsOption(info.option), qPrintable(name));
            QCOMPARE(window.Field(info.input)->accessibleName(), name);
            // The loads are named in the sheet even with nothing entered, so the untouched entries
            // serve here.
            const std::string sheet = DesignSheetText({}, kept.entries, {}, "");
            QVERIFY2(sheet.find(std::string(info.name) + "\t") != std::string::npos,
                     qPrintable(name));
        }
        // The flow's fields come in the copied sheet once a flow rate is given.
        KeptDesign flowing = kept;
        // Changes a copy, so that kept still has no flow rate when the gas case is made from it.
        flowing.Entry<CheckKind::Flow>().Text(FlowInput::FlowRate) = "50";
        const std::string sheet = DesignSheetText({}, flowing.entries, {}, "");
        // No formula was chosen in the empty settings, so this also pins Colebrook-White as the
        // default.
        QVERIFY(sheet.find("Friction formula\tColebrook-White\n") != std::string::npos);
        for (const FlowInputInfo& info : kFlowInputs) {
            const QString name = QString::fromUtf8(info.name.data(), info.name.size());
            QVERIFY2(HasKey(keys, info.settingsKey) && HasKey(keys, info.unitKey),
                     qPrintable(name));
            QVERIFY2(IsOption(info.option), qPrintable(name));
            QCOMPARE(window.Field(info.input)->accessibleName(), name);
            QVERIFY2(sheet.find(std::string(info.name) + "\t") != std::string::npos,
                     qPrintable(name));
        }
        // The friction formula is a choice and not a number with a unit, so its key and option are
        // checked by hand outside the loop.
        QVERIFY(HasKey(keys, "Friction"));
        QVERIFY(IsOption("friction"));
        // The gas's fields in the copied sheet once its flow rate is given and it is chosen.
        KeptDesign gas = kept;
        // The choice of fluid is held in the flow's entry while the gas's own figures are in the
        // gas's entry, so both have to be set.
        gas.Entry<CheckKind::Flow>().fluid = Fluid::Gas;
        gas.Entry<CheckKind::Gas>().Text(GasInput::FlowRate) = "5000";
        const std::string gasSheet = DesignSheetText({}, gas.entries, {}, "");
        for (const GasInputInfo& info : kGasInputs) {
            const QString name = QString::fromUtf8(info.name.data(), info.name.size());
            QVERIFY2(HasKey(keys, info.settingsKey), qPrintable(name));
            // As with the design inputs, a gas input may have no unit.
            QVERIFY2(info.unitKey.empty() || HasKey(keys, info.unitKey), qPrintable(name));
            QVERIFY2(IsOption(info.option), qPrintable(name));
            QCOMPARE(window.Field(info.input)->accessibleName(), name);
            QVERIFY2(gasSheet.find(std::string(info.name) + "\t") != std::string::npos,
                     qPrintable(name));
        }
        // Each fluid: the window's list, and the settings file both ways.
        QCOMPARE(window.FluidBox->count(), int(std::size(kFluids)));
        for (const FluidRow& row : kFluids) {
            // The fluid's enumerator is its index in the list, as with the codes, so the two
            // orders must agree.
            QCOMPARE(window.FluidBox->itemText(static_cast<int>(row.fluid)),
                     QString::fromUtf8(row.name.data(), row.name.size()));
            const KeptDesign read =
                ReadKeptDesign("[Design]\nFluid=" + std::string(row.key) + "\n", '.', 0.000001f);
            QCOMPARE(read.Entry<CheckKind::Flow>().fluid, row.fluid);
            QVERIFY(HasKey(KeptDesignKeys(read), "Fluid"));
        }
        QVERIFY(IsOption("gas"));
    }
};

// The slots open real widgets, which need the application object that QTEST_MAIN creates.
QTEST_MAIN(TestCaseRows)
#include "test_case_rows.moc"
