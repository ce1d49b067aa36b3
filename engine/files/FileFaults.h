#pragma once
// Injected file-layer faults for tests: a failure of opening a file for reading (permissions,
// I/O errors and descriptor exhaustion cannot be produced reliably, and CI runs as root), and
// a numbered point at every step of a durable write where a forked child can end itself, as a
// kill of the game at that moment would. Nothing is injected unless a test asks.
#include <filesystem>
#include <functional>

namespace Engine {

class FileFaults {
public:
    // Returns the errno an operation on this path fails with, or 0 to let it run.
    using Failure = std::function<int(const std::filesystem::path& path)>;
    // Opening a file for reading (AtomicFile::Read).
    static void SetOpenFailure(Failure failure);
    static int OpenFailureFor(const std::filesystem::path& path);
    // Removing a file (AtomicFile::Remove).
    static void SetRemoveFailure(Failure failure);
    static int RemoveFailureFor(const std::filesystem::path& path);

    // The process _exit()s (status kExitStatus) on reaching write point `n` (1 = the first);
    // 0 turns it off. Counting restarts at each call.
    static constexpr int kExitStatus = 86;
    static void ExitAtWritePoint(long n);
    // Called by the writers before each step that changes the disk.
    static void WritePoint();
    // Write points passed since the last ExitAtWritePoint call.
    static long WritePointsPassed();

    // Removes every injected fault.
    static void Clear();
};

}  // namespace Engine
