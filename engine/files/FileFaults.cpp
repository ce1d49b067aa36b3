/*
 * Keeps one process-wide set of test faults: errno hooks for opening and removing files, and a
 * count of write points that can end the process at a chosen one. With nothing set, the hooks
 * answer 0 and the points are merely counted.
 */
#include "engine/files/FileFaults.h"

#include <unistd.h>

#include <atomic>

namespace Engine {
namespace {

struct Faults {
    FileFaults::Failure openFailure;
    FileFaults::Failure removeFailure;
    // Writes also run on the file worker's thread.
    std::atomic<long> exitAt = 0;
    std::atomic<long> passed = 0;
};

Faults& F() {
    static Faults faults;
    return faults;
}

}  // namespace

void FileFaults::SetOpenFailure(Failure failure) {
    F().openFailure = std::move(failure);
}

int FileFaults::OpenFailureFor(const std::filesystem::path& path) {
    return F().openFailure ? F().openFailure(path) : 0;
}

void FileFaults::SetRemoveFailure(Failure failure) {
    F().removeFailure = std::move(failure);
}

int FileFaults::RemoveFailureFor(const std::filesystem::path& path) {
    return F().removeFailure ? F().removeFailure(path) : 0;
}

void FileFaults::ExitAtWritePoint(long n) {
    F().exitAt = n;
    F().passed = 0;
}

void FileFaults::WritePoint() {
    // The increment gives each caller its own number, so with exitAt 3 only the third point exits,
    // whichever thread reaches it. _exit runs no destructors or atexit handlers, as with a kill.
    const long passed = ++F().passed;
    const long exitAt = F().exitAt;
    if (exitAt > 0 && passed == exitAt) ::_exit(kExitStatus);
}

long FileFaults::WritePointsPassed() {
    return F().passed;
}

void FileFaults::Clear() {
    F().openFailure = nullptr;
    F().removeFailure = nullptr;
    F().exitAt = 0;
    F().passed = 0;
}

}  // namespace Engine
