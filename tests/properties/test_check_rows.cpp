// Every check through the tables a check has a row in: its words, its quantity groups, its
// inputs, its new case's fields and its settings keys. The check table, the window's parts,
// the sheet's, Copy's lines and ferrolin-table's readers hold a row for each check in its
// order or fail to build; this walks the rest, so that a check added without its row in one
// of them fails here.
#include <QtTest/QtTest>
#include <map>
#include <string>

#include "properties/selection/check_traits.h"
#include "properties/selection/quantity_texts.h"

using namespace ferrolin;

class TestCheckRows : public QObject {
    Q_OBJECT

private slots:
    void eachRowSaysItsCheck() {
        for (const CheckRow& check : kChecks) {
            const QByteArray name(check.part.data(), static_cast<qsizetype>(check.part.size()));
            QVERIFY2(!check.markBox.empty() && !check.markValue.empty(), name);
            QVERIFY2(!check.caseOption.empty(), name);
            for (const std::string_view words :
                 {check.words.does, check.words.doesNot, check.words.legend, check.words.lightest,
                  check.words.verdict, check.words.none, check.none.row, check.none.table}) {
                QVERIFY2(!words.empty(), name);
            }
            // The checks of one part share its box and its case's option's list.
            QCOMPARE(RowOf(BoxOf(check.kind)).markBox, check.markBox);
            QCOMPARE(RowOf(BoxOf(check.kind)).part, check.part);
        }
    }

    // Each group of quantities is one check's, and shows at least one quantity.
    void eachCheckHasQuantitiesOfItsOwn() {
        std::map<QuantityGroup, CheckKind> owner;
        ForEachCheck([&]<CheckKind K>() {
            QVERIFY(std::size(CheckTraits<K>::kGroups) > 0);
            for (const QuantityGroup group : CheckTraits<K>::kGroups) {
                QVERIFY(quantity_rows::OfCase(group));
                QVERIFY(quantity_rows::CountOf(group) > 0);
                QVERIFY(owner.emplace(group, K).second);
            }
        });
        for (const QuantityRow& row : kQuantityRows) {
            QVERIFY(!quantity_rows::OfCase(row.group) || owner.contains(row.group));
        }
    }

    // A check's inputs answer it, and each input's row stands where the input says.
    void eachInputIsItsChecks() {
        ForEachCheck([&]<CheckKind K>() {
            std::size_t i = 0;
            for (const auto& info : CheckTraits<K>::kInputs) {
                QCOMPARE(CheckOf(info.input), K);
                QCOMPARE(static_cast<std::size_t>(info.input), i++);
                QVERIFY(!info.settingsKey.empty() && !info.option.empty());
            }
        });
    }

    // A new case's fields read without a problem, and its keys, with every field typed, read
    // back as written.
    void aNewCaseReadsAndItsKeysRoundTrip() {
        for (const char separator : {'.', ','}) {
            CaseEntries defaults;
            ForEachCheck([&]<CheckKind K>() {
                defaults.Get<K>() = CheckTraits<K>::Default(kDefaultWaterDensity, separator);
            });
            ForEachCheck([&]<CheckKind K>() {
                const EntryOf<K>& entry = defaults.Get<K>();
                const ReadingOf<K> reading = CheckTraits<K>::Read(defaults, defaults, separator);
                QCOMPARE(CheckTraits<K>::FirstProblem(entry, reading), std::string());
                EntryOf<K> typed = entry;
                for (const auto& info : CheckTraits<K>::kInputs) {
                    typed.Text(info.input) = "7";
                    if (!info.units.empty()) {
                        typed.Unit(info.input) = info.units.back();
                    }
                }
                SettingsKeys keys;
                CheckTraits<K>::AppendKeys(typed, keys);
                QVERIFY(!keys.empty());
                const KeyReader read = [&](std::string_view key) -> std::optional<std::string> {
                    for (const auto& [name, value] : keys) {
                        if (name == key) {
                            return value;
                        }
                    }
                    return std::nullopt;
                };
                EntryOf<K> again = entry;
                std::string choiceProblem;
                CheckTraits<K>::ReadKeys(read, again, choiceProblem, separator);
                QCOMPARE(choiceProblem, std::string());
                SettingsKeys reread;
                CheckTraits<K>::AppendKeys(again, reread);
                QCOMPARE(reread, keys);
            });
        }
    }
};

QTEST_APPLESS_MAIN(TestCheckRows)
#include "test_check_rows.moc"
