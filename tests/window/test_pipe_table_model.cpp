// The table's model as Qt's views and screen readers see it, under Qt's model tester: its
// headers, the marks a marker gives, the same mark through data() and multiData(), and the
// views told of a change of marking.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "window/pipe_table_model.h"

using namespace ferrolin;

namespace {

// Size/NB/OD/Sch 10/Sch 40 with two sizes.
PipeTable SmallTable() {
    PipeTable table;
    table.SetColCount(5);
    table.SetRowCount(3);
    const char* cells[3][5] = {{"Size", "NB", "OD", "Sch 10", "Sch 40"},
                               {"Thick", "1", "10.00", "6.00", "4.99"},
                               {"2\"", "50", "60.3", "2.77", "3.91"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            table.SetCell(column, row, cells[row][column]);
        }
    }
    return table;
}

// Every row marked alike: Sch 10 no check (its wall too thick), Sch 40 the lightest.
struct FakeMarker {
    RowMarks marks{
        {CellMark::None, CellMark::None, CellMark::None, CellMark::NoCheck, CellMark::Lightest},
        {0, 0, 0, 0, 4.99f},
        {{3, "The wall is not less than half the outside diameter"}},
        {}};
    int calls = 0;
    const RowMarks& operator()(int) {
        ++calls;
        return marks;
    }
};

}  // namespace

class TestPipeTableModel : public QObject {
    Q_OBJECT

private slots:
    void underTheModelTester() {
        const PipeTable table = SmallTable();
        PipeTableModel model(table);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Sch 10");
        QCOMPARE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "2\"");
        QVERIFY(!model.index(0, 2).data(PipeTableModel::kMarkRole).isValid());  // no marker

        FakeMarker marker;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.SetMarker(std::ref(marker));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model.index(0, 0));
        QCOMPARE(changed[0][1].toModelIndex(), model.index(1, 3));
        QCOMPARE(changed[0][2].value<QList<int>>(),
                 (QList<int>{PipeTableModel::kMarkRole, Qt::AccessibleTextRole}));

        const QModelIndex thick = model.index(0, 2);
        const QModelIndex lightest = model.index(0, 3);
        QCOMPARE(CellMark(lightest.data(PipeTableModel::kMarkRole).toInt()), CellMark::Lightest);
        QCOMPARE(thick.data(Qt::AccessibleTextRole).toString(),
                 "6.00, no design check: The wall is not less than half the outside diameter");
        QCOMPARE(lightest.data(Qt::AccessibleTextRole).toString(),
                 "4.99, lightest wall that holds the design pressure");
        QVERIFY(!model.index(0, 0).data(Qt::AccessibleTextRole).isValid());  // unmarked
        // A painted cell's roles at once give what data() gives.
        std::array<QModelRoleData, 2> roles{QModelRoleData(Qt::DisplayRole),
                                            QModelRoleData(PipeTableModel::kMarkRole)};
        model.multiData(lightest, roles);
        QCOMPARE(roles[0].data().toString(), "4.99");
        QCOMPARE(roles[1].data(), lightest.data(PipeTableModel::kMarkRole));

        model.SetMarker(nullptr);
        QCOMPARE(changed.size(), 2);
        QVERIFY(!lightest.data(PipeTableModel::kMarkRole).isValid());
    }
};

QTEST_APPLESS_MAIN(TestPipeTableModel)
#include "test_pipe_table_model.moc"
