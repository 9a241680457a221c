// Start-up of the real window to its first paint, beside a bare Qt window with an empty
// table, on the shipped data and on the largest file the table holds; and a scroll from
// the top of the table to its bottom on both files. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "app/error_boxes.h"
#include "app/pipe.h"
#include "app/pipe_table_view.h"
#include "report/qt/qt_report_printer.h"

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

struct ProgramFolder {
    QTemporaryDir dir;

    explicit ProgramFolder(bool worstCase) {
        QFile::copy(FERROLIN_SOURCE_DIR "/dist/FERROLIN.INI", dir.filePath("FERROLIN.INI"));
        if (!worstCase) {
            QFile::copy(FERROLIN_SOURCE_DIR "/dist/FERROLIN.TXT", dir.filePath("FERROLIN.TXT"));
            return;
        }
        // 32767 lines of 160 characters, 21 fields each.
        QFile file(dir.filePath("FERROLIN.TXT"));
        file.open(QIODevice::WriteOnly);
        QByteArray line;
        for (int f = 0; f < 21; ++f) {
            line += QByteArray(6, char('0' + f % 10)) + '/';
        }
        line = line.leftJustified(159, 'x') + '\n';
        for (int i = 0; i < 32767; ++i) {
            file.write(line);
        }
    }
    QString Executable() const { return dir.filePath("ferrolin"); }
};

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

void StartUp(benchmark::State& state, bool worstCase) {
    const ProgramFolder folder(worstCase);
    ferrolin::MessageBoxes boxes;
    ferrolin::QtReportPrinter printer;
    for (auto _ : state) {
        ferrolin::TForm1 form(folder.Executable(), boxes, printer);
        PaintWatch watch(form.StringGrid1->viewport());
        form.show();
        watch.Wait();
    }
}

void BM_StartUpShipped(benchmark::State& state) { StartUp(state, false); }
void BM_StartUpWorstCase(benchmark::State& state) { StartUp(state, true); }
BENCHMARK(BM_StartUpShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpWorstCase)->Unit(benchmark::kMillisecond);

// Pages through the whole table, painting each page.
void Scroll(benchmark::State& state, bool worstCase) {
    const ProgramFolder folder(worstCase);
    ferrolin::MessageBoxes boxes;
    ferrolin::QtReportPrinter printer;
    ferrolin::TForm1 form(folder.Executable(), boxes, printer);
    PaintWatch watch(form.StringGrid1->viewport());
    form.show();
    watch.Wait();
    QScrollBar* bar = form.StringGrid1->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->minimum());
        form.StringGrid1->viewport()->repaint();
        bar->setValue(bar->maximum());
        form.StringGrid1->viewport()->repaint();
    }
}

void BM_ScrollShipped(benchmark::State& state) { Scroll(state, false); }
void BM_ScrollWorstCase(benchmark::State& state) { Scroll(state, true); }
BENCHMARK(BM_ScrollShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
