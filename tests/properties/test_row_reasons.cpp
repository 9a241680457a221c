// Why a row, and a whole table, names no pipe, as ferrolin-table's records write it: each
// check's words, the walls not calculated counted with the first fault, and a table's one
// reason only where every row shares it.
#include <QtTest/QtTest>

#include "properties/selection/check_table.h"
#include "properties/selection/row_reasons.h"

using namespace ferrolin;

namespace {

RowChoice NoneDoes(CheckKind check, int failed = 0) {
    RowChoice choice;
    choice.reason = RowReason::NoneDoes;
    choice.noneDoes = static_cast<std::size_t>(check);
    choice.failed = failed;
    choice.firstFault = failed > 0 ? "Floating point overflow." : "";
    return choice;
}

}  // namespace

class TestRowReasons : public QObject {
    Q_OBJECT

private slots:
    void rowReasonText_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("check");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QByteArray>("text");
        const int none = int(RowReason::NoneDoes);
        QTest::newRow("none holds") << none << int(CheckKind::Pressure) << 0
                                    << QByteArray("No wall holds the design pressure");
        QTest::newRow("none spans")
            << none << int(CheckKind::Span) << 0 << QByteArray("No wall spans the support spacing");
        QTest::newRow("none fits") << none << int(CheckKind::Flow) << 0
                                   << QByteArray("No wall keeps within the flow's limits");
        QTest::newRow("with walls not calculated")
            << none << int(CheckKind::Flow) << 8
            << QByteArray(
                   "No wall keeps within the flow's limits; 8 walls of this size could "
                   "not be calculated: Floating point overflow.");
        QTest::newRow("the gas chokes in each bore")
            << int(RowReason::EachChokes) << 0 << 0
            << QByteArray("No wall of this size passes the gas: each chokes");
        QTest::newRow("beyond") << int(RowReason::Beyond) << 0 << 0
                                << QByteArray("Beyond the code's formula");
        QTest::newRow("named, a wall not calculated")
            << int(RowReason::Named) << 0 << 1
            << QByteArray("1 wall of this size could not be calculated: Floating point overflow.");
        QTest::newRow("named") << int(RowReason::Named) << 0 << 0 << QByteArray();
    }

    void rowReasonText() {
        QFETCH(int, reason);
        QFETCH(int, check);
        QFETCH(int, failed);
        QFETCH(QByteArray, text);
        RowChoice choice = NoneDoes(static_cast<CheckKind>(check), failed);
        choice.reason = static_cast<RowReason>(reason);
        QCOMPARE(QByteArray::fromStdString(RowReasonText(choice)), text);
    }

    // A row without a result says its first wall's reason, whatever was not calculated.
    void rowWithoutResult() {
        RowChoice choice;
        choice.reason = RowReason::NoResult;
        choice.message = "The wall is not less than half the outside diameter";
        QCOMPARE(QByteArray::fromStdString(RowReasonText(choice)),
                 QByteArray("The wall is not less than half the outside diameter"));
    }

    // Why the table names none: the rows' one reason, else none passes every check; the
    // walls that could not be calculated counted.
    void tableReason() {
        const auto reasons = [](std::initializer_list<RowChoice> of) {
            std::vector<RowLightest> rows;
            for (const RowChoice& choice : of) {
                RowLightest row;
                row.choice = choice;
                rows.push_back(row);
            }
            return QByteArray::fromStdString(TableReason(rows));
        };
        QCOMPARE(reasons({NoneDoes(CheckKind::Pressure), NoneDoes(CheckKind::Pressure)}),
                 QByteArray("No pipe of the table holds the design pressure"));
        QCOMPARE(reasons({NoneDoes(CheckKind::Span), NoneDoes(CheckKind::Span)}),
                 QByteArray("No pipe of the table spans the support spacing"));
        QCOMPARE(reasons({NoneDoes(CheckKind::Pressure, 1), NoneDoes(CheckKind::Flow, 2)}),
                 QByteArray("No pipe of the table passes every check; 3 walls of the table could "
                            "not be calculated"));
        RowChoice chokes;
        chokes.reason = RowReason::EachChokes;
        QCOMPARE(reasons({chokes, chokes}),
                 QByteArray("No pipe of the table passes the gas: each chokes"));
        QCOMPARE(reasons({}), QByteArray("The data file holds no pipe"));
    }

    // Every check says why no wall passes it, a row's words and a table's.
    void everyCheckHasItsReason() {
        for (const CheckRow& check : kChecks) {
            QVERIFY(check.none.row.starts_with("No wall "));
            QVERIFY(check.none.table.starts_with("No pipe of the table "));
        }
    }
};

QTEST_APPLESS_MAIN(TestRowReasons)
#include "test_row_reasons.moc"
