// The check of the data file shown, run on a thread of its own: it reads the whole file and
// calculates every wall, which on a large file would stop the window for a while.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <thread>

#include "audit/data_audit.h"

namespace ferrolin {

class DataCheckWorker final : public QObject {
    Q_OBJECT

public:
    // `checked` is called on this object's thread with each finished check.
    DataCheckWorker(std::function<void(const DataAudit&)> checked, QObject* parent);
    ~DataCheckWorker() override;

    // Checks the file at `path`, unless a check still runs (its result comes first).
    void Start(std::string path, const MaterialDensities& densities, char decimalSeparator);

private:
    std::function<void(const DataAudit&)> checked_;
    std::thread thread_;
    bool running_ = false;
};

}  // namespace ferrolin
