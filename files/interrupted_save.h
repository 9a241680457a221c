// A save's temporary file is removed when the program is interrupted while it exists.
#pragma once

#include <string>

namespace ferrolin {

// While a guard holds a temporary file, SIGINT, SIGTERM or SIGHUP first removes the file,
// then ends the program by that same signal, as it would have ended without the guard. A
// signal the program ignores (as under nohup, or a script's background job) stays ignored,
// and one with a handler of its own keeps it. SIGKILL cannot be caught: a file it finds
// stays.
class InterruptedSaveGuard {
public:
    InterruptedSaveGuard() = default;
    ~InterruptedSaveGuard() { Forget(); }
    InterruptedSaveGuard(const InterruptedSaveGuard&) = delete;
    InterruptedSaveGuard& operator=(const InterruptedSaveGuard&) = delete;

    // Makes a file from `pattern` as mkostemp does (its last six characters "XXXXXX" become
    // the file's own) and holds it; the descriptor, or -1 with errno set. The signals wait
    // in the calling thread until the name is held, so that none comes between.
    int MakeTemporary(std::string& pattern, int flags);

    // The file was renamed into place or removed: nothing is left to remove.
    void Forget();

private:
    int slot_ = -1;  // none: too many saves at once, or a name too long to keep
};

}  // namespace ferrolin
