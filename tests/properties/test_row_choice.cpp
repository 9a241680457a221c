// The one rule that names a row's lightest wall, for the window's marks and ferrolin-table
// --lightest alike: ties, the stainless classes, rows none of whose walls does what is asked,
// walls that could not be calculated, and pipes no code checks.
#include <QtTest/QtTest>

#include "properties/design/row_choice.h"

using namespace ferrolin;

namespace {

using Result = WallCandidate::Result;

// A wall written as "7.11" (does), "7.11n" (does not hold the pressure, the first check),
// "7.11q" (fails first the second check, the span), "7.11f" (fails first the third, the
// flow), "7.11b" (beyond), "7.11p" (does, a preferred class), "x" (failed), "h" (no design
// result), "s" (left out).
std::vector<WallCandidate> Walls(const QStringList& texts) {
    // The position in texts becomes the index in the vector, so the expected lightest in the rows
    // below counts from 0 over all walls, failed and left-out ones included.
    std::vector<WallCandidate> walls;
    for (const QString& text : texts) {
        WallCandidate wall;
        QString number = text;
        // QString::back needs a non-empty string, so an empty text takes a null QChar, which is no
        // letter and matches no suffix.
        const QChar last = text.isEmpty() ? QChar() : text.back();
        // Any final letter is cut before the number is read, so "7.11q" gives 7.11. For "x", "h"
        // and "s" nothing remains, and toFloat gives 0.
        if (last.isLetter()) {
            number.chop(1);
        }
        wall.wall = number.toFloat();
        // A bare number does all that is asked, and the suffixes below take that away. "x", "h"
        // and "s" keep does true with a wall of 0, so a choice that looked at does and thickness
        // alone would name them; result has to be looked at too.
        wall.does = true;
        if (last == 'n') {
            wall.does = false;
            wall.holds = Holds::No;
            wall.firstFails = 0;
        } else if (last == 'q') {
            wall.does = false;
            wall.firstFails = 1;
        } else if (last == 'f') {
            wall.does = false;
            wall.firstFails = 2;
        } else if (last == 'c') {  // the gas chokes in its bore
            // The same firstFails as "f"; the choked flag is what tells the two apart.
            wall.does = false;
            wall.choked = true;
            wall.firstFails = 2;
        } else if (last == 'b') {
            // Differs from "n" in holds alone, as both fail at check 0.
            wall.does = false;
            wall.holds = Holds::Beyond;
            wall.firstFails = 0;
        } else if (last == 'p') {
            wall.preferred = true;
        } else if (text == "x") {
            wall.result = Result::Failed;
            wall.message = "'x' is not a valid floating point value.";
        } else if (text == "h") {
            wall.result = Result::NoDesign;
            wall.message = "The wall is not less than half the outside diameter";
        } else if (text == "s") {
            wall.result = Result::LeftOut;
        }
        walls.push_back(wall);
    }
    return walls;
}

}  // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name ending
// in _data: the test runs once for each row added there. Values streamed into a row must follow
// the order and the types of its addColumn calls.
class TestRowChoice : public QObject {
    Q_OBJECT

private slots:
    void chooseLightest_data() {
        QTest::addColumn<QStringList>("walls");
        QTest::addColumn<int>("lightest");  // -1: none
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("noneDoes");  // the check no wall passes, with NoneDoes
        QTest::addColumn<int>("failed");
        QTest::addColumn<QByteArray>("message");
        // The enum travels through the table as int, which QCOMPARE can print when a row fails.
        const int named = int(RowReason::Named);
        const int none = int(RowReason::NoneDoes);
        // The 2 is smaller than 3.91 but does not hold, so it is passed over; of the two walls of
        // 3.91, at 1 and 2, the earlier is named.
        QTest::newRow("the smallest, the first of equal ones")
            << QStringList{"7.11", "3.91", "3.91", "2n", "5"} << 1 << named << 0 << 0
            << QByteArray();
        // All three are 7.11: preference goes before position, so index 0 loses to 1, and position
        // then decides between 1 and 2.
        QTest::newRow("of equal walls a preferred class")
            << QStringList{"7.11", "7.11p", "7.11p"} << 1 << named << 0 << 0 << QByteArray();
        QTest::newRow("a smaller wall before a preferred one")
            << QStringList{"5", "7.11p"} << 0 << named << 0 << 0 << QByteArray();
        // One wall beyond the formula among walls that fail outright does not make the reason
        // Beyond; the next row shows that reason where all are beyond.
        QTest::newRow("none holds")
            << QStringList{"1n", "2n", "3b"} << -1 << none << 0 << 0 << QByteArray();
        QTest::newRow("every wall beyond")
            << QStringList{"1b", "2b"} << -1 << int(RowReason::Beyond) << 0 << 0 << QByteArray();
        // By the span alone a wall that does not span is no pressure's fault.
        QTest::newRow("none spans")
            << QStringList{"1q", "2q"} << -1 << none << 1 << 0 << QByteArray();
        // The walls fail first at checks 0 and 1, and the higher one, 1, is the reason: the second
        // wall did hold.
        QTest::newRow("some hold, none spans")
            << QStringList{"1n", "2q"} << -1 << none << 1 << 0 << QByteArray();
        QTest::newRow("some hold and span, none fits")
            << QStringList{"1q", "2f"} << -1 << none << 2 << 0 << QByteArray();
        // The walls stop at checks 2, 0 and 1. Taking the last wall's check would give 1 here, and
        // taking the first wall's would give 1 in the row above, so the two rows together require
        // the maximum, 2.
        QTest::newRow("the furthest any wall got, whatever the order of the walls")
            << QStringList{"2f", "1n", "3q"} << -1 << none << 2 << 0 << QByteArray();
        // Both walls carry firstFails 2, yet noneDoes is expected to stay 0, since it has a
        // meaning with NoneDoes alone.
        QTest::newRow("the gas chokes in every bore")
            << QStringList{"1c", "2c"} << -1 << int(RowReason::EachChokes) << 0 << 0
            << QByteArray();
        QTest::newRow("the gas chokes in some bores, others keep not within its limits")
            << QStringList{"1c", "2f"} << -1 << none << 2 << 0 << QByteArray();
        QTest::newRow("a wall the gas passes in")
            << QStringList{"1c", "2"} << 1 << named << 0 << 0 << QByteArray();
        // Index 2 is the place in the whole list, not among the calculated walls. The failures
        // give a count of 2 but no message, because a wall is named.
        QTest::newRow("a lighter wall that fails is counted, not named")
            << QStringList{"x", "x", "3.91"} << 2 << named << 0 << 2 << QByteArray();
        // The message comes from the first wall, while failed counts "x" and not "h", so 1 and not
        // 2.
        QTest::newRow("no wall computes: the first wall's message")
            << QStringList{"x", "h"} << -1 << int(RowReason::NoResult) << 0 << 1
            << QByteArray("'x' is not a valid floating point value.");
        QTest::newRow("pipes no code checks are passed over, not counted")
            << QStringList{"h", "h", "4.99"} << 2 << named << 0 << 0 << QByteArray();
        QTest::newRow("every pipe unchecked: its reason")
            << QStringList{"h", "h"} << -1 << int(RowReason::NoResult) << 0 << 0
            << QByteArray("The wall is not less than half the outside diameter");
        QTest::newRow("a class left out is neither named nor counted")
            << QStringList{"s", "7.11"} << 1 << named << 0 << 0 << QByteArray();
        // Without a first wall there is no message to take, so the reason is NoResult with an
        // empty text.
        QTest::newRow("no wall at all")
            << QStringList{} << -1 << int(RowReason::NoResult) << 0 << 0 << QByteArray();
    }

    // QFETCH finds a column by the variable's name, so these names must match those given to
    // addColumn.
    void chooseLightest() {
        QFETCH(QStringList, walls);
        QFETCH(int, lightest);
        QFETCH(int, reason);
        QFETCH(int, noneDoes);
        QFETCH(int, failed);
        QFETCH(QByteArray, message);
        const std::vector<WallCandidate> candidates = Walls(walls);
        const RowChoice choice = ChooseLightest(candidates);
        // Index 0 is a valid choice, so an empty optional is mapped to -1 rather than to 0.
        QCOMPARE(choice.lightest ? int(*choice.lightest) : -1, lightest);
        QCOMPARE(int(choice.reason), reason);
        QCOMPARE(int(choice.noneDoes), noneDoes);
        QCOMPARE(choice.failed, failed);
        // A null QByteArray and an empty one compare equal, so rows written with QByteArray()
        // match an empty message.
        QCOMPARE(QByteArray::fromStdString(choice.message), message);
    }

    // None gives an empty text instead of "0 walls", and one takes the singular.
    void uncalculatedWalls() {
        QCOMPARE(UncalculatedWalls(0), std::string());
        QCOMPARE(UncalculatedWalls(1), std::string("1 wall of this size could not be calculated"));
        QCOMPARE(UncalculatedWalls(2), std::string("2 walls of this size could not be calculated"));
    }

    void whyNoDesignResult_data() {
        QTest::addColumn<float>("outside");
        QTest::addColumn<float>("wall");
        QTest::addColumn<QByteArray>("why");  // empty: a result
        // Twice 4.99 is 9.98, just under the diameter of 10; the next row, twice 5, meets it
        // exactly and is refused.
        QTest::newRow("a pipe") << 10.0f << 4.99f << QByteArray();
        QTest::newRow("a wall of half the diameter")
            << 10.0f << 5.0f << QByteArray("The wall is not less than half the outside diameter");
        QTest::newRow("a wall past it")
            << 10.0f << 6.0f << QByteArray("The wall is not less than half the outside diameter");
        // Twice 3.4e38 is past the largest float, about 3.403e38, so doubling the wall in single
        // precision overflows to infinity. The wall must still be reported as too thick.
        QTest::newRow("the largest single as the wall")
            << 3e38f << 3.4e38f
            << QByteArray("The wall is not less than half the outside diameter");
        QTest::newRow("no diameter")
            << 0.0f << 1.0f << QByteArray("The outside diameter must be greater than 0");
        // A wall of 3.91 is also not less than half of -60.3, so two reasons would fit; the one
        // about the diameter goes first. The row above fixes the same order for a diameter of 0.
        QTest::newRow("a negative diameter")
            << -60.3f << 3.91f << QByteArray("The outside diameter must be greater than 0");
        QTest::newRow("no wall") << 60.3f << 0.0f << QByteArray("The wall must be greater than 0");
        QTest::newRow("a negative wall")
            << 60.3f << -1.0f << QByteArray("The wall must be greater than 0");
    }

    void whyNoDesignResult() {
        QFETCH(float, outside);
        QFETCH(float, wall);
        QFETCH(QByteArray, why);
        // The text is copied by pointer and length, so it needs no terminating zero.
        const auto found = WhyNoDesignResult(outside, wall);
        QCOMPARE(found ? QByteArray(found->data(), qsizetype(found->size())) : QByteArray(), why);
    }

    void stainlessClasses_data() {
        QTest::addColumn<QByteArray>("listed");  // null: no key
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("stainless");
        const QByteArray shipped = "Sch 5S,Sch 10S,Sch 40S,Sch 80S";
        QTest::newRow("listed") << shipped << QByteArray("Sch 40S") << true;
        QTest::newRow("not listed") << shipped << QByteArray("Sch 40") << false;
        QTest::newRow("blanks around a name")
            << QByteArray(" Sch 5S , Sch 10S ") << QByteArray("Sch 10S") << true;
        QTest::newRow("an empty list names none")
            << QByteArray("") << QByteArray("Sch 40S") << false;
        // The S of "Sch 80S" follows a digit and counts as stainless; in "XS" it follows a letter
        // and does not, and "STD" does not end in S.
        QTest::newRow("no key: a digit and S") << QByteArray() << QByteArray("Sch 80S") << true;
        QTest::newRow("no key: XS is carbon's") << QByteArray() << QByteArray("XS") << false;
        QTest::newRow("no key: STD") << QByteArray() << QByteArray("STD") << false;
    }

    void stainlessClasses() {
        QFETCH(QByteArray, listed);
        QFETCH(QByteArray, name);
        QFETCH(bool, stainless);
        // isNull, not isEmpty, picks the constructor: a missing key falls back to the built-in
        // rule, while a key that is present but empty is still passed on as a list. The view
        // points into listed, which is declared earlier and so outlives classes.
        const StainlessClasses classes =
            listed.isNull() ? StainlessClasses()
                            : StainlessClasses(std::string_view(listed.data(), listed.size()));
        const std::string_view className(name.data(), name.size());
        QCOMPARE(classes.Contains(className), stainless);
        // The flag changes the standing of stainless classes alone: left out when it is false,
        // preferred when it is true. Other classes are Named both ways.
        QCOMPARE(classes.StandingOf(className, false), stainless
                                                           ? StainlessClasses::Standing::LeftOut
                                                           : StainlessClasses::Standing::Named);
        QCOMPARE(classes.StandingOf(className, true), stainless
                                                          ? StainlessClasses::Standing::Preferred
                                                          : StainlessClasses::Standing::Named);
    }

    // The table's lightest: the least mass, then the smaller diameter, then the first row.
    void lightestOfTable_data() {
        QTest::addColumn<QList<float>>("masses");  // -1: a row that names no wall
        QTest::addColumn<QList<float>>("diameters");
        QTest::addColumn<int>("lightest");  // -1: none
        // Row 1 wins with mass 4 though row 0 has the smaller diameter, 60 against 89: diameter
        // counts only between equal masses.
        QTest::newRow("the least mass") << QList<float>{5, 4, 6} << QList<float>{60, 89, 114} << 1;
        QTest::newRow("equal masses: the smaller diameter")
            << QList<float>{5, 5} << QList<float>{89, 60} << 1;
        QTest::newRow("equal in all: the first row")
            << QList<float>{5, 5} << QList<float>{60, 60} << 0;
        // The answer is 1, the row's place in the whole table, not its place among rows that name
        // a wall.
        QTest::newRow("rows that name none")
            << QList<float>{-1, 7, -1} << QList<float>{60, 89, 114} << 1;
        QTest::newRow("no row names a wall") << QList<float>{-1} << QList<float>{60} << -1;
        QTest::newRow("no row") << QList<float>{} << QList<float>{} << -1;
    }
    void lightestOfTable() {
        QFETCH(QList<float>, masses);
        QFETCH(QList<float>, diameters);
        QFETCH(int, lightest);
        // One default row is made for each mass up front, so a row skipped in the loop keeps its
        // place and simply has no wall.
        std::vector<RowLightest> rows(static_cast<std::size_t>(masses.size()));
        for (qsizetype i = 0; i < masses.size(); ++i) {
            if (masses[i] >= 0) {
                WallCandidate wall;
                // Mass and outside diameter are the two values the rows are ranked by, so the
                // other fields keep their defaults.
                wall.mass = masses[i];
                wall.outside = diameters[i];
                rows[static_cast<std::size_t>(i)].wall = wall;
            }
        }
        const std::optional<std::size_t> got = LightestOfTable(rows);
        QCOMPARE(got ? int(*got) : -1, lightest);
    }
};

// The main made here creates no application object, so the tests must not rely on one. The class
// is declared in a .cpp file, so its moc output has to be included after it.
QTEST_APPLESS_MAIN(TestRowChoice)
#include "test_row_choice.moc"
