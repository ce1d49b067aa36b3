/*
 * Maps relative names to files below one root folder and does the reading, writing, moving and
 * listing there. Names pass through Resolve, which refuses those that could lead out of the root;
 * an empty name given to List stands for the root itself. Writes also create missing parent
 * folders and then go through AtomicFile. Failures come back as false, nullopt or a short list,
 * not as exceptions from the file calls, which take an error_code.
 */
#include "engine/files/FileSystem.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/loop/WorldReset.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
fs::path& Root() {
    static fs::path root = fs::current_path() / "persistent";
    // Registered once, on the first use of the root; a world reset then undoes
    // SetPersistentDataPath and reads the working directory afresh.
    [[maybe_unused]] static const bool reset =
        WorldReset::Register([] { root = fs::current_path() / "persistent"; });
    return root;
}

bool EnsureParent(const fs::path& p) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    // The return value of create_directories is no use here: it is false when the folder already
    // exists, which is fine for a write.
    if (ec) {
        Debug::LogError("[FileSystem] cannot create folder " + p.parent_path().string() + ": " +
                        ec.message());
        return false;
    }
    return true;
}

bool WriteRaw(std::string_view relative, std::string_view bytes, bool flush = true) {
    auto p = FileSystem::Resolve(relative);
    if (!p || !EnsureParent(*p)) return false;
    std::string error;
    // False does not prove the old content is still there: AtomicFile::Write also fails when the
    // file was replaced but its folder could not be flushed.
    if (!(flush ? AtomicFile::Write(*p, bytes, &error) : AtomicFile::WriteUnflushed(*p, bytes, &error))) {
        Debug::LogError("[FileSystem] " + error);
        return false;
    }
    return true;
}
}  // namespace

const fs::path& FileSystem::PersistentDataPath() {
    return Root();
}

void FileSystem::SetPersistentDataPath(fs::path root) {
    Root() = std::move(root);
}

bool FileSystem::IsSafeRelativePath(std::string_view relative) {
    if (relative.empty()) return false;
    // Joining a path with an absolute one drops the left side, so a leading slash would make
    // Resolve discard the root.
    if (relative.front() == '/' || relative.front() == '\\') return false;
    if (relative.size() >= 2 && relative[1] == ':') return false;
    // Only "." and empty parts ("./", "./.") would name the folder itself, which a delete
    // would then empty.
    bool namesSomething = false;
    size_t start = 0;
    while (start <= relative.size()) {
        // Both slashes separate parts, so "a\..\b" is refused like "a/../b", even though the
        // latter would stay inside the root. "./a" passes and "./." does not.
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") namesSomething = true;
        start = end + 1;
    }
    return namesSomething;
}

bool FileSystem::IsCleanRelativeName(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    for (char c : relative) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters without the cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
    }
    size_t start = 0;
    // The loop also runs with start equal to the size: for "a/" that second pass sees an empty
    // part and refuses the name.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> FileSystem::Resolve(std::string_view relative) {
    if (!IsSafeRelativePath(relative)) {
        Debug::LogError("[FileSystem] refused path outside the persistent data folder: " +
                        std::string(relative));
        return std::nullopt;
    }
    return Root() / fs::path(std::string(relative));
}

std::optional<std::vector<uint8_t>> FileSystem::ReadBytes(std::string_view relative) {
    auto text = ReadText(relative);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<std::string> FileSystem::ReadText(std::string_view relative) {
    auto p = Resolve(relative);
    if (!p) return std::nullopt;
    std::error_code ec;
    // A missing file or a folder gives nullopt without a log entry, while a file that exists but
    // cannot be opened is logged. An empty file gives an empty string.
    if (!fs::is_regular_file(*p, ec)) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) {
        Debug::LogError("[FileSystem] cannot open " + p->string());
        return std::nullopt;
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogError("[FileSystem] cannot read " + p->string());
        return std::nullopt;
    }
    return data;
}

bool FileSystem::WriteBytes(std::string_view relative, std::span<const uint8_t> bytes) {
    return WriteRaw(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FileSystem::WriteText(std::string_view relative, std::string_view text) {
    return WriteRaw(relative, text);
}

bool FileSystem::WriteTextUnflushed(std::string_view relative, std::string_view text) {
    return WriteRaw(relative, text, false);
}

bool FileSystem::Exists(std::string_view relative) {
    auto p = Resolve(relative);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

bool FileSystem::CreateDirectory(std::string_view relative) {
    auto p = Resolve(relative);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    if (ec) {
        Debug::LogError("[FileSystem] cannot create folder " + p->string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileSystem::Delete(std::string_view relative) {
    auto p = Resolve(relative);
    if (!p) return false;
    std::error_code ec;
    // Takes a folder with everything in it, but removes a symbolic link itself rather than its
    // target. Nothing there is no error, so deleting twice succeeds.
    fs::remove_all(*p, ec);
    if (ec) {
        Debug::LogError("[FileSystem] cannot delete " + p->string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileSystem::Move(std::string_view from, std::string_view to) {
    auto source = Resolve(from);
    auto destination = Resolve(to);
    if (!source || !destination) return false;
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link can be moved and also counts as
    // occupying the destination below.
    if (!fs::exists(fs::symlink_status(*source, ec))) {
        Debug::LogError("[FileSystem] cannot move " + source->string() + ": it does not exist");
        return false;
    }
    // Needed because a POSIX rename silently replaces an existing file. The destination's parent
    // folder is not created here, so it must exist already.
    if (fs::exists(fs::symlink_status(*destination, ec))) {
        Debug::LogError("[FileSystem] cannot move to " + destination->string() + ": something is there");
        return false;
    }
    fs::rename(*source, *destination, ec);
    if (ec) {
        Debug::LogError("[FileSystem] cannot move " + source->string() + " to " + destination->string() +
                        ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> FileSystem::List(std::string_view relative) {
    std::vector<std::string> names;
    fs::path folder = Root();
    if (!relative.empty()) {
        auto p = Resolve(relative);
        if (!p) return names;
        folder = *p;
    }
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error midway ends the loop with
    // the names found so far; neither is logged. Names of subfolders are included.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine
