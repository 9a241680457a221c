// A real main window over files in a folder of its own, with error boxes and a printer
// that only record what they were asked to do.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <memory>
#include <vector>

#include "app/error_boxes.h"
#include "app/pipe.h"
#include "report/qt/report_printer.h"

// Keeps the texts instead of opening a box that would wait for a click. `titles` takes both kinds
// in call order, so its positions match the other lists only while one kind has occurred.
struct RecordedBoxes final : ferrolin::ErrorBoxes {
    QStringList fatal;
    QStringList errors;
    QStringList titles;
    void ShowFatal(QWidget*, const QString& title, const QString& message) override {
        titles << title;
        fatal << message;
    }
    void ShowError(QWidget*, const QString& title, const QString& message) override {
        titles << title;
        errors << message;
    }
};

// Counts every report but keeps only the last one's properties and material, as copies that stay
// readable after the call.
struct RecordedPrinter final : ferrolin::ReportPrinter {
    int reports = 0;
    ferrolin::SectionProperties properties;
    std::string material;
    void PrintReport(QWidget*, const ferrolin::SectionProperties& p, std::string_view name,
                     std::string_view, char) override {
        ++reports;
        properties = p;
        material = name;
    }
};

inline const QByteArray kDefaultSettings =
    "[Options]\nCarbonSteel=0.00000785\nStainlessSteel=0.00000833\nColumns=21\n"
    "[Frame]\nFrameLeft=50\nFrameWidth=1000\nFrameTop=50\nFrameHeight=750\n";

// A file that cannot be opened gives a null array, which WindowFixture::Start takes as a file to
// leave out.
inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here records the failure and returns from this helper only; the calling code goes
// on.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Members are destroyed in reverse order, so the window goes first, while the boxes, the printer
// and the folder it was given still exist. Keep `form` last.
struct WindowFixture {
    QTemporaryDir dir;
    RecordedBoxes boxes;
    RecordedPrinter printer;
    std::unique_ptr<ferrolin::TForm1> form;

    QString Path(const char* name) const { return dir.filePath(name); }

    // Writes the two files (null for "leave it out") and builds the window.
    void Start(const QByteArray& settings, const QByteArray& data, bool show = true) {
        // Null and empty differ: QByteArray() writes no file, QByteArray("") an empty one.
        if (!settings.isNull()) {
            WriteBytes(Path("FERROLIN.INI"), settings);
        }
        if (!data.isNull()) {
            WriteBytes(Path("FERROLIN.TXT"), data);
        }
        form = std::make_unique<ferrolin::TForm1>(Path("ferrolin"), boxes, printer);
        // Termination can be requested while the window is built or while it is shown, so it is
        // asked about twice; the wait is only for a window that stays.
        if (show && !form->TerminationRequested()) {
            form->show();
            if (!form->TerminationRequested()) {
                QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            }
        }
    }
};

inline QByteArray ShippedData() { return ReadBytes(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT"); }
inline QByteArray SmallData() { return ReadBytes(FERROLIN_TEST_DATA_DIR "/small.txt"); }
