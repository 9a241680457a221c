#include "data_check_worker.h"

#include <QMetaObject>
#include <cerrno>
#include <new>

namespace ferrolin {

DataCheckWorker::DataCheckWorker(std::function<void(const DataAudit&)> checked, QObject* parent)
    : QObject(parent), checked_(std::move(checked)) {}

// A check still running ends with the file: the window waits for it as it closes.
DataCheckWorker::~DataCheckWorker() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void DataCheckWorker::Start(std::string path, const MaterialDensities& densities,
                            char decimalSeparator) {
    if (running_) {
        return;
    }
    if (thread_.joinable()) {
        thread_.join();  // ended already: its result was handed on
    }
    running_ = true;
    thread_ = std::thread([this, path = std::move(path), densities, decimalSeparator] {
        DataAudit audit;
        try {
            audit = AuditDataFile(path, densities, decimalSeparator);
        } catch (const std::bad_alloc&) {
            audit.readError = ENOMEM;  // the file's lines did not fit: said as a read error
        }
        QMetaObject::invokeMethod(
            this,
            [this, audit = std::move(audit)] {
                running_ = false;
                checked_(audit);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace ferrolin
