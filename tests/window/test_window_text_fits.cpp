// Every text of the shipped files shows whole at the shipped frame, in the fonts the
// program installs: the summary lines of every thickness cell within the top panel, the
// captions before their values, and every heading and cell of the table within its column.
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

#include "window/pipe_table_view.h"
#include "window_fixture.h"

namespace {

QByteArray ShippedSettings() { return ReadBytes(FERROLIN_SOURCE_DIR "/dist/FERROLIN.INI"); }

// The right edge of a label's text, as drawn from its left.
int TextRight(const QLabel* label) {
    return label->x() + label->contentsMargins().left() +
           label->fontMetrics().horizontalAdvance(label->text());
}

}  // namespace

class TestWindowTextFits : public QObject {
    Q_OBJECT

private slots:
    // At the default frame, the one a settings file without frame keys gives.
    void summaryLinesFitTheTopPanel() {
        WindowFixture f;
        f.Start("[Options]\nColumns=21\n", ShippedData());
        QCOMPARE(f.form->frameGeometry().width(), 1000);
        ferrolin::TForm1& form = *f.form;
        const int panelRight = form.Panel1->contentsRect().right();
        QVERIFY(TextRight(form.Label1) < form.PipeSize->x());
        QVERIFY(TextRight(form.Label2) < form.Properties->x());
        const ferrolin::PipeTable& table = f.session->Table();
        int cells = 0;
        for (int row = 1; row < table.RowCount(); ++row) {
            for (int column = 3; column < table.ColCount(); ++column) {
                if (!ferrolin::IsThicknessCell(table.Cell(column, row), column)) {
                    continue;
                }
                QVERIFY(form.StringGrid1SelectCell(column, row));
                ++cells;
                for (const QLabel* line : {form.PipeSize, form.Properties}) {
                    QVERIFY2(TextRight(line) <= panelRight,
                             qPrintable(QString("%1 ends at %2 of %3")
                                            .arg(line->text())
                                            .arg(TextRight(line))
                                            .arg(panelRight)));
                }
            }
        }
        QVERIFY(cells > 300);
    }

    // At the shipped frame. A heading is drawn inside the style's header margin on both
    // sides, a cell's text two pixels in.
    void tableTextsFitTheirColumns() {
        WindowFixture f;
        f.Start(ShippedSettings(), ShippedData());
        ferrolin::PipeTableView* view = f.form->StringGrid1;
        const QFontMetrics metrics(view->font());
        const int headerMargin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view);
        QStringList cut;
        const auto check = [&](const QString& text, int indent, int room) {
            if (metrics.horizontalAdvance(text) + indent > room && !cut.contains(text)) {
                cut << text;
            }
        };
        const QAbstractItemModel* model = view->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            check(model->headerData(column, Qt::Horizontal).toString(), 2 * headerMargin,
                  view->horizontalHeader()->sectionSize(column));
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            check(model->headerData(row, Qt::Vertical).toString(), 2 * headerMargin,
                  view->verticalHeader()->width());
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                check(index.data().toString(), 2, view->visualRect(index).width());
            }
        }
        QCOMPARE(cut, QStringList());
    }

    // In a narrow window a line that does not fit ends in "…" within the panel; its name,
    // a selection of all of it and the report keep the whole text; widened, it is whole.
    void narrowWindowEndsLinesInAnEllipsis() {
        WindowFixture f;
        f.Start(ShippedSettings(), ShippedData());
        ferrolin::TForm1& form = *f.form;
        QVERIFY(form.StringGrid1SelectCell(9, 9));
        const QString whole = form.Properties->text();
        QCOMPARE(form.Properties->Line(), whole);
        form.resize(500, form.height());
        QTRY_VERIFY(form.Properties->text().endsWith(QString::fromUtf8("…")));
        QVERIFY(TextRight(form.Properties) <= form.Panel1->contentsRect().right());
        QVERIFY(whole.startsWith(form.Properties->text().chopped(1)));
        QCOMPARE(form.Properties->accessibleName(), whole);
        QCOMPARE(form.Properties->Line(), whole);
        form.Properties->setSelection(0, static_cast<int>(form.Properties->text().size()));
        QCOMPARE(form.Properties->SelectedLine(), whole);
        form.Properties->setSelection(0, 7);
        QCOMPARE(form.Properties->SelectedLine(), QString("Weight,"));
        QVERIFY(f.session->MakeReport("").Text().find("5.44 kg/m") != std::string::npos);

        form.resize(1100, form.height());
        QTRY_COMPARE(form.Properties->text(), whole);
        // No hint of its own: the top panel's shows over both lines.
        QCOMPARE(form.Properties->toolTip(), QString());
    }
};

QTEST_MAIN(TestWindowTextFits)
#include "test_window_text_fits.moc"
