// Blocks made on several threads come out whole and in order, and a failure on either
// side ends the work with that failure.
#include "table/ordered_blocks.h"

#include <QtTest>
#include <atomic>
#include <stdexcept>
#include <thread>

using ferrolin::MakeInOrder;

namespace {

// Block k's text: k, with some blocks much longer than others and made more slowly.
void Make(int block, std::string& text) {
    if (block % 7 == 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    text += std::to_string(block) + std::string(static_cast<std::size_t>(block % 5) * 1000, '.');
    text += ';';
}

std::string Expected(int count) {
    std::string text;
    for (int block = 0; block < count; ++block) {
        Make(block, text);
    }
    return text;
}

}  // namespace

class TestOrderedBlocks : public QObject {
    Q_OBJECT

private slots:
    void blocksComeInOrder_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("threads");
        QTest::newRow("no blocks") << 0 << 4;
        QTest::newRow("one block, many threads") << 1 << 4;
        QTest::newRow("one thread") << 50 << 1;
        QTest::newRow("two threads") << 200 << 2;
        QTest::newRow("more threads than blocks") << 3 << 8;
        QTest::newRow("eight threads") << 500 << 8;
    }

    void blocksComeInOrder() {
        QFETCH(int, count);
        QFETCH(int, threads);
        std::string all;
        MakeInOrder(count, threads, Make, [&](std::string& text) { all += text; });
        QCOMPARE(all, Expected(count));
    }

    void aFailureEndsTheWork_data() {
        QTest::addColumn<bool>("inMake");
        QTest::addColumn<int>("threads");
        QTest::newRow("making, one thread") << true << 1;
        QTest::newRow("making, four threads") << true << 4;
        QTest::newRow("taking, one thread") << false << 1;
        QTest::newRow("taking, four threads") << false << 4;
    }

    void aFailureEndsTheWork() {
        QFETCH(bool, inMake);
        QFETCH(int, threads);
        constexpr int kFailing = 40;
        std::atomic<int> made = 0;
        int taken = 0;
        const auto make = [&](int block, std::string& text) {
            if (inMake && block == kFailing) {
                throw std::runtime_error("make failed");
            }
            ++made;
            Make(block, text);
        };
        const auto take = [&](std::string&) {
            if (!inMake && taken == kFailing) {
                throw std::runtime_error("take failed");
            }
            ++taken;
        };
        try {
            MakeInOrder(1000, threads, make, take);
            QFAIL("the failure did not come through");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString(error.what()),
                     inMake ? QString("make failed") : QString("take failed"));
        }
        // Nothing after the failing block is taken, and only a few blocks past it are made.
        QVERIFY(taken <= kFailing);
        QVERIFY(made < kFailing + 4 * threads + 4);
    }
};

QTEST_APPLESS_MAIN(TestOrderedBlocks)
#include "test_ordered_blocks.moc"
