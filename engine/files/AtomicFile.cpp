#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <set>

#include "engine/files/FileFaults.h"
#include "engine/files/FileWorker.h"

namespace Engine::AtomicFile {
namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

std::string Errno(const std::string& what, const std::filesystem::path& p, int err) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

// 0 when the folder's entries (the rename) reached the device. File systems that cannot
// flush a folder say so with EINVAL; there is nothing more to do on those.
int SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err == EINVAL ? 0 : err;
}

// Creates the temporary file, never through a symbolic link or into an existing file: a
// stale one (a crash mid-write) is unlinked, which removes a planted link itself, not what it
// points to, and the creation is tried once more.
int CreateTemp(const std::filesystem::path& tmp) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    FileFaults::WritePoint();
    int fd = ::open(tmp.c_str(), flags, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    FileFaults::WritePoint();
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return -1;
    FileFaults::WritePoint();
    return ::open(tmp.c_str(), flags, 0644);
}

}  // namespace

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

namespace {
bool WriteWhole(const std::filesystem::path& path, std::string_view bytes, std::string* error, bool flush);
}

bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    return WriteWhole(path, bytes, error, true);
}

bool WriteUnflushed(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    return WriteWhole(path, bytes, error, false);
}

namespace {
bool WriteWhole(const std::filesystem::path& path, std::string_view bytes, std::string* error, bool flush) {
    const std::filesystem::path tmp = TempPathFor(path);
    int fd = CreateTemp(tmp);
    if (fd < 0) return Fail(error, Errno("cannot create", tmp, errno));
    auto abandon = [&](const std::string& why) {
        ::unlink(tmp.c_str());
        return Fail(error, why);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        FileFaults::WritePoint();
        // Written in pieces so that a kill can land between them.
        size_t piece = std::min<size_t>(bytes.size() - done, 1 << 16);
        ssize_t n = ::write(fd, bytes.data() + done, piece);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = Errno("cannot write", tmp, errno);
            ::close(fd);
            return abandon(why);
        }
        done += static_cast<size_t>(n);
    }
    FileFaults::WritePoint();
    if (flush && ::fsync(fd) != 0) {
        std::string why = Errno("cannot flush", tmp, errno);
        ::close(fd);
        return abandon(why);
    }
    if (::close(fd) != 0) return abandon(Errno("cannot close", tmp, errno));
    FileFaults::WritePoint();
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        return abandon("cannot rename " + tmp.string() + " to " + path.string() + ": " + std::strerror(err));
    }
    FileFaults::WritePoint();
    if (!flush) return true;
    if (int err = SyncFolder(path.parent_path()); err != 0)
        return Fail(error, Errno("replaced the file, but cannot flush its folder", path.parent_path(), err));
    return true;
}
}  // namespace

namespace {
// The files whose flush waits on the flush thread, and what the flushes could not do.
// A forked child makes its own: the parent's copy may hold a lock no thread of the child frees.
struct Flushes {
    const pid_t owner = ::getpid();
    std::mutex mutex;
    std::set<std::filesystem::path> queued;
    std::vector<std::string> failures;
};
Flushes& TheFlushes() {
    static auto* flushes = new Flushes;  // outlives the flush thread, which is joined at exit
    if (flushes->owner != ::getpid()) flushes = new Flushes;
    return *flushes;
}

void FlushNow(const std::filesystem::path& path) {
    Flushes& flushes = TheFlushes();
    {
        std::lock_guard lock(flushes.mutex);
        flushes.queued.erase(path);  // a write from now on queues its own flush
    }
    std::string failure;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // Removed or replaced by then: what stands there now has its own write.
        if (errno != ENOENT) failure = Errno("cannot open to flush", path, errno);
    } else {
        if (::fsync(fd) != 0) failure = Errno("cannot flush", path, errno);
        ::close(fd);
    }
    if (failure.empty())
        if (int err = SyncFolder(path.parent_path()); err != 0 && err != ENOENT)
            failure = Errno("cannot flush the folder", path.parent_path(), err);
    if (!failure.empty()) {
        std::lock_guard lock(flushes.mutex);
        flushes.failures.push_back(std::move(failure));
    }
}
}  // namespace

bool WriteFlushedLater(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    if (!WriteWhole(path, bytes, error, false)) return false;
    Flushes& flushes = TheFlushes();
    {
        std::lock_guard lock(flushes.mutex);
        if (!flushes.queued.insert(path).second) return true;
    }
    FileWorker::PostFlush([path] { FlushNow(path); });
    return true;
}

void WaitForFlushes() {
    FileWorker::DrainFlushes();
}

std::vector<std::string> TakeFlushFailures() {
    Flushes& flushes = TheFlushes();
    std::lock_guard lock(flushes.mutex);
    return std::exchange(flushes.failures, {});
}

bool Read(const std::filesystem::path& path, std::string& out, std::string* error) {
    out.clear();
    int err = FileFaults::OpenFailureFor(path);
    int fd = err ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, Errno("cannot open", path, err ? err : errno));
    char buf[1 << 16];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            out.clear();
            return Fail(error, Errno("cannot read", path, err));
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool Remove(const std::filesystem::path& path, std::string* error) {
    FileFaults::WritePoint();
    int err = FileFaults::RemoveFailureFor(path);
    if (!err && ::unlink(path.c_str()) != 0 && errno != ENOENT) err = errno;
    if (err) return Fail(error, Errno("cannot remove", path, err));
    return true;
}

}  // namespace Engine::AtomicFile
