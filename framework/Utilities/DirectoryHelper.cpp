#include "framework/Utilities/DirectoryHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"

namespace Basalt {
namespace fs = std::filesystem;

namespace {
struct State {
    std::optional<std::vector<std::string>> persistentDataPaths;
    std::optional<std::string> internalDataPath;
    std::string deviceRoot;
};
State& S() {
    static State state;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { state = State(); });
    return state;
}

std::string Combine(const std::string& folder, const std::string& relative) {
    if (folder.empty()) return relative;
    if (folder.back() == '/') return folder + relative;
    return folder + "/" + relative;
}

std::string Parent(const std::string& path) {
    return fs::path(path).parent_path().string();
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool RefuseUnsafe(const std::string& relativePath) {
    if (Engine::FileSystem::IsSafeRelativePath(relativePath)) return false;
    Engine::Debug::LogWarning("refused relative path outside the data folder: " + relativePath);
    return true;
}

std::string RandomFileName() {
    // Eight characters, a dot and three more, like the platform's random file names.
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string name;
    for (int i = 0; i < 12; ++i) {
        if (i == 8) name.push_back('.');
        name.push_back(kChars[device() % 36]);
    }
    return name;
}
}  // namespace

bool DirectoryHelper::IsDirectoryWritable(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return false;
    const std::string probe = Combine(path, RandomFileName());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const char byte = 0;
    bool ok = ::write(fd, &byte, 1) == 1;
    ok = ::close(fd) == 0 && ok;
    ok = ::unlink(probe.c_str()) == 0 && ok;
    return ok;
}

std::optional<std::string> DirectoryHelper::GetPersistentDataPath(
    const std::vector<std::string>& components) {
    try {
        std::string path = S().deviceRoot;
        for (const auto& c : components) path += "/" + c;
        if (!Exists(Parent(path))) return std::nullopt;
        if (!Exists(path)) {
            Engine::Debug::Log("creating directory: " + path);
            fs::create_directory(path);
        }
        if (IsDirectoryWritable(path)) return path;
        Engine::Debug::LogWarning("persistent data path not writable: " + path);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    return std::nullopt;
}

std::optional<std::string> DirectoryHelper::PersistentDataPathInternal() {
    if (Engine::Application::isEditor() || !Engine::Application::isPlaying())
        return Engine::FileSystem::PersistentDataPath().string();
    const std::string& id = Engine::Application::identifier();
    if (auto p = GetPersistentDataPath({"storage", "emulated", "0", "Android", "data", id, "files"}))
        return p;
    return GetPersistentDataPath({"data", "data", id, "files"});
}

std::optional<std::string> DirectoryHelper::PersistentDataPathExternal() {
    if (Engine::Application::isEditor() || !Engine::Application::isPlaying()) return std::nullopt;
    if (auto p = GetPersistentDataPath({"storage", "sdcard0"})) return p;
    if (auto p = GetPersistentDataPath({"storage", "sdcard1"})) return p;
    return GetPersistentDataPath({"mnt", "sdcard"});
}

std::optional<std::string> DirectoryHelper::PersistentDataPath() {
    auto paths = PersistentDataPaths();
    if (paths.empty()) return std::nullopt;
    return paths.front();
}

std::string DirectoryHelper::InternalDataPath() {
    // No device bridge here: the application's files folder is the engine's persistent folder.
    if (!S().internalDataPath)
        S().internalDataPath = fs::weakly_canonical(Engine::FileSystem::PersistentDataPath()).string();
    return *S().internalDataPath;
}

bool DirectoryHelper::FileExists(const std::string& path, const std::string& relativePath) {
    if (RefuseUnsafe(relativePath)) return false;
    return Exists(path) && Exists(Combine(path, relativePath));
}

std::optional<std::string> DirectoryHelper::GetPersistentFile(const std::string& relativePath) {
    if (relativePath.empty() || RefuseUnsafe(relativePath)) return std::nullopt;
    for (const auto& folder : PersistentDataPaths())
        if (FileExists(folder, relativePath)) return Combine(folder, relativePath);
    return std::nullopt;
}

bool DirectoryHelper::SaveData(const std::string& relativePath, std::span<const uint8_t> data) {
    if (RefuseUnsafe(relativePath)) return false;
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    if (auto f = GetPersistentFile(relativePath)) {
        std::string error;
        if (Engine::AtomicFile::Write(*f, bytes, &error)) return true;
        // The atomic write left the existing file as it was; keep it and try the candidates.
        Engine::Debug::LogWarning("couldn't save data to: " + *f);
        Engine::Debug::LogException(std::runtime_error(error));
    }
    return SaveData(relativePath, data, 0);
}

bool DirectoryHelper::SaveData(const std::string& relativePath, std::span<const uint8_t> data,
                               size_t pathIndex) {
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    const auto paths = PersistentDataPaths();
    for (size_t i = pathIndex; i < paths.size(); ++i) {
        const std::string p = Combine(paths[i], relativePath);
        try {
            const std::string folder = Parent(p);
            if (!Exists(folder)) {
                Engine::Debug::Log("creating directory: " + folder);
                fs::create_directories(folder);
            }
            std::string error;
            if (!Engine::AtomicFile::Write(p, bytes, &error)) throw std::runtime_error(error);
            return true;
        } catch (const std::exception& e) {
            Engine::Debug::LogWarning("couldn't save data to: " + p);
            Engine::Debug::LogException(e);
        }
    }
    Engine::Debug::LogWarning("couldn't save data to any persistent data path");
    return false;
}

std::vector<std::string> DirectoryHelper::PersistentDataPaths() {
    if (S().persistentDataPaths) return *S().persistentDataPaths;
    return {Engine::FileSystem::PersistentDataPath().string()};
}

void DirectoryHelper::SetPersistentDataPaths(std::vector<std::string> paths) {
    S().persistentDataPaths = std::move(paths);
}

void DirectoryHelper::SetDeviceRoot(std::string root) {
    S().deviceRoot = std::move(root);
}

}  // namespace Basalt
