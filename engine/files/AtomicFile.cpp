#include "engine/files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine::AtomicFile {
namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

std::string Errno(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path tmp = TempPathFor(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, Errno("cannot create", tmp));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = Errno("cannot write", tmp);
            ::close(fd);
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return Fail(error, why);
        }
        done += static_cast<size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    std::string why = synced ? std::string() : Errno("cannot flush", tmp);
    if (::close(fd) != 0 && synced) {
        synced = false;
        why = Errno("cannot close", tmp);
    }
    if (!synced) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return Fail(error, why);
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return Fail(error, "cannot replace " + path.string() + ": " + ec.message());
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace Engine::AtomicFile
