// The lightest pipe of the whole table, weighed on a thread of its own: it needs every
// cell's checks, so the marks are painted first and no keystroke waits for it. A request
// stops the weighing still running at once, and the next begins once the requests pause,
// so that a burst of keystrokes starts no threads; only the newest result is handed on.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "session/table_lightest.h"

namespace ferrolin {

class TableLightestWorker final : public QObject {
    Q_OBJECT

public:
    // `chosen` is called on this object's thread with each finished result.
    TableLightestWorker(std::function<void(const TableLightest&)> chosen, QObject* parent);
    ~TableLightestWorker() override;

    // Weighs `table` (which outlives the worker) in `material` against `cases`, held by value,
    // once no other request follows for a moment.
    void Start(const PipeTable& table, const MaterialDensities& densities, int material,
               char decimalSeparator, const StainlessClasses& classes, const MarkCases& cases);
    // Stops the weighing still running, and the one waiting; neither result is handed on.
    void Stop();

private:
    struct Request {
        const PipeTable* table;
        MaterialDensities densities;
        int material;
        char decimalSeparator;
        StainlessClasses classes;
        HeldCases cases;
    };
    // The weighing still running is told to stop; its thread ends within a row.
    void Cancel();
    void Join();
    void Launch();

    std::function<void(const TableLightest&)> chosen_;
    QTimer pause_;
    std::optional<Request> waiting_;
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

}  // namespace ferrolin
