#include "table_lightest_worker.h"

#include <QMetaObject>
#include <exception>

#include "errors/error_message.h"

namespace ferrolin {

namespace {

// How long the requests must pause before the table is weighed: about a typist's gap
// between two keystrokes.
constexpr int kPauseMs = 100;

}  // namespace

TableLightestWorker::TableLightestWorker(std::function<void(const TableLightest&)> chosen,
                                         QObject* parent)
    : QObject(parent), chosen_(std::move(chosen)) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &TableLightestWorker::Launch);
}

TableLightestWorker::~TableLightestWorker() { Stop(); }

void TableLightestWorker::Cancel() {
    if (cancelled_) {
        cancelled_->store(true);
    }
}

void TableLightestWorker::Join() {
    if (thread_.joinable()) {
        thread_.join();
    }
    cancelled_.reset();
}

void TableLightestWorker::Stop() {
    pause_.stop();
    waiting_.reset();
    Cancel();
    Join();
}

void TableLightestWorker::Start(const PipeTable& table, const MaterialDensities& densities,
                                int material, char decimalSeparator,
                                const StainlessClasses& classes, const MarkCases& cases) {
    Cancel();  // its result would be of cases that no longer stand
    waiting_.emplace(
        Request{&table, densities, material, decimalSeparator, classes, HeldCases(cases)});
    pause_.start();
}

void TableLightestWorker::Launch() {
    if (!waiting_) {
        return;
    }
    Join();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, request = std::move(*waiting_), cancelled = cancelled_] {
        const MarkContext context{*request.table, request.densities, request.material,
                                  request.decimalSeparator, request.classes};
        std::optional<TableLightest> result;
        try {
            result = ChooseLightestOfTable(context, request.cases.Cases(), *cancelled);
        } catch (const std::exception& error) {
            // The checks never throw: only the memory for the rows can fail. The line says
            // so, and the marks are the window's as ever.
            result = TableLightest{.row = std::nullopt,
                                   .column = 0,
                                   .text = "The lightest pipe of the table could not be weighed: " +
                                           WithFullStop(MessageOf(error))};
        }
        if (!result) {
            return;
        }
        // Handed on the window's thread, and only while no newer request has come.
        QMetaObject::invokeMethod(
            this,
            [this, cancelled, result = std::move(*result)] {
                if (!cancelled->load()) {
                    chosen_(result);
                }
            },
            Qt::QueuedConnection);
    });
    waiting_.reset();
}

}  // namespace ferrolin
