#pragma once
// Finding a folder the application can keep files in, and saving bytes into the first folder of
// a candidate list that takes them. Relative paths must stay inside their folder: absolute
// paths and ".." are refused. Writes are atomic, so a failed save never costs the old file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Basalt {

class DirectoryHelper {
public:
    DirectoryHelper() = default;

    static bool IsDirectoryWritable(const std::string& path);

    // In the editor or when not playing: the engine's persistent data folder. Otherwise the
    // first usable internal device folder. Probes (and may create folders) on every read.
    static std::optional<std::string> PersistentDataPathInternal();
    // Nothing in the editor or when not playing; otherwise the first usable external folder.
    static std::optional<std::string> PersistentDataPathExternal();
    // The first candidate folder.
    static std::optional<std::string> PersistentDataPath();
    // The canonical path of the application's internal files folder, found once.
    static std::string InternalDataPath();

    static bool FileExists(const std::string& path, const std::string& relativePath);
    static std::optional<std::string> GetPersistentFile(const std::string& relativePath);
    static bool SaveData(const std::string& relativePath, std::span<const uint8_t> data);

    // The candidate folders for saved data, preferred first. Until set, the engine's persistent
    // data folder alone.
    static std::vector<std::string> PersistentDataPaths();
    static void SetPersistentDataPaths(std::vector<std::string> paths);

    // Where the device's file system starts ("" for the real root); tests point it elsewhere.
    static void SetDeviceRoot(std::string root);

private:
    static std::optional<std::string> GetPersistentDataPath(const std::vector<std::string>& components);
    static bool SaveData(const std::string& relativePath, std::span<const uint8_t> data, size_t pathIndex);
};

}  // namespace Basalt
