// Another data file in the window: the EN 10220 table opened with its own column count, the
// marks and the design window following it, the files opened last kept and read back, a
// recent file that is gone, files that cannot be read or hold no rows, and the check of the
// file shown.
#include <sys/stat.h>

#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "window/design_window.h"
#include "window/pipe_table_model.h"
#include "window/property_sheet.h"
#include "window_fixture.h"

namespace {

const QString kMetric = FERROLIN_SOURCE_DIR "/dist/FERROLIN-EN10220.TXT";

// Opens `path` as the file dialog would have chosen it.
void Open(WindowFixture& f, const QString& path) {
    f.form->OpenDialog = [path](QWidget*, const QString&) { return path; };
    f.form->OpenDataAction->trigger();
}

QStringList RecentTexts(WindowFixture& f) {
    QStringList texts;
    for (const QAction* action : f.form->RecentMenu->actions()) {
        texts << action->text();
    }
    return texts;
}

// The text of the check's window, once it is open.
QString CheckWindowText() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == "Check data") {
            return widget->findChild<QPlainTextEdit*>()->toPlainText();
        }
    }
    return "no window";
}

// Check data…, which checks off the window's thread, and the text of the window it opens.
QString CheckedText(WindowFixture& f) {
    f.form->CheckDataAction->trigger();
    if (!QTest::qWaitFor([] { return CheckWindowText() != "no window"; }, 10000)) {
        return "no window after 10 s";
    }
    return CheckWindowText();
}

}  // namespace

class TestWindowDataFile : public QObject {
    Q_OBJECT

private slots:
    void opensTheMetricTable() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        QCOMPARE(f.form->StringGrid1->model()->columnCount(), 20);  // Columns=21, less the size
        f.form->DesignClick();
        ferrolin::DesignWindow& design = *f.form->Design;
        QCOMPARE(design.windowTitle(), QString("Design"));
        design.Field(ferrolin::DesignInput::Pressure)->setText("5");
        design.Field(ferrolin::DesignInput::Stress)->setText("137.9");
        ClickCell(*f.form, 9, 9);  // 2" Sch 40
        QVERIFY(f.form->PrintBtn->isEnabled());

        Open(f, kMetric);
        // Its heading's 22 columns, not the settings file's 21; no calculation shown.
        const QAbstractItemModel* model = f.form->StringGrid1->model();
        QCOMPARE(model->columnCount(), 21);
        QCOMPARE(model->rowCount(), 19);
        QCOMPARE(model->headerData(20, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("14.2"));
        QCOMPARE(model->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QString("DN15"));
        QVERIFY(!f.form->PrintBtn->isEnabled());
        QCOMPARE(design.Verdict->text(), QString("Not available."));
        QCOMPARE(design.windowTitle(), QString("Design: FERROLIN-EN10220.TXT"));
        // The marks follow: DN50 (60.3) at 5 MPa and 137.9 MPa holds from its first wall on.
        const QModelIndex lightest = model->index(5, 3);  // DN50, 2.0
        QCOMPARE(model->data(lightest).toString(), QString("2.00"));
        QCOMPARE(static_cast<ferrolin::CellMark>(
                     model->data(lightest, ferrolin::PipeTableModel::kMarkRole).toInt()),
                 ferrolin::CellMark::Lightest);
        ClickCell(*f.form, 4, 6);
        QVERIFY2(f.form->PipeSize->text().contains("DN50"), qPrintable(f.form->PipeSize->text()));
        f.form->DetailsClick();
        QCOMPARE(f.form->Sheet->windowTitle(),
                 QString("DN50 2.0, Carbon steel (FERROLIN-EN10220.TXT)"));
        // The sheet names the file it was made from.
        QVERIFY(f.session->MakeSheet().Text().find("FERROLIN-EN10220.TXT, SHA-256 ") !=
                std::string::npos);
        // The file's problems: none.
        QCOMPARE(CheckedText(f), "No problems found in " + kMetric + ".");
    }

    void recentFilesKeptAndReadBack() {
        WindowFixture f;
        f.Start(kDefaultSettings + "[Data]\nRecent1=" + f.Path("gone.txt").toUtf8() + "\n",
                ShippedData());
        QCOMPARE(RecentTexts(f), QStringList{f.Path("gone.txt")});
        // A file that is gone leaves the list with a word, and no box.
        f.form->RecentMenu->actions().first()->trigger();
        QVERIFY(f.boxes.messages.isEmpty());
        QCOMPARE(f.form->StatusBar1->currentMessage(), f.Path("gone.txt") + " is no longer there");
        QVERIFY(RecentTexts(f).isEmpty());
        Open(f, kMetric);
        Open(f, f.Path("FERROLIN.TXT"));
        QCOMPARE(RecentTexts(f), (QStringList{f.Path("FERROLIN.TXT"), kMetric}));
        f.form->close();
        const QByteArray saved = ReadBytes(f.Path("FERROLIN.INI"));
        QVERIFY2(saved.contains("[Data]\nRecent1=" + f.Path("FERROLIN.TXT").toUtf8() +
                                "\nRecent2=" + kMetric.toUtf8() + "\n"),
                 saved.constData());
        // The next run starts with FERROLIN.TXT, and offers the two again.
        WindowFixture again;
        again.Start(saved, ShippedData());
        QCOMPARE(again.form->StringGrid1->model()->rowCount(), 36);
        QCOMPARE(RecentTexts(again).size(), 2);
    }

    // A path with a line end in it is not written as another path: it leaves the kept list,
    // and the status bar says so when it is opened.
    void pathWithALineEndIsNotKept() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        const QString odd = f.Path("a\nb.txt");
        WriteBytes(odd, ShippedData());
        Open(f, kMetric);
        Open(f, odd);
        QVERIFY(f.boxes.messages.isEmpty());
        QCOMPARE(f.form->StatusBar1->currentMessage(),
                 QString("The recent files will not keep this file: its name holds a line end"));
        QCOMPARE(RecentTexts(f).size(), 2);  // this run still offers it
        f.form->close();
        const QByteArray saved = ReadBytes(f.Path("FERROLIN.INI"));
        QVERIFY2(saved.contains("[Data]\nRecent1=" + kMetric.toUtf8() + "\n"), saved.constData());
        QVERIFY(!saved.contains("Recent2"));
        QVERIFY(!saved.contains("b.txt"));
    }

    void filesThatCannotBeShown_data() {
        QTest::addColumn<QString>("kind");      // "bytes", "folder", "fifo" or a device's path
        QTest::addColumn<QByteArray>("bytes");  // the file's, for "bytes"
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder") << "folder" << QByteArray()
                                  << "Unable to read %1: Is a directory.";
        QTest::newRow("no rows") << "bytes" << QByteArray("Size/NB/OD/1.6/\n")
                                 << "%1 holds no rows.";
        // Never read, so never waited on: one endless, one never begun, one of garbage.
        for (const char* device : {"/dev/zero", "fifo", "/dev/urandom"}) {
            QTest::newRow(device) << device << QByteArray()
                                  << "Unable to read %1: not a regular file.";
        }
    }

    void filesThatCannotBeShown() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        QString path = f.Path("other");
        if (kind == "folder") {
            QVERIFY(QDir(f.Path("")).mkdir("other"));
        } else if (kind == "fifo") {
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == "bytes") {
            WriteBytes(path, bytes);
        } else {
            path = kind;
        }
        Open(f, path);
        QCOMPARE(f.boxes.messages, QStringList{message.arg(path)});
        QCOMPARE(f.form->StringGrid1->model()->rowCount(), 36);  // as it was
        QVERIFY(RecentTexts(f).isEmpty());
    }

    // A hand-made table's problems, in a window of their own.
    void checksTheFileShown() {
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        const QString path = f.Path("faulty.txt");
        WriteBytes(path, "Size/NB/OD/1.6/2.0/\nDN15/15/21.3/1.60/2,0/\n");
        Open(f, path);
        QCOMPARE(CheckedText(f),
                 path + ":2: DN15, 2.0: '2,0' is not a valid floating point value\n");
    }

    // A file replaced or written over after it was opened: the sheet and the check say the
    // table shown is not of the file as it stands now, and never give the new file's digest
    // for the old numbers.
    void fileChangedSinceItWasRead_data() {
        QTest::addColumn<bool>("replaced");  // by a new file renamed over it, else in place
        QTest::newRow("replaced") << true;
        QTest::newRow("written over") << false;
    }

    void fileChangedSinceItWasRead() {
        QFETCH(bool, replaced);
        WindowFixture f;
        f.Start(kDefaultSettings, ShippedData());
        const QString path = f.Path("mine.txt");
        WriteBytes(path, "Size/NB/OD/1.6/\nDN15/15/21.3/1.60/\n");
        Open(f, path);
        ClickCell(*f.form, 3, 1);  // DN15 1.6
        QVERIFY(f.session->MakeSheet().Text().find("mine.txt, SHA-256 ") != std::string::npos);
        const QByteArray other = "Size/NB/OD/1.6/\nDN15/15/21.3/x/\n";
        if (replaced) {
            WriteBytes(f.Path("new.txt"), other);
            QVERIFY(std::rename(QFile::encodeName(f.Path("new.txt")).constData(),
                                QFile::encodeName(path).constData()) == 0);
        } else {
            WriteBytes(path, other + "DN20/20/26.9/1.6/\n");  // a size of its own
        }
        const std::string sheet = f.session->MakeSheet().Text();
        QVERIFY2(sheet.find("mine.txt, the data file has changed since it was read\n") !=
                     std::string::npos,
                 sheet.c_str());
        QVERIFY(sheet.find("SHA-256") == std::string::npos);
        const QString checked = CheckedText(f);
        QVERIFY2(checked.startsWith(path + ": the data file has changed since it was read\n" +
                                    path + ":2: "),
                 qPrintable(checked));
    }
};

QTEST_MAIN(TestWindowDataFile)
#include "test_window_data_file.moc"
