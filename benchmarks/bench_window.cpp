// Start-up of the real window to its first paint, beside a bare Qt window with an empty
// table, and a scroll from the top of the table to its bottom: on the shipped data, and on
// a few pages and on the most rows a table holds of the widest cells; and the table marked
// anew after a change of the design pressure, beside a repaint of the unmarked table, on
// the most rows of real pipes. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <memory>

#include "printing/qt_report_printer.h"
#include "properties/design/design_entry.h"
#include "properties/design/load_entry.h"
#include "session/session.h"
#include "session/table_lightest.h"
#include "window/design_window.h"
#include "window/error_boxes.h"
#include "window/pipe.h"
#include "window/pipe_table_view.h"

namespace {

// Spins the event loop until the widget has been painted once.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    void Wait() {
        while (!painted_) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    void Reset() { painted_ = false; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_ = true;
        }
        return false;
    }

private:
    bool painted_ = false;
};

// The shipped files, or the shipped settings with a data file of `lines` lines of 160
// characters, 21 fields each: the widest cells a table can hold.
struct ProgramFolder {
    QTemporaryDir dir;

    explicit ProgramFolder(int lines, bool pipes = false) {
        QFile::copy(FERROLIN_SOURCE_DIR "/dist/FERROLIN.INI", dir.filePath("FERROLIN.INI"));
        if (lines == 0) {
            QFile::copy(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT", dir.filePath("FERROLIN.TXT"));
            return;
        }
        if (pipes) {
            WritePipes(lines);
            return;
        }
        QFile file(dir.filePath("FERROLIN.TXT"));
        file.open(QIODevice::WriteOnly);
        QByteArray line;
        for (int f = 0; f < 21; ++f) {
            line += QByteArray(6, char('0' + f % 10)) + '/';
        }
        line = line.leftJustified(159, 'x') + '\n';
        for (int i = 0; i < lines; ++i) {
            file.write(line);
        }
    }
    // The shipped rows, over and over, after the shipped heading row.
    void WritePipes(int lines) {
        QFile shipped(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT");
        shipped.open(QIODevice::ReadOnly);
        const QList<QByteArray> rows = shipped.readAll().split('\n');
        QFile file(dir.filePath("FERROLIN.TXT"));
        file.open(QIODevice::WriteOnly);
        file.write(rows[0] + '\n');
        for (int i = 1; i < lines; ++i) {
            const QByteArray& row = rows[1 + (i - 1) % (rows.size() - 2)];
            file.write(row + '\n');
        }
    }
    std::string Executable() const {
        return QFile::encodeName(dir.filePath("ferrolin")).toStdString();
    }
};

constexpr int kShipped = 0;
constexpr int kWideRows = 200;    // a few pages of the widest cells
constexpr int kMostRows = 32767;  // the most rows a table holds, each with the widest cells

void BM_BareWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        auto* view = new QTableView;
        QStandardItemModel model;
        view->setModel(&model);
        window.setCentralWidget(view);
        window.resize(1000, 750);
        PaintWatch watch(view->viewport());
        window.show();
        watch.Wait();
    }
}
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond);

// Starts the window and waits for its table's first paint.
void StartAndPaint(ferrolin::TForm1& form) {
    PaintWatch watch(form.StringGrid1->viewport());
    if (!form.Start()) {
        std::abort();  // the benchmark's own files are missing
    }
    watch.Wait();
}

void StartUp(benchmark::State& state, int lines) {
    const ProgramFolder folder(lines);
    ferrolin::MessageBoxes boxes;
    ferrolin::QtReportPrinter printer;
    for (auto _ : state) {
        ferrolin::Session session(folder.Executable(), '.');
        ferrolin::TForm1 form(session, boxes, printer);
        StartAndPaint(form);
    }
}

// The widest cells on a few pages and on the most rows: the difference is the load of the
// larger file, as neither showing nor painting does work for each row.
BENCHMARK_CAPTURE(StartUp, Shipped, kShipped)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, WideRows, kWideRows)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, MostRows, kMostRows)->Unit(benchmark::kMillisecond);

// Pages through the whole table, painting each page.
void Scroll(benchmark::State& state, int lines) {
    const ProgramFolder folder(lines);
    ferrolin::MessageBoxes boxes;
    ferrolin::QtReportPrinter printer;
    ferrolin::Session session(folder.Executable(), '.');
    ferrolin::TForm1 form(session, boxes, printer);
    StartAndPaint(form);
    QScrollBar* bar = form.StringGrid1->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->minimum());
        form.StringGrid1->viewport()->repaint();
        bar->setValue(bar->maximum());
        form.StringGrid1->viewport()->repaint();
    }
}

BENCHMARK_CAPTURE(Scroll, Shipped, kShipped)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scroll, WideRows, kWideRows)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scroll, MostRows, kMostRows)->Unit(benchmark::kMillisecond);

// A repaint of the table halfway down the most rows of real pipes: unmarked, or marked
// anew after each change of the design pressure (or of the support spacing), as the design
// window's field makes it.
enum class Marked { No, ByPressure, BySpan, ByFlow, ByGas };

void Marking(benchmark::State& state, Marked marked) {
    const ProgramFolder folder(kMostRows, true);
    ferrolin::MessageBoxes boxes;
    ferrolin::QtReportPrinter printer;
    ferrolin::Session session(folder.Executable(), '.');
    ferrolin::TForm1 form(session, boxes, printer);
    StartAndPaint(form);
    QScrollBar* bar = form.StringGrid1->verticalScrollBar();
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
    form.DesignClick();
    ferrolin::DesignWindow& window = *form.Design;
    QLineEdit* changed = nullptr;
    if (marked == Marked::ByPressure) {
        window.Field(ferrolin::DesignInput::Stress)->setText("137.9");
        window.Field(ferrolin::DesignInput::Allowance)->setText("3");
        changed = window.Field(ferrolin::DesignInput::Pressure);
    } else if (marked == Marked::BySpan) {
        window.Field(ferrolin::LoadInput::BendingStress)->setText("15.858");
        window.MarkBox(ferrolin::CheckKind::Span)->setChecked(true);
        window.MarkBox(ferrolin::CheckKind::Pressure)->setChecked(false);
        changed = window.Field(ferrolin::LoadInput::Spacing);
    } else if (marked == Marked::ByFlow) {
        window.Field(ferrolin::FlowInput::MaxVelocity)->setText("2");
        window.MarkBox(ferrolin::CheckKind::Flow)->setChecked(true);
        window.MarkBox(ferrolin::CheckKind::Pressure)->setChecked(false);
        changed = window.Field(ferrolin::FlowInput::FlowRate);
    } else if (marked == Marked::ByGas) {
        // Natural gas from 10 bar over 500 m, its flow rate typed in thousands of Nm3/h.
        window.FluidBox->setCurrentIndex(static_cast<int>(ferrolin::Fluid::Gas));
        window.UnitBox(ferrolin::GasInput::FlowRate)->setCurrentText("Nm3/h");
        window.UnitBox(ferrolin::GasInput::InletPressure)->setCurrentText("bar");
        window.Field(ferrolin::GasInput::InletPressure)->setText("10");
        window.Field(ferrolin::GasInput::Temperature)->setText("15");
        window.Field(ferrolin::GasInput::MolarMass)->setText("17.4");
        window.Field(ferrolin::GasInput::Length)->setText("500");
        window.MarkBox(ferrolin::CheckKind::Flow)->setChecked(true);
        window.MarkBox(ferrolin::CheckKind::Pressure)->setChecked(false);
        changed = window.Field(ferrolin::GasInput::FlowRate);
    }
    const QString values[] = {marked == Marked::ByGas ? "5000" : "5",
                              marked == Marked::ByGas ? "6000" : "6"};
    int next = 0;
    for (auto _ : state) {
        if (changed != nullptr) {
            changed->setText(values[next]);
            next = 1 - next;
        } else {
            form.StringGrid1->viewport()->update();
        }
        form.StringGrid1->viewport()->repaint();
    }
}

BENCHMARK_CAPTURE(Marking, Unmarked, Marked::No)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Marking, Remarked, Marked::ByPressure)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Marking, RemarkedBySpan, Marked::BySpan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Marking, RemarkedByFlow, Marked::ByFlow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Marking, RemarkedByGas, Marked::ByGas)->Unit(benchmark::kMillisecond);

// The lightest pipe of the whole table, weighed once by the flow and the pressure, on the
// most rows of real pipes: what the design window's line waits for after a change.
void TableLightest(benchmark::State& state) {
    using namespace ferrolin;
    const ProgramFolder folder(kMostRows, true);
    MessageBoxes boxes;
    QtReportPrinter printer;
    Session session(folder.Executable(), '.');
    TForm1 form(session, boxes, printer);
    StartAndPaint(form);
    Cases& cases = session.UserCases();
    DesignEntry design = cases.Fields<CheckKind::Pressure>();
    design.Text(DesignInput::Pressure) = "10";
    design.Text(DesignInput::Stress) = "137.9";
    cases.SetFields<CheckKind::Pressure>(design);
    FlowEntry flow = cases.Fields<CheckKind::Flow>();
    flow.Text(FlowInput::FlowRate) = "50";
    flow.Text(FlowInput::MaxVelocity) = "2";
    cases.SetFields<CheckKind::Flow>(flow);
    cases.SetMarking({true, {CheckKind::Pressure, CheckKind::Flow}});
    const MaterialDensities densities = DensitiesOf(session.Settings());
    const MarkContext context{session.Table(), densities, 0, '.', session.Classes()};
    const std::atomic<bool> never{false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChooseLightestOfTable(context, cases.MarkedCases(), never));
    }
}

BENCHMARK(TableLightest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
