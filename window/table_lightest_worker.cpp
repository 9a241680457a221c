#include "table_lightest_worker.h"

#include <QMetaObject>
#include <exception>

namespace ferrolin {

TableLightestWorker::TableLightestWorker(std::function<void(const TableLightest&)> chosen,
                                         QObject* parent)
    : QObject(parent), chosen_(std::move(chosen)) {}

TableLightestWorker::~TableLightestWorker() { Stop(); }

void TableLightestWorker::Stop() {
    if (cancelled_) {
        cancelled_->store(true);
    }
    // A stopped weighing ends within a row.
    if (thread_.joinable()) {
        thread_.join();
    }
    cancelled_.reset();
}

void TableLightestWorker::Start(const PipeTable& table, const MaterialDensities& densities,
                                int material, char decimalSeparator,
                                const StainlessClasses& classes, const MarkCases& cases) {
    Stop();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([this, &table, densities, material, decimalSeparator, classes,
                           held = HeldCases(cases), cancelled = cancelled_] {
        const MarkContext context{table, densities, material, decimalSeparator, classes};
        std::optional<TableLightest> result;
        try {
            result = ChooseLightestOfTable(context, held.Cases(), *cancelled);
        } catch (const std::exception&) {
            return;  // out of memory: the line stays empty, the marks are the window's
        }
        if (!result) {
            return;
        }
        // Handed on the window's thread, and only while no newer weighing has begun.
        QMetaObject::invokeMethod(
            this,
            [this, cancelled, result = std::move(*result)] {
                if (!cancelled->load()) {
                    chosen_(result);
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace ferrolin
