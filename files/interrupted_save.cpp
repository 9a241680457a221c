#include "interrupted_save.h"
#include "termination.h"

#include <unistd.h>

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace ferrolin {
namespace {

// A signal handler may read only what it cannot catch half-written: each name lies in a
// static buffer, and becomes the handler's only once a lock-free flag publishes it.
struct Slot {
    std::atomic<bool> taken{false};      // by a guard, between its making and its end
    std::atomic<bool> published{false};  // the name is whole and the handler may remove it
    char name[PATH_MAX + 1] = {};
};
static_assert(std::atomic<bool>::is_always_lock_free);

// More than the program ever has at once: one settings save, a PDF, a table.
constexpr int kSlots = 4;
Slot slots[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Where the first termination is told, once, instead of ending the program; -1: nowhere.
std::atomic<int> gentleNotify{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void RemoveTemporariesAndEnd(int signal) {
    const int savedErrno = errno;
    if (signal != SIGINT) {
        if (const int notify = gentleNotify.exchange(-1); notify >= 0) {
            const char byte = static_cast<char>(signal);
            [[maybe_unused]] const ssize_t written = write(notify, &byte, 1);
            errno = savedErrno;
            return;
        }
    }
    for (Slot& slot : slots) {
        if (slot.published.load(std::memory_order_acquire)) {
            unlink(slot.name);
        }
    }
    // The default action ends the program by this signal once the handler returns, so that
    // the program's parent sees it ended as it would have without the handler.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
    errno = savedErrno;
}

// The handler goes in for `signal` where it still has its default action: a signal
// ignored or handled otherwise is left so.
void InstallHandler(int signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
        (current.sa_flags & SA_SIGINFO) != 0) {
        return;
    }
    struct sigaction handler {};
    handler.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&handler.sa_mask);
    for (const int other : kSignals) {
        sigaddset(&handler.sa_mask, other);  // one removal at a time
    }
    sigaction(signal, &handler, nullptr);
}

// Once, at the first save.
void InstallHandlers() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const int signal : kSignals) {
            InstallHandler(signal);
        }
    });
}

}  // namespace

int InterruptedSaveGuard::MakeTemporary(std::string& pattern, int flags) {
    Forget();
    InstallHandlers();
    sigset_t interrupts;
    sigset_t previous;
    sigemptyset(&interrupts);
    for (const int signal : kSignals) {
        sigaddset(&interrupts, signal);
    }
    pthread_sigmask(SIG_BLOCK, &interrupts, &previous);
    const int fd = mkostemp(pattern.data(), flags);
    const int madeErrno = errno;
    if (fd >= 0 && pattern.size() <= PATH_MAX) {
        for (int i = 0; i < kSlots; ++i) {
            bool expected = false;
            if (slots[i].taken.compare_exchange_strong(expected, true, std::memory_order_acquire)) {
                std::memcpy(slots[i].name, pattern.c_str(), pattern.size() + 1);
                slots[i].published.store(true, std::memory_order_release);
                slot_ = i;
                break;
            }
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = madeErrno;
    return fd;
}

void EndGentlyOnTermination(int notify) {
    gentleNotify.store(notify);
    // The handler that tells it; the rest go in with the first save, as ever.
    InstallHandler(SIGTERM);
    InstallHandler(SIGHUP);
}

void InterruptedSaveGuard::Forget() {
    if (slot_ < 0) {
        return;
    }
    slots[slot_].published.store(false, std::memory_order_release);
    slots[slot_].taken.store(false, std::memory_order_release);
    slot_ = -1;
}

}  // namespace ferrolin
