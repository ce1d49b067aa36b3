#include "engine/files/FileFaults.h"

#include <unistd.h>

namespace Engine {
namespace {

struct Faults {
    FileFaults::Failure openFailure;
    FileFaults::Failure removeFailure;
    long exitAt = 0;
    long passed = 0;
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
    ++F().passed;
    if (F().exitAt > 0 && F().passed == F().exitAt) ::_exit(kExitStatus);
}

long FileFaults::WritePointsPassed() {
    return F().passed;
}

void FileFaults::Clear() {
    F() = Faults{};
}

}  // namespace Engine
