#include "ordered_blocks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace ferrolin {
namespace {

// The blocks made and not yet taken, in a ring of slots, one for each block in flight.
class Ring {
public:
    Ring(int count, int slots) : count_(count), slots_(static_cast<std::size_t>(slots)) {}

    // Runs on each worker thread until the blocks run out or the work stops.
    void Work(const std::function<void(int, std::string&)>& make) {
        std::string text;
        for (;;) {
            int block = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopped_ || HasRoom(); });
                if (stopped_ || next_ == count_) {
                    return;
                }
                block = next_++;
            }
            text.clear();
            try {
                make(block, text);
            } catch (...) {
                Stop(std::current_exception());
                return;
            }
            std::lock_guard lock(mutex_);
            Slot& slot = SlotOf(block);
            slot.text.swap(text);
            slot.ready = true;
            changed_.notify_all();
        }
    }

    // Waits for `block`, the next in order, and swaps its text into `text`; false once the
    // work has stopped.
    bool Take(int block, std::string& text) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || SlotOf(block).ready; });
        if (stopped_) {
            return false;
        }
        Slot& slot = SlotOf(block);
        text.clear();
        slot.text.swap(text);
        slot.ready = false;
        taken_ = block + 1;
        changed_.notify_all();
        return true;
    }

    void Stop(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        if (!failure_) {
            failure_ = failure;
        }
        stopped_ = true;
        changed_.notify_all();
    }

    std::exception_ptr Failure() {
        std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    struct Slot {
        std::string text;
        bool ready = false;
    };

    bool HasRoom() const {
        return next_ == count_ || next_ < taken_ + static_cast<int>(slots_.size());
    }
    Slot& SlotOf(int block) { return slots_[static_cast<std::size_t>(block) % slots_.size()]; }

    const int count_;
    std::vector<Slot> slots_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int next_ = 0;   // the next block to make
    int taken_ = 0;  // the blocks taken so far
    bool stopped_ = false;
    std::exception_ptr failure_;
};

}  // namespace

void MakeInOrder(int count, int threads, const std::function<void(int, std::string&)>& make,
                 const std::function<void(std::string&)>& take) {
    std::string text;
    if (threads <= 1 || count <= 1) {
        for (int block = 0; block < count; ++block) {
            text.clear();
            make(block, text);
            take(text);
        }
        return;
    }
    threads = std::min(threads, count);  // a thread beyond the blocks would find none
    Ring ring(count, 2 * threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&] { ring.Work(make); });
    }
    try {
        for (int block = 0; block < count && ring.Take(block, text); ++block) {
            take(text);
        }
    } catch (...) {
        ring.Stop(std::current_exception());
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (const std::exception_ptr failure = ring.Failure()) {
        std::rethrow_exception(failure);
    }
}

}  // namespace ferrolin
