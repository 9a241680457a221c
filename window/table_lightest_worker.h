// The lightest pipe of the whole table, weighed on a thread of its own: it needs every
// cell's checks, so the marks are painted first and no keystroke waits for it. A newer
// request stops the one still running, and only the newest result is handed on.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "session/table_lightest.h"

namespace ferrolin {

class TableLightestWorker final : public QObject {
    Q_OBJECT

public:
    // `chosen` is called on this object's thread with each finished result.
    TableLightestWorker(std::function<void(const TableLightest&)> chosen, QObject* parent);
    ~TableLightestWorker() override;

    // Weighs `table` (which outlives the worker) in `material` against `cases`, held by value.
    void Start(const PipeTable& table, const MaterialDensities& densities, int material,
               char decimalSeparator, const StainlessClasses& classes, const MarkCases& cases);
    // Stops the weighing still running, whose result is then never handed on.
    void Stop();

private:
    std::function<void(const TableLightest&)> chosen_;
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

}  // namespace ferrolin
